// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace meshfold {

// As a job's input: standard input; as its output path: standard output.
inline constexpr std::string_view kStandardStream = "-";

}  // namespace meshfold
