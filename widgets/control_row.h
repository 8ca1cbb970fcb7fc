// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace meshfold::widgets {

// What a row builds. A status bar is docked along the window's bottom edge with one text and
// no panels; the lists and list boxes keep their items in the order they are given and select
// one item at a time.
enum class ControlKind {
    StatusBar,
    DriveList,
    FolderList,
    FileList,
    ComboBox,
    CommandButton,
    ListBox,
    Frame,
    CheckBox,
    Label,  // left-aligned at the top, wrapped at words
    Timer,
    ProgressBar,  // from 0 to 100, with no text of its own
    ResultTable,  // rows of columns titled by the row's items, sortable by a click on a title
};

struct FontSetting {
    std::string_view family;  // empty: the window's font
    int points = 0;
    bool bold = false;
};

// Settings beyond position and text; a field left at its default keeps the toolkit's default.
struct ControlSettings {
    // List items of a combo box, or the column titles of a result table, in order.
    std::array<std::string_view, 4> items{};
    FontSetting font{};
    int intervalMs = 0;  // timers
    bool enabled = true;
    bool checked = false;  // check boxes
};

// One control of a window layout. Positions and sizes are in twips, relative to `parent`: the
// name of a frame earlier in the table, or empty for the window's client area.
struct ControlRow {
    std::string_view name;
    ControlKind kind;
    std::string_view text;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int tabIndex = -1;  // -1: not in the tab order (a timer)
    std::string_view parent{};
    ControlSettings settings{};
};

}  // namespace meshfold::widgets
