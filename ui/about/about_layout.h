#pragma once

#include <QtGlobal>
#include <span>
#include <string_view>

#include "widgets/control_row.h"

namespace meshfold::ui::about {

// The texts are marked for the translations under the box's name, "frmAbout", and shown
// translated (widgets::layoutText); the program's name and the address are the same in every
// language.
inline constexpr std::string_view kCaption = QT_TRANSLATE_NOOP("frmAbout", "About Meshfold II");
inline constexpr int kClientWidthTwips = 5865;
inline constexpr int kClientHeightTwips = 3630;

inline constexpr std::string_view kPurposeText = QT_TRANSLATE_NOOP(
    "frmAbout",
    "This small utility will condense a multiple object .OBJ file into a single object file. "
    "This is useful for HW modding as the game will only accept 2 parent objects, and the end "
    "user does may not wish to set up the hierarchy for all the small groups in the model. It is "
    "often easier to condense the model down into one.");
inline constexpr std::string_view kInstructionsText = QT_TRANSLATE_NOOP(
    "frmAbout",
    "Navigate through the drives and folders to select a file, which will load automatically. "
    "You only need to click on 'Convert This File' and the job is done. Please be aware it "
    "overwrites your original file, so make a backup if you need to!");
inline constexpr std::string_view kFileTypeText = QT_TRANSLATE_NOOP(
    "frmAbout",
    "The 3DS file extension is included because early versions of Milkshape exoprted .OBJ files "
    "with the incorrect extension. You can rename the file before or after conversion.");
inline constexpr std::string_view kCreditText =
    QT_TRANSLATE_NOOP("frmAbout", "Meshfold II, a Meshfold project");
inline constexpr std::string_view kContactText = "meshfold@example.org";

// Every control of the about box, in tab order.
std::span<const widgets::ControlRow> layout();

}  // namespace meshfold::ui::about
