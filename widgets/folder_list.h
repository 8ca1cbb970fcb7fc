// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

#include "core/file_system.h"
#include "widgets/folder_entries.h"

namespace meshfold::widgets {

// The sub-folders a folder list shows of `folder`, in its order. Safe on any thread that may
// use `files`.
FolderEntries listedSubfolders(FileSystem* files, const QString& folder);

// A classic folder list box: the current folder's ancestors from the root down, the current
// folder itself, then its sub-folders. Opening an entry (double click, Enter) makes it current.
class FolderList final : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    // Where the list reads its folders; until it is given one, every read fails.
    void useFileSystem(FileSystem& files) { files_ = &files; }

    // The current folder: at a root it ends in the separator, elsewhere in the folder's name.
    QString path() const { return path_; }
    // Makes `path` current and raises changed() when that is another folder. On a failure
    // nothing changes and `error` says why.
    bool setPath(const QString& path, QString& error);
    // Reads the current folder's sub-folders again, keeping the entry the user stands on.
    bool refresh(QString& error);
    // The same with the folder already read (listedSubfolders() of the current folder).
    bool refresh(const FolderEntries& subfolders, QString& error);

signals:
    void changed();
    // Opening a folder the user chose failed.
    void openFailed(const QString& path, const QString& reason);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void open(QListWidgetItem* item);
    bool showListed(const QString& target, const FolderEntries& subfolders, QString& error);
    void fill(const QStringList& ancestors, const QStringList& subfolders);

    FileSystem* files_ = nullptr;
    QString path_;
};

// `path` as the folder list shows it: absolute, clean, native separators.
QString folderPathForm(const QString& path);
// The folders from the root down to `path`, `path` included.
QStringList ancestorsOf(const QString& path);

}  // namespace meshfold::widgets
