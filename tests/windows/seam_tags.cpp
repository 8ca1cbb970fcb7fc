// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/windows/seam_tags.h"

#include <windows.h>

#include "platform/save/disk_save_system.h"
#include "platform/save/named_streams_win.h"
#include "platform/save/stream_text_win.h"
#include "platform/win_util.h"

namespace meshfold::testing {

namespace {

using platform::OpenFor;
using platform::SysError;

}  // namespace

std::string stateFolder() {
    std::string path;
    platform::makeDiskSaveSystem()->stateFolder(true, path);
    return path;
}

platform::FileKey keyOf(const std::string& path) {
    const auto system = platform::makeDiskSaveSystem();
    SysError error;
    const auto place = system->hold(path, error);
    if (!place) return {};
    return system->look(*place->folder, place->name, error).key;
}

platform::Binding bindingTo(const std::string& path, const std::string& token) {
    const platform::FileKey key = keyOf(path);
    return platform::Binding{key.number, key.bornNs, token};
}

// Read from the stream itself, as anyone may: a save holds the files it makes unshared.
std::optional<platform::Binding> bindingOf(const std::string& path) {
    const platform::UniqueHandle stream(::CreateFileW(
        platform::streamOf(platform::systemPath(path), platform::kBindingStream).c_str(),
        GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, 0, nullptr));
    const auto text = stream ? platform::textOf(stream.get()) : std::nullopt;
    return text ? platform::parsedBinding(*text) : std::nullopt;
}

// Written into the stream by its path, as a forger would, with no handle of the file open: on
// NTFS through wine the stream shares its file's sharing modes.
bool bindFile(const std::string& path, const platform::Binding& binding) {
    return !platform::writeStream(
        platform::streamOf(platform::systemPath(path), platform::kBindingStream),
        platform::bindingText(binding));
}

bool markFile(const std::string& path, const platform::SaveMark& mark) {
    return !platform::writeStream(
        platform::streamOf(platform::systemPath(path), platform::kMarkStream),
        platform::markText(mark));
}

RunningSave::RunningSave(const std::string& model, const platform::SaveMark& mark)
    : system_(platform::makeDiskSaveSystem()) {
    SysError error;
    const auto place = system_->hold(model, error);
    if (!place) return;
    model_ = system_->open(*place->folder, place->name, OpenFor::Writing, error);
    held_ = model_ && !system_->tryLock(*model_, true) &&
            !system_->setTag(*model_, platform::Tag::Mark, platform::markText(mark));
}

RunningSave::~RunningSave() {
    if (!model_) return;
    system_->clearTag(*model_, platform::Tag::Mark);
    system_->unlock(*model_);
}

}  // namespace meshfold::testing
