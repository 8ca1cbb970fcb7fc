// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The texts the main window shows: its title, its status bar while an operation runs, and the
// lines the summary listing frames a load with (the command line prints the same summary).
namespace meshfold::text {

// The main window's title, which its messages carry too.
inline constexpr std::string_view kCaption = "Meshfold II";

inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kReading = "Reading File";
inline constexpr std::string_view kWriting = "Writing File";

inline constexpr std::string_view kBlank = " ";
inline constexpr std::string_view kSummaryDone = "OBJ File Completed";

// What the window says when it ran out of memory holding, writing or drawing a model.
inline constexpr std::string_view kNotEnoughMemory =
    "not enough memory to show this model; meshfold-cli condenses it in constant memory";

}  // namespace meshfold::text
