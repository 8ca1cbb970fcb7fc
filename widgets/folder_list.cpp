// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/folder_list.h"

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include "widgets/focus_mark.h"
#include "widgets/natural_order.h"
#include "widgets/room_for_focus.h"
#include "widgets/row_tool_tip.h"

namespace meshfold::widgets {

namespace {

// Shows the current folder's chain of ancestors from the root down, with its sub-folders beneath,
// each row indented by depth. Every row carries its full path and depth in these two roles, which
// the delegate and open() read back. A double click or Enter goes through open() to setPath(),
// which checks and reads the folder before showListed() stores the path, refills the rows and
// raises changed() if the folder is a different one.
constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;  // how deep under the root the folder lies

// Draws each row moved right by its depth, so the names themselves carry no indentation and
// typing a name's first letters finds it.
class IndentingDelegate final : public RoomForFocus {
public:
    using RoomForFocus::RoomForFocus;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem moved = option;
        // Only the left edge moves, so the row's right edge stays where the view put it.
        moved.rect.setLeft(option.rect.left() + indent(option, index));
        RoomForFocus::paint(painter, moved, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return RoomForFocus::sizeHint(option, index) + QSize(indent(option, index), 0);
    }

private:
    // Two spaces of the list's font a level, as wide as the classic list's indentation.
    static int indent(const QStyleOptionViewItem& option, const QModelIndex& index) {
        // With a space 4 pixels wide, a folder at depth 2 moves right by 2 * 8 = 16 pixels.
        return index.data(kDepthRole).toInt() *
               option.fontMetrics.horizontalAdvance(QStringLiteral("  "));
    }
};

QString childPath(const QString& folder, const QString& name) {
    QString result = folder;
    // A root already ends in a separator: "/" and "etc" give "/etc", while "/home" and "u" need
    // one added to give "/home/u".
    if (!result.endsWith(QDir::separator())) result += QDir::separator();
    return result + name;
}

QString shownName(const QString& folder) {
    const QString name = QDir(folder).dirName();
    // A root has no directory name, so its whole path is shown.
    return name.isEmpty() ? folder : name;
}

}  // namespace

// A relative path is resolved against the current directory and its dots are removed: in
// "/home/u", "work/../docs" becomes "/home/u/docs". setPath() relies on this single form when
// `path_` is compared with the new folder.
QString folderPathForm(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(path).absolutePath()));
}

// Climbs from the folder itself and prepends each step, so "/home/u" gives "/", "/home",
// "/home/u". The climb also ends where cdUp() fails, and the result always holds at least the
// folder itself.
QStringList ancestorsOf(const QString& path) {
    QStringList result;
    QDir dir(QDir::fromNativeSeparators(path));
    for (;;) {
        result.prepend(QDir::toNativeSeparators(dir.absolutePath()));
        if (dir.isRoot() || !dir.cdUp()) break;
    }
    return result;
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new IndentingDelegate(this));
    connect(this, &QListWidget::itemDoubleClicked, this, &FolderList::open);
}

FolderEntries listedSubfolders(FileSystem* files, const QString& folder) {
    FolderEntries found = readEntries(files, folder, FolderEntryKind::Folders);
    sortNaturally(found.names);
    return found;
}

bool FolderList::setPath(const QString& path, QString& error) {
    const QString target = folderPathForm(path);
    // Nothing has changed yet, so a folder that can't be listed leaves the old path and rows
    // standing.
    if (!canListFolder(files_, target, error)) return false;
    return showListed(target, listedSubfolders(files_, target), error);
}

bool FolderList::showListed(const QString& target, const FolderEntries& subfolders,
                            QString& error) {
    if (!subfolders.ok) {
        error = subfolders.error;
        return false;
    }
    // Compared before `path_` is overwritten. refresh() passes `path_` itself as `target`, so it
    // raises no change.
    const bool moved = target != path_;
    // Must be set before fill(), which builds the sub-folders' paths from it.
    path_ = target;
    fill(ancestorsOf(target), subfolders.names);
    if (moved) emit changed();
    return true;
}

bool FolderList::refresh(QString& error) {
    if (!canListFolder(files_, path_, error)) return false;
    return refresh(listedSubfolders(files_, path_), error);
}

bool FolderList::refresh(const FolderEntries& subfolders, QString& error) {
    // Copied as a path because fill() deletes the items and rows may shift. If that folder is no
    // longer listed, the current row stays on the open folder, where fill() puts it.
    const QString standing = currentItem() ? currentItem()->data(kPathRole).toString() : QString();
    if (!showListed(path_, subfolders, error)) return false;
    for (int row = 0; row < count(); ++row)
        if (item(row)->data(kPathRole).toString() == standing) setCurrentRow(row);
    return true;
}

void FolderList::fill(const QStringList& ancestors, const QStringList& subfolders) {
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    clear();
    // Counts up through the ancestors and then stays for the sub-folders: for "/home/u" the
    // ancestors get 0, 1 and 2, and each sub-folder gets 3.
    int depth = 0;
    for (const QString& folder : ancestors) {
        auto* item = new QListWidgetItem(openIcon, shownName(folder), this);
        item->setData(kPathRole, folder);
        item->setData(kDepthRole, depth++);
    }
    // The last ancestor is the open folder itself; it has to be picked out before the sub-folders
    // are appended after it.
    QListWidgetItem* current = item(count() - 1);
    for (const QString& name : subfolders) {
        auto* item = new QListWidgetItem(closedIcon, name, this);
        item->setData(kPathRole, childPath(path_, name));
        item->setData(kDepthRole, depth);
    }
    setCurrentItem(current);
}

void FolderList::keyPressEvent(QKeyEvent* event) {
    // Handled here without the base class, so Enter opens the current row just as a double click
    // does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        open(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

bool FolderList::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QListWidget::viewportEvent(event);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return showCutRowToolTip(*this, option, static_cast<QHelpEvent&>(*event));
}

void FolderList::open(QListWidgetItem* item) {
    if (!item) return;
    // Copied out first, because a successful setPath() clears the list and deletes `item`.
    const QString target = item->data(kPathRole).toString();
    QString error;
    if (!setPath(target, error)) emit openFailed(target, error);
}

void FolderList::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    QPainter painter(viewport());
    drawFocusMark(painter, *this, visualRect(currentIndex()));
}

void FolderList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    repaintForFocus(*this);
}

void FolderList::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    repaintForFocus(*this);
}

}  // namespace meshfold::widgets
