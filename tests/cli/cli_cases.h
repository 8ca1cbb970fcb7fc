// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "tests/core/stream/stream_cases.h"

namespace meshfold::cli::testing {

// The model and its condensed forms are the stream's (the command line condenses with it).
using stream::testing::condensed;
using stream::testing::fixedClock;
using stream::testing::kClean;
using stream::testing::kDate;
using stream::testing::kDateLine;
using stream::testing::kKept;
using stream::testing::kSource;
using stream::testing::kSourceLf;
using stream::testing::kTime;

inline const std::string kReplacedSave =
    "save: replaced: a new file written beside it and renamed over it\n";
inline const std::string kCreatedSave = "save: created: a new file renamed into place\n";

// A dry run's lines for one file: its summary, then how a real run would save it.
inline std::string summary(const std::string& name, const std::string& save = kReplacedSave) {
    return name +
           "\n \n# exported by Modeller\ng hull\n# second comment\nG deck\n \nOBJ File "
           "Completed\n" +
           (name == "-" ? std::string() : save);
}

}  // namespace meshfold::cli::testing
