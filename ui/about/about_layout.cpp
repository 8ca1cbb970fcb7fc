#include "ui/about/about_layout.h"

#include <array>

namespace meshfold::ui::about {

namespace {

using widgets::ControlRow;
using enum widgets::ControlKind;

// Label3 (the credit) sits above Label4 (the contact) at the lower left, level with cmdOK; it
// runs on to just short of cmdOK so that the credit fits on its one line.
constexpr std::array kRows{
    ControlRow{"cmdOK", CommandButton, QT_TRANSLATE_NOOP("frmAbout", "OK"), 3360, 3000, 1935, 585,
               0, ""},
    ControlRow{"Frame1", Frame, "Meshfold II", 120, 120, 5655, 2775, 1, ""},
    ControlRow{"Label1", Label, kPurposeText, 240, 240, 5295, 1095, 2, "Frame1"},
    ControlRow{"Label2", Label, kInstructionsText, 240, 1200, 5055, 855, 3, "Frame1"},
    ControlRow{"Label3", Label, kCreditText, 120, 2985, 3135, 255, 4, ""},
    ControlRow{"Label4", Label, kContactText, 120, 3240, 2535, 255, 5, ""},
    ControlRow{"Label5", Label, kFileTypeText, 240, 2040, 5295, 615, 6, "Frame1"},
};

}  // namespace

std::span<const ControlRow> layout() { return kRows; }

}  // namespace meshfold::ui::about
