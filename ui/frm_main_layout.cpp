#include "ui/frm_main_layout.h"

#include <QtGlobal>
#include <algorithm>
#include <array>

namespace meshfold::ui {

namespace {

using widgets::ControlKind;
using widgets::ControlRow;

// Captions and texts are marked for the translations under the window's name, "frmMain", and
// shown translated (widgets::layoutText); the file types are not translated.
// clang-format off
// name, kind, caption or text, left, top, width, height (twips), tab index, parent, other settings
constexpr std::array<ControlRow, 12> kRows{{
    {"sbStatusBar", ControlKind::StatusBar,     QT_TRANSLATE_NOOP("frmMain", "Idle"),            0, 6030, 5895,  270,  0},
    {"Drive1",      ControlKind::DriveList,     "",                           120,  120, 2055,  315,  1},
    {"Dir1",        ControlKind::FolderList,    "",                           120,  480, 2055, 1890,  2},
    {"File1",       ControlKind::FileList,      "",                           120, 2760, 2055, 3210,  3},
    {"Combo1",      ControlKind::ComboBox,      "OBJ",                        120, 2400, 2055,  315,  4, "",
     {.items = {"OBJ", "3DS"}}},
    {"Command1",    ControlKind::CommandButton, QT_TRANSLATE_NOOP("frmMain", "Convert This File"),         2280,  120, 3495,  615,  5, "",
     {.font = {.family = "Times New Roman", .points = 18, .bold = true}, .enabled = true}},
    {"List1",       ControlKind::ListBox,       "",                          2400, 1200, 3255, 1815,  6},
    {"List2",       ControlKind::ListBox,       "",                          2400, 3600, 3255, 2205,  7},
    {"Frame1",      ControlKind::Frame,         QT_TRANSLATE_NOOP("frmMain", "Simple File Information"),   2280,  960, 3495, 2295,  8},
    {"Frame2",      ControlKind::Frame,         QT_TRANSLATE_NOOP("frmMain", "Complete File Information"), 2280, 3360, 3495, 2535,  9},
    {"Check1",      ControlKind::CheckBox,      QT_TRANSLATE_NOOP("frmMain", "Clean File"),                4680,  780, 1095,  195, 10, "",
     {.checked = false}},
    {"Timer1",      ControlKind::Timer,         "",                             0,    0,    0,    0, -1, "",
     {.intervalMs = 10}},
}};

// name, caption, the menu an item drops from, checkable
constexpr std::array<widgets::MenuRow, 9> kMenus{{
    {"exit",                  QT_TRANSLATE_NOOP("frmMain", "&Exit")},
    {"mnufileexit",           QT_TRANSLATE_NOOP("frmMain", "E&xit"),         "exit"},
    // Unticked at every start and never stored: each goes beyond the usual rules.
    {"mnuOptions",            QT_TRANSLATE_NOOP("frmMain", "&Options")},
    {"mnuOptionsFoldObjects", QT_TRANSLATE_NOOP("frmMain", "Fold &Objects"),    "mnuOptions", true},
    {"mnuOptionsKeepBackup",  QT_TRANSLATE_NOOP("frmMain", "Keep a &Backup"),   "mnuOptions", true},
    // Unticked at every start and never stored; its window's placement is not stored either.
    {"mnuOptionsPreview",     QT_TRANSLATE_NOOP("frmMain", "&Preview"),         "mnuOptions", true},
    // Every model the file list shows (with sub-folders, if asked), after a question.
    {"mnuOptionsConvertAll",  QT_TRANSLATE_NOOP("frmMain", "Convert &All Listed Files\u2026"), "mnuOptions"},
    {"mnuHelp",               QT_TRANSLATE_NOOP("frmMain", "&Help")},
    {"mnuHelpAbout",          QT_TRANSLATE_NOOP("frmMain", "&About "),       "mnuHelp"},
}};
// clang-format on

}  // namespace

std::span<const ControlRow> frmMainLayout() { return kRows; }

int frmMainClientHeight() {
    int bottom = 0;
    for (const ControlRow& row : kRows) bottom = std::max(bottom, row.top + row.height);
    return bottom;
}

std::span<const widgets::MenuRow> frmMainMenus() { return kMenus; }

}  // namespace meshfold::ui
