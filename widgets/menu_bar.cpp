/*
 * Walks the table once, creating a menu or an item for each row and recording it by name in the
 * set it returns. An empty `menu` makes a top-level menu; otherwise the item's parent is looked up
 * in the same, still growing set.
 */
#include "widgets/menu_bar.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "widgets/layout_text.h"

namespace meshfold::widgets {

ControlSet buildMenuBar(std::span<const MenuRow> rows, QMainWindow& window, const char* context) {
    ControlSet menus;
    for (const MenuRow& row : rows) {
        const QString name = QString::fromUtf8(row.name);
        const QString caption = layoutText(context, row.caption);
        if (row.menu.empty()) {
            QMenu* menu = window.menuBar()->addMenu(caption);
            menu->setObjectName(name);
            menus.add(name, menu);
            continue;
        }
        auto* menu = menus.get<QMenu>(QString::fromUtf8(row.menu));
        Q_ASSERT(menu);
        QAction* item = menu->addAction(caption);
        item->setObjectName(name);
        item->setCheckable(row.checkable);
        menus.add(name, item);
    }
    return menus;
}

}  // namespace meshfold::widgets
