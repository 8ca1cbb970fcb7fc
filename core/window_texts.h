#pragma once

#include <string_view>

#include "core/translation.h"

// The texts the main window shows: its title, its status bar while an operation runs, and the
// lines the summary listing frames a load with (the command line prints the same summary).
// Each is shown translated under the context "CoreTexts" (core/translation.h); the caption is
// the program's name, the same in every language.
namespace meshfold::text {

// The main window's title, which its messages carry too.
inline constexpr std::string_view kCaption = "Meshfold II";

inline constexpr std::string_view kIdle = MESHFOLD_TRANSLATE_NOOP("CoreTexts", "Idle");
inline constexpr std::string_view kReading = MESHFOLD_TRANSLATE_NOOP("CoreTexts", "Reading File");
inline constexpr std::string_view kWriting = MESHFOLD_TRANSLATE_NOOP("CoreTexts", "Writing File");

inline constexpr std::string_view kBlank = " ";
inline constexpr std::string_view kSummaryDone =
    MESHFOLD_TRANSLATE_NOOP("CoreTexts", "OBJ File Completed");

// What the window says when it ran out of memory holding, writing or drawing a model.
inline constexpr std::string_view kNotEnoughMemory = MESHFOLD_TRANSLATE_NOOP(
    "CoreTexts",
    "not enough memory to show this model; meshfold-cli condenses it in constant memory");

}  // namespace meshfold::text
