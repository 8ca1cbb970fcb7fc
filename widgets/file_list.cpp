// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/file_list.h"

#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/file_patterns.h"
#include "widgets/focus_mark.h"
#include "widgets/natural_order.h"
#include "widgets/room_for_focus.h"
#include "widgets/row_tool_tip.h"

namespace meshfold::widgets {

// Shows the names read from one folder, filtered by a pattern and sorted, and turns selections and
// clicks into entryClicked(). Reads go through listedFiles(), and showListed() puts their result
// into the string model. `updating_` mutes the selection handler while code rather than the user
// changes the list. `raisedThisPress_` links a mouse press to the click that follows it, so that
// one click raises the signal once.
FileList::FileList(QWidget* parent) : QListView(parent) {
    setModel(&model_);
    setItemDelegate(new RoomForFocus(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FileList::onSelectionChanged);
    connect(this, &QAbstractItemView::clicked, this, &FileList::onItemClicked);
}

bool FileList::setFolder(const QString& folder, QString& error) {
    // Taken before the read, so a later reread() or refresh() tries the same folder again even if
    // this read fails.
    folder_ = folder;
    return reread(error);
}

bool FileList::setPattern(const QString& pattern, QString& error) {
    if (pattern == pattern_) return true;
    // Checked before `pattern_` changes, so a refused pattern leaves both the pattern and the
    // shown names as they were.
    if (const QString problem = platform::patternProblem(pattern); !problem.isEmpty()) {
        error = problem;
        return false;
    }
    pattern_ = pattern;
    return reread(error);
}

FolderEntries listedFiles(FileSystem* files, const QString& folder, const QString& pattern) {
    FolderEntries found = readEntries(files, folder, FolderEntryKind::Files);
    QStringList names;
    names.reserve(found.names.size());
    // The names are moved out one by one; the emptied strings left behind go when `found.names` is
    // replaced below. `ok` and `error` pass through from the read.
    for (QString& name : found.names)
        if (platform::matchesWildcard(pattern, name)) names.append(std::move(name));
    sortNaturally(names);
    found.names = std::move(names);
    return found;
}

bool FileList::reread(QString& error) {
    const FolderEntries listed = listedFiles(files_, folder_, pattern_);
    showListed(listed, error);
    return listed.ok;
}

void FileList::showListed(const FolderEntries& listed, QString& error) {
    updating_ = true;
    model_.setStringList(listed.names);
    selectionModel()->clear();
    setCurrentIndex({});
    updating_ = false;
    if (!listed.ok) error = listed.error;
}

bool FileList::refresh(QString& error) {
    return refresh(listedFiles(files_, folder_, pattern_), error);
}

bool FileList::refresh(const FolderEntries& listed, QString& error) {
    // Remembered by name, as its row may shift: with "a" and "c" listed and "c" selected, a new
    // "b" moves "c" from row 1 to row 2.
    const QString selected = entry(listIndex());
    const int scrolled = verticalScrollBar()->value();
    showListed(listed, error);
    if (!selected.isEmpty()) selectEntry(selected);
    // Comes last because selectEntry() scrolls to its row, which would otherwise move the user's
    // place in the list.
    verticalScrollBar()->setValue(scrolled);
    return listed.ok;
}

int FileList::listCount() const { return model_.rowCount(); }

int FileList::listIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

QString FileList::entry(int index) const {
    if (index < 0 || index >= model_.rowCount()) return {};
    return model_.index(index).data().toString();
}

bool FileList::selectEntry(const QString& name) {
    const int row = static_cast<int>(model_.stringList().indexOf(name));
    if (row < 0) return false;
    updating_ = true;
    setCurrentIndex(model_.index(row));
    updating_ = false;
    scrollTo(model_.index(row));
    return true;
}

void FileList::mousePressEvent(QMouseEvent* event) {
    // Cleared before the base class handles the press, since that handling may change the
    // selection and set the flag again through onSelectionChanged().
    raisedThisPress_ = false;
    QListView::mousePressEvent(event);
}

bool FileList::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QListView::viewportEvent(event);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return showCutRowToolTip(*this, option, static_cast<QHelpEvent&>(*event));
}

void FileList::onSelectionChanged() {
    // A selection that becomes empty raises nothing, nor does one made under `updating_`.
    if (updating_ || listIndex() < 0) return;
    raisedThisPress_ = true;
    emit entryClicked();
}

// Pressing an unselected entry changes the selection, which raises the signal and sets the flag,
// so the click on release adds nothing. Pressing the selected entry leaves the flag clear, and the
// click raises the signal here.
void FileList::onItemClicked(const QModelIndex& index) {
    // A click on the entry that was already selected changes no selection but is a click.
    if (!raisedThisPress_ && index.isValid() && index.row() == listIndex()) emit entryClicked();
    raisedThisPress_ = false;
}

void FileList::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    QPainter painter(viewport());
    // Drawn after the base class has painted the rows, so that they don't cover the mark.
    drawFocusMark(painter, *this, visualRect(currentIndex()));
}

void FileList::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    repaintForFocus(*this);
}

void FileList::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
    repaintForFocus(*this);
}

}  // namespace meshfold::widgets
