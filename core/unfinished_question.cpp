#include "core/unfinished_question.h"

namespace meshfold {

std::optional<FileFacts> usableEarlierContent(FileSystem& files, const UnfinishedSave& save) {
    return files.regularFileFacts(save.earlier);
}

UnfinishedSaveQuestion askAboutUnfinishedSave(FileSystem& files, const std::string& path,
                                              const UnfinishedSave& save) {
    return {path, save.earlier, files.regularFileFacts(path), usableEarlierContent(files, save)};
}

}  // namespace meshfold
