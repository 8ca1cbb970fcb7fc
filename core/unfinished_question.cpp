// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/unfinished_question.h"

#include "core/byte_sum.h"

namespace meshfold {

std::optional<FileFacts> usableEarlierContent(FileSystem& files, const std::string& path,
                                              const UnfinishedSave& save) {
    return files.boundEarlierContent(path, save);
}

namespace {

// Versions larger than this are not read through just to be told apart.
constexpr std::uint64_t kSummedAtMost = std::uint64_t{1} << 30;

std::optional<std::uint64_t> sumOf(FileSystem& files, const std::string& path) {
    Opened<ByteSource> opened = files.openBytesForViewing(path);
    return opened.file ? sumOfBytes(*opened.file) : std::nullopt;
}

}  // namespace

UnfinishedSaveQuestion askAboutUnfinishedSave(FileSystem& files, const std::string& path,
                                              const UnfinishedSave& save) {
    UnfinishedSaveQuestion question{path, save.earlier, files.regularFileFacts(path),
                                    usableEarlierContent(files, path, save)};
    // Of one size, the two may be one content: a save stopped before it wrote a byte.
    if (question.now && question.before && question.now->size == question.before->size &&
        question.now->size <= kSummedAtMost) {
        const std::optional<std::uint64_t> now = sumOf(files, path);
        question.sameBytes = now && now == sumOf(files, save.earlier);
    }
    return question;
}

bool stillAsAsked(const UnfinishedSaveQuestion& asked, const UnfinishedSaveQuestion& now) {
    return asked.now == now.now && asked.before == now.before && asked.sameBytes == now.sameBytes;
}

}  // namespace meshfold
