// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_names.h"

#include <array>

namespace meshfold::ui {

namespace {

// clang-format off
// window, control, name
constexpr std::array<widgets::AccessibleRow, 9> kNames{{
    {"frmMain",            "sbStatusBar", "Status"},
    {"frmMain",            "Drive1",      "Drive"},
    {"frmMain",            "Dir1",        "Folders"},
    {"frmMain",            "File1",       "Files"},
    {"frmMain",            "Combo1",      "File type"},
    {"frmMain",            "List1",       "Summary"},
    {"frmMain",            "List2",       "Condensed file"},
    {"frmConvertProgress", "barBytes",    "Progress"},
    {"frmConvertSummary",  "tblResults",  "Results"},
}};
// clang-format on

}  // namespace

// The view points at a constant array with static storage, so it stays valid for the whole run.
// Rows are keyed by window and control name: "frmConvertProgress" and "barBytes" are spelled as in
// the Convert All layouts, and a rename there must be repeated here.
std::span<const widgets::AccessibleRow> accessibleNames() { return kNames; }

}  // namespace meshfold::ui
