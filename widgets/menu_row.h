// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace meshfold::widgets {

// One menu of a window's menu bar, or one item of a menu. Rows run in the order the menus and
// their items are shown; an item follows the top-level menu it drops from.
struct MenuRow {
    std::string_view name;
    std::string_view caption;     // the letter after "&" is the access key
    std::string_view menu{};      // the top-level menu the item drops from; empty: a top-level menu
    bool checkable = false;       // a checkable item starts unticked
    std::string_view shortcut{};  // a key that runs the item from anywhere in its window
};

}  // namespace meshfold::widgets
