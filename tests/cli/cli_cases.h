#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "core/clock.h"

namespace meshfold::cli::testing {

// A small model with every kind of line, without a final line end, and what becomes of it.
inline const std::string kSource =
    "# exported by Modeller\r\nmtllib ship.mtl\r\ng hull\r\nv 1 2 3\r\nf 1 2 3\r\n"
    "# second comment\r\nG deck\r\n\r\n  g indented\r\nvn 0 0 1";
inline const std::string kSourceLf =
    "# exported by Modeller\nmtllib ship.mtl\ng hull\nv 1 2 3\nf 1 2 3\n"
    "# second comment\nG deck\n\n  g indented\nvn 0 0 1\n";

// A clock that always reads the same date and time, so whole outputs can be compared.
class FixedClock final : public Clock {
public:
    std::string dateText() override { return "02/01/2026"; }
    std::string timeText() override { return "03:04:05"; }
    std::chrono::steady_clock::time_point now() override { return {}; }
};

// The date line as the fixed clock gives it.
inline const std::string kDateLine = "# 02/01/2026 03:04:05";

inline std::string condensed(bool keepComments, const std::string& dateLine = kDateLine) {
    return "# Wavefront OBJ file \r\n# Converted by Quorvel's\r\n# Meshfold \r\n" + dateLine +
           "\r\nmtllib ship.mtl\r\ng Main\r\nv 1 2 3\r\nf 1 2 3\r\n" +
           (keepComments ? "# second comment\r\n" : "") +
           "\r\n  g indented\r\nvn 0 0 1\r\n# OBJ File End\r\n";
}

inline const std::string kClean = condensed(false);
inline const std::string kKept = condensed(true);

inline const std::string kReplacedSave =
    "save: replaced: a new file written beside it and renamed over it\n";
inline const std::string kCreatedSave = "save: created: a new file renamed into place\n";

// A dry run's lines for one file: its summary, then how a real run would save it.
inline std::string summary(const std::string& name, const std::string& save = kReplacedSave) {
    return name +
           "\n \n# exported by Modeller\ng hull\n# second comment\nG deck\n \nOBJ File Completed\n" +
           (name == "-" ? std::string() : save);
}

}  // namespace meshfold::cli::testing
