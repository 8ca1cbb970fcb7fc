// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/file_system.h"
#include "widgets/folder_entries.h"

class QThread;

namespace meshfold::ui {

// A folder read again, as the folder and file lists show it.
struct FolderReading {
    QString folder;
    QString pattern;
    widgets::FolderEntries subfolders;  // sorted
    widgets::FolderEntries files;       // those matching the pattern, sorted
};

// Reads the folder the lists show again on a thread of its own, so that a folder of a million
// files never holds up the window; the lists then take the result in one step. A small folder,
// read within a few milliseconds, is waited for and shown at once, as if read in place. A read
// asked for while one runs is made once that one ends, in its place: a burst of changes is read
// once.
class FolderRereader final : public QObject {
public:
    using Done = std::function<void(const FolderReading&)>;
    FolderRereader(FileSystem& files, Done done, QObject* parent = nullptr);
    ~FolderRereader() override;  // waits for a read under way

    void reread(const QString& folder, const QString& pattern);
    bool busy() const { return thread_ != nullptr; }

private:
    void launch(const QString& folder, const QString& pattern);
    void finish();

    FileSystem& files_;
    Done done_;
    QThread* thread_ = nullptr;
    std::shared_ptr<FolderReading> reading_;           // what thread_ reads into
    std::uint64_t serial_ = 0;                         // of the latest thread started
    std::optional<std::pair<QString, QString>> next_;  // folder and pattern asked for meanwhile
};

}  // namespace meshfold::ui
