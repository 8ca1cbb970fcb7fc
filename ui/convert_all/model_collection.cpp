// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/convert_all/model_collection.h"

#include <optional>

#include "platform/file_patterns.h"
#include "widgets/folder_entries.h"
#include "widgets/natural_order.h"

namespace meshfold::ui {

namespace {

class Collector {
public:
    Collector(const QString& pattern, FileSystem& files)
        : pattern_(pattern),
          files_(files),
          separator_(QString::fromUtf8(files.separator().data(),
                                       static_cast<qsizetype>(files.separator().size()))) {}

    void addFiles(const QString& folder, const QString& shownPrefix, const QStringList& names) {
        for (const QString& name : names) {
            const QString path = joined(folder, name);
            const std::optional<std::uint64_t> size = files_.regularFileSize(path.toStdString());
            if (!size) continue;
            // The save the run would begin, begun and dropped (which leaves the file as it
            // was): a path it refuses to take is no model of the run. A file it takes and
            // then cannot save (read-only, binary) is counted, and told of in the summary.
            const Opened<LineWriter> save = files_.openForSaving(path.toStdString(), {});
            if (!save.file && save.outcome == SaveOutcome::Refused) {
                found_.leftOut.append(shownPrefix + name + QStringLiteral(": ") +
                                      QString::fromStdString(save.error));
                continue;
            }
            found_.files.push_back({path.toStdString(), *size});
            found_.shownNames.append(shownPrefix + name);
        }
    }

    // The files of every folder below `folder`, depth first, in the order the lists show.
    void addSubfolders(const QString& folder, const QString& shownPrefix) {
        if (!firstVisit(folder)) return;
        widgets::FolderEntries subfolders =
            widgets::readEntries(&files_, folder, FolderEntryKind::Folders);
        if (!subfolders.ok) found_.unreadableFolders.append(folder + ": " + subfolders.error);
        widgets::sortNaturally(subfolders.names);
        for (const QString& name : subfolders.names) {
            const QString path = joined(folder, name);
            if (visited(path)) continue;
            const QString prefix = shownPrefix + name + separator_;
            widgets::FolderEntries entries =
                widgets::readEntries(&files_, path, FolderEntryKind::Files);
            // Named once: its sub-folders cannot be read either.
            if (!entries.ok) {
                found_.unreadableFolders.append(path + ": " + entries.error);
                continue;
            }
            QStringList matching;
            for (QString& file : entries.names)
                if (platform::matchesWildcard(pattern_, file)) matching.append(std::move(file));
            widgets::sortNaturally(matching);
            addFiles(path, prefix, matching);
            addSubfolders(path, prefix);
        }
    }

    CollectedModels take() { return std::move(found_); }

private:
    QString joined(const QString& folder, const QString& name) const {
        return folder.endsWith(separator_) ? folder + name : folder + separator_ + name;
    }

    bool visited(const QString& folder) {
        const std::optional<FileIdentity> identity = files_.identity(folder.toStdString());
        if (!identity) return false;
        for (const FileIdentity& seen : seen_)
            if (seen == *identity) return true;
        return false;
    }

    // Notes the folder; false when a link had led here before.
    bool firstVisit(const QString& folder) {
        if (visited(folder)) return false;
        if (const auto identity = files_.identity(folder.toStdString())) seen_.push_back(*identity);
        return true;
    }

    const QString pattern_;
    FileSystem& files_;
    const QString separator_;
    std::vector<FileIdentity> seen_;
    CollectedModels found_;
};

}  // namespace

CollectedModels collectModels(const QString& folder, const QStringList& listed,
                              const QString& pattern, bool subfolders, FileSystem& files) {
    Collector collector(pattern, files);
    collector.addFiles(folder, QString(), listed);
    if (subfolders) collector.addSubfolders(folder, QString());
    return collector.take();
}

}  // namespace meshfold::ui
