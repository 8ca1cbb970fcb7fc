// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/convert_all/convert_all_layout.h"

#include <QtGlobal>
#include <array>

namespace meshfold::ui::convert_all {

namespace {

using widgets::ControlRow;
using enum widgets::ControlKind;

// Each window's captions, texts and column titles are marked for the translations under the
// window's name, its layout's `name`, and shown translated (widgets::layoutText).
// clang-format off
// name, kind, caption or text, left, top, width, height (twips), tab index, parent, other settings
// The three options are shown as the window has them ticked; they are changed there, not here.
constexpr std::array kQuestionRows{
    ControlRow{"lblQuestion",    Label,         "",                     120,  120, 5160,  615, -1},
    ControlRow{"fraOptions",     Frame,         QT_TRANSLATE_NOOP("frmConvertAll", "Options that apply"),   120,  840, 5160, 1095, -1},
    ControlRow{"chkCleanFile",   CheckBox,      QT_TRANSLATE_NOOP("frmConvertAll", "Clean File"),           240,  270, 2535,  255, -1, "fraOptions",
               {.enabled = false}},
    ControlRow{"chkFoldObjects", CheckBox,      QT_TRANSLATE_NOOP("frmConvertAll", "Fold Objects"),         240,  510, 2535,  255, -1, "fraOptions",
               {.enabled = false}},
    ControlRow{"chkKeepBackup",  CheckBox,      QT_TRANSLATE_NOOP("frmConvertAll", "Keep a Backup"),        240,  750, 2535,  255, -1, "fraOptions",
               {.enabled = false}},
    ControlRow{"chkSubfolders",  CheckBox,      QT_TRANSLATE_NOOP("frmConvertAll", "Include &sub-folders"), 120, 2055, 3495,  255,  0},
    ControlRow{"cmdConvert",     CommandButton, QT_TRANSLATE_NOOP("frmConvertAll", "&Convert"),            2760, 2400, 1215,  375,  1},
    ControlRow{"cmdCancel",      CommandButton, QT_TRANSLATE_NOOP("frmConvertAll", "Cancel"),              4065, 2400, 1215,  375,  2},
};

// Both labels and the bar start empty; ConvertProgress looks them up by these names and fills them
// on each update. lblConverting is one line high (255), which is why the longer cancelling
// sentence is given a smaller font. Cancel ends at 4065 + 1215 = 5280, leaving a margin of 120 in
// the client width of 5400.
constexpr std::array kProgressRows{
    ControlRow{"lblConverting",  Label,         "",                     120,  120, 5160,  255, -1},
    ControlRow{"barBytes",       ProgressBar,   "",                     120,  480, 5160,  300, -1},
    ControlRow{"lblTimeLeft",    Label,         "",                     120,  915, 3735,  255, -1},
    ControlRow{"cmdCancel",      CommandButton, QT_TRANSLATE_NOOP("frmConvertProgress", "Cancel"),              4065, 1200, 1215,  375,  0},
};

// The order of the two column titles must match kFileColumn (0) and kResultColumn (1) in
// convert_summary.cpp, which fills and sorts by those numbers. The table ends at 480 + 3720 =
// 4200, 120 above the buttons. The buttons step by 1305, their width of 1215 and a gap of 90, so
// the last ends at 7080, 120 short of the client width.
constexpr std::array kSummaryRows{
    ControlRow{"lblSummary",     Label,         "",                     120,  120, 6960,  255, -1},
    ControlRow{"tblResults",     ResultTable,   "",                     120,  480, 6960, 3720,  0, "",
               {.items = {QT_TRANSLATE_NOOP("frmConvertSummary", "File"),
                          QT_TRANSLATE_NOOP("frmConvertSummary", "Result")}}},
    ControlRow{"cmdUndoAll",     CommandButton, QT_TRANSLATE_NOOP("frmConvertSummary", "&Undo All"),           3255, 4320, 1215,  375,  1},
    ControlRow{"cmdCopy",        CommandButton, QT_TRANSLATE_NOOP("frmConvertSummary", "&Copy"),               4560, 4320, 1215,  375,  2},
    ControlRow{"cmdClose",       CommandButton, QT_TRANSLATE_NOOP("frmConvertSummary", "Close"),               5865, 4320, 1215,  375,  3},
};

// Undo All comes first in tab order, yet ConvertAllSaved gives Close the focus and makes it the
// default. Show Details is 120 wider than its neighbours, so the step after it is 1335 + 90, from
// 2025 to 3465.
constexpr std::array kAllSavedRows{
    ControlRow{"lblAllSaved",    Label,         "",                     120,  120, 4560,  495, -1},
    ControlRow{"cmdUndoAll",     CommandButton, QT_TRANSLATE_NOOP("frmConvertAllSaved", "&Undo All"),            720,  840, 1215,  375,  0},
    ControlRow{"cmdDetails",     CommandButton, QT_TRANSLATE_NOOP("frmConvertAllSaved", "Show &Details"),       2025,  840, 1335,  375,  1},
    ControlRow{"cmdClose",       CommandButton, QT_TRANSLATE_NOOP("frmConvertAllSaved", "Close"),               3465,  840, 1215,  375,  2},
};
// clang-format on

}  // namespace

// The layout is built on the first call and the same object is returned from then on, so callers
// may keep the reference. Its rows are a span over the constant table above, which lets tables of
// different lengths share one type without being copied.
const WindowLayout& questionLayout() {
    static const WindowLayout kLayout{
        "frmConvertAll", QT_TRANSLATE_NOOP("frmConvertAll", "Convert All Listed Files"), 5400, 2895,
        kQuestionRows};
    return kLayout;
}

// The height of 1695 is the bottom of the Cancel button, 1200 + 375, and a margin of 120; moving
// the last row means changing it too.
const WindowLayout& progressLayout() {
    static const WindowLayout kLayout{"frmConvertProgress",
                                      QT_TRANSLATE_NOOP("frmConvertProgress", "Converting"), 5400,
                                      1695, kProgressRows};
    return kLayout;
}

// The window name is repeated as a literal inside the macro because the translation tools read it
// from the source text; the two must stay equal or the caption is not found.
const WindowLayout& summaryLayout() {
    static const WindowLayout kLayout{
        "frmConvertSummary", QT_TRANSLATE_NOOP("frmConvertSummary", "Convert All: Summary"), 7200,
        4815, kSummaryRows};
    return kLayout;
}

// The client size follows from the buttons: 3465 + 1215 + 120 = 4800 wide and 840 + 375 + 120 =
// 1335 high.
const WindowLayout& allSavedLayout() {
    static const WindowLayout kLayout{"frmConvertAllSaved",
                                      QT_TRANSLATE_NOOP("frmConvertAllSaved", "Convert All"), 4800,
                                      1335, kAllSavedRows};
    return kLayout;
}

}  // namespace meshfold::ui::convert_all
