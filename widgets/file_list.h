// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>
#include <QStringListModel>

#include "core/file_system.h"
#include "widgets/folder_entries.h"

namespace meshfold::widgets {

// The names a file list shows of `folder` under `pattern`, in its order. Safe on any thread
// that may use `files`, so a large folder can be read off the window's.
FolderEntries listedFiles(FileSystem* files, const QString& folder, const QString& pattern);

// A classic file list box: the regular, non-hidden files of one folder whose names match a
// wildcard pattern, in natural order, with at most one selected.
class FileList final : public QListView {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    // Where the list reads its folders; until it is given one, every read fails.
    void useFileSystem(FileSystem& files) { files_ = &files; }

    QString folder() const { return folder_; }
    QString pattern() const { return pattern_; }

    // Moves the list to `folder` and re-reads it; no entry is selected afterwards. On a failure
    // the list shows that folder empty and `error` says why.
    bool setFolder(const QString& folder, QString& error);
    // A pattern equal to the current one changes nothing at all. Another one re-reads the folder
    // and leaves no entry selected; a pattern no name can match is refused and not taken.
    bool setPattern(const QString& pattern, QString& error);
    // Reads the folder again under the current pattern; no entry is selected afterwards.
    bool reread(QString& error);
    // Reads the folder again and keeps the selected entry selected while it is still listed,
    // without raising entryClicked().
    bool refresh(QString& error);
    // The same with the folder already read (listedFiles() of this folder and pattern).
    bool refresh(const FolderEntries& listed, QString& error);

    int listCount() const;
    int listIndex() const;                  // the selected entry, -1 when none
    QString entry(int index) const;         // empty for an index out of range
    bool selectEntry(const QString& name);  // selects without raising entryClicked()

signals:
    // The user selected an entry, by mouse or keyboard, or clicked the selected one again.
    void entryClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void showListed(const FolderEntries& listed, QString& error);
    void onSelectionChanged();
    void onItemClicked(const QModelIndex& index);

    FileSystem* files_ = nullptr;
    QStringListModel model_;
    QString folder_;
    QString pattern_ = QStringLiteral("*");
    bool updating_ = false;
    bool raisedThisPress_ = false;
};

}  // namespace meshfold::widgets
