#pragma once

#include <array>
#include <string_view>

namespace meshfold::platform {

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
    Timer,
};

struct FontSetting {
    std::string_view family;  // empty: the window's default font
    int points = 0;
    bool bold = false;
};

// Settings beyond position and text; a field left at its default keeps the toolkit's default.
struct ControlSettings {
    std::array<std::string_view, 4> items{};  // list items of a combo box, in order
    FontSetting font{};
    int intervalMs = 0;         // timers
    bool dockedBottom = false;  // status bar: follows the bottom edge and the width
    bool simpleStyle = false;   // status bar: one text, no panels
    bool sorted = false;        // lists and combo boxes
    bool singleSelection = false;
    bool enabled = true;
    bool checked = false;  // check boxes
};

// One control of a window layout. Positions and sizes are in twips, in client coordinates.
struct ControlRow {
    std::string_view name;
    ControlKind kind;
    std::string_view text;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int tabIndex = -1;  // -1: not in the tab order (a timer)
    ControlSettings settings{};
};

}  // namespace meshfold::platform
