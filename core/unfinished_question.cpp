// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/unfinished_question.h"

namespace meshfold {

std::optional<FileFacts> usableEarlierContent(FileSystem& files, const std::string& path,
                                              const UnfinishedSave& save) {
    return files.boundEarlierContent(path, save);
}

UnfinishedSaveQuestion askAboutUnfinishedSave(FileSystem& files, const std::string& path,
                                              const UnfinishedSave& save) {
    return {path, save.earlier, files.regularFileFacts(path),
            usableEarlierContent(files, path, save)};
}

}  // namespace meshfold
