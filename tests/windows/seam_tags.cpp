#include "tests/windows/seam_tags.h"

#include "platform/save/disk_save_system.h"

namespace meshfold::testing {

namespace {

using platform::OpenFor;
using platform::SysError;

// The file `path` names, opened through a seam of its own.
struct Opened {
    std::unique_ptr<platform::SaveSystem> system = platform::makeDiskSaveSystem();
    std::unique_ptr<platform::SysFile> file;
    Opened(const std::string& path, OpenFor how) {
        SysError error;
        if (auto place = system->hold(path, error))
            file = system->open(*place->folder, place->name, how, error);
    }
};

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

std::optional<platform::Binding> bindingOf(const std::string& path) {
    Opened opened(path, OpenFor::Reading);
    if (!opened.file) return std::nullopt;
    const auto text = opened.system->tag(*opened.file, platform::Tag::Binding);
    return text ? platform::parsedBinding(*text) : std::nullopt;
}

bool bindFile(const std::string& path, const platform::Binding& binding) {
    Opened opened(path, OpenFor::Reading);
    return opened.file && !opened.system->setTag(*opened.file, platform::Tag::Binding,
                                                 platform::bindingText(binding));
}

bool markFile(const std::string& path, const platform::SaveMark& mark) {
    Opened opened(path, OpenFor::Reading);
    return opened.file &&
           !opened.system->setTag(*opened.file, platform::Tag::Mark, platform::markText(mark));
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
