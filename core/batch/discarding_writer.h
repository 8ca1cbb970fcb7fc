// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/file_system.h"

namespace meshfold {

// The output of a job sent to the null device: every byte is dropped and the save succeeds,
// so a run that only checks its models (`-o /dev/null`, `-o NUL`) reads and condenses each one
// in full and still fails on the ones it cannot condense.
class DiscardingWriter final : public LineWriter {
public:
    void writeLine(std::string_view) override {}
    void writeBytes(std::string_view) override {}
    void writeGathered(const std::string_view*, std::size_t) override {}
    bool commit() override { return true; }
    std::string error() const override { return {}; }
};

}  // namespace meshfold
