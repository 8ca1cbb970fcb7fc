#pragma once

#include <string_view>

namespace meshfold::ui::about {

enum class ControlKind { CommandButton, Frame, Label };

// One control of a window layout, in twips. `parent` names the frame that holds the control;
// empty means the window's client area. Positions are relative to that parent.
struct ControlRow {
    std::string_view name;
    ControlKind kind;
    std::string_view text;
    int left;
    int top;
    int width;
    int height;
    int tabIndex;
    std::string_view parent;
};

}  // namespace meshfold::ui::about
