/*
 * Fixes the kind of entry for the two common listings and leaves the work to the platform's
 * readEntryNames.
 */
#include "platform/folder_reader.h"

namespace meshfold::platform {

FolderEntries readFileNames(const QString& folder) {
    return readEntryNames(folder, EntryKind::Files);
}

FolderEntries readSubfolderNames(const QString& folder) {
    return readEntryNames(folder, EntryKind::Folders);
}

}  // namespace meshfold::platform
