// SPDX-License-Identifier: GPL-3.0-or-later
// Settling a save in place that was stopped halfway, on Windows: the mark is the model's
// stream, and its copy of the earlier content is trusted only when bound to this very model.
#include <windows.h>

#include "platform/file_identity.h"
#include "platform/save/atomic_file.h"
#include "platform/save/lock_wait.h"
#include "platform/save/save_files_win.h"
#include "platform/save/stopped_save_win.h"
#include "platform/save/stream_mark_win.h"

namespace meshfold::platform {

namespace {

constexpr const char* kNothingStopped =
    "no save of it was stopped halfway; there is nothing to restore or keep";

Settled notSettled(std::string error) { return Settled{false, std::move(error), {}}; }

// A model with the mark of a stopped save, held (`access`, shared for reading only) so that no
// save or other program changes it while it is settled.
struct MarkedModel {
    std::wstring path;
    UniqueHandle file;
    FileStamp stamp;
    SaveMark mark;
};

std::optional<MarkedModel> openMarkedModel(const std::string& path, DWORD access,
                                           std::string& error) {
    const std::string resolved = resolveSymbolicLink(path, error);
    if (resolved.empty()) return std::nullopt;
    MarkedModel model;
    model.path = systemPath(resolved);
    model.file = UniqueHandle(::CreateFileW(model.path.c_str(), access, FILE_SHARE_READ, nullptr,
                                            OPEN_EXISTING, 0, nullptr));
    if (!model.file) {
        const DWORD why = ::GetLastError();
        error = why == ERROR_SHARING_VIOLATION ? kOpenInAnotherProgram : windowsErrorText(why);
        return std::nullopt;
    }
    const auto stamp = stampOf(model.file.get());
    if (!stamp || !keepsNamedStreams(model.file.get())) {
        error = stamp ? kNothingStopped : lastErrorText();
        return std::nullopt;
    }
    const FoundMark found = markWaiting(model.path, narrow(nameOf(model.path)));
    if (found.state != FoundMark::State::Stopped) {
        error = found.state == FoundMark::State::Held     ? kStillHeld
                : found.state == FoundMark::State::Failed ? windowsErrorText(found.error)
                                                          : kNothingStopped;
        return std::nullopt;
    }
    model.stamp = *stamp;
    model.mark = found.mark;
    return model;
}

}  // namespace

Settled restoreEarlierContent(const std::string& path) {
    std::string error;
    std::optional<MarkedModel> model = openMarkedModel(path, GENERIC_READ | GENERIC_WRITE, error);
    if (!model) return notSettled(error);
    std::optional<EarlierCopy> copy = openEarlierCopy(model->mark, model->stamp.identity, error);
    if (!copy) return notSettled(error);
    HeldMark mark = HeldMark::take(model->path);
    if (!mark.valid()) return notSettled(kStillHeld);
    if (!overwriteWith(copy->file.get(), model->file.get(), copy->size))
        return notSettled(lastErrorText() +
                          "; the file is still unfinished, and its content from "
                          "before that save is still kept in " +
                          narrow(copy->path));
    if (!mark.clear())
        return Settled{true,
                       {},
                       "its mark of an unfinished save could not be removed (" + lastErrorText() +
                           "); its earlier content is still kept in " + narrow(copy->path)};
    model->file.reset();
    HeldMark::removeEmpty(model->path);
    return Settled{true, {}, copy->remove()};
}

Settled keepAsItIs(const std::string& path) {
    std::string error;
    std::optional<MarkedModel> model = openMarkedModel(path, GENERIC_READ, error);
    if (!model) return notSettled(error);
    std::string noCopy;
    std::optional<EarlierCopy> copy = openEarlierCopy(model->mark, model->stamp.identity, noCopy);
    HeldMark mark = HeldMark::take(model->path);
    if (!mark.valid()) return notSettled(kStillHeld);
    if (!mark.clear())
        return notSettled("cannot remove its mark of an unfinished save: " + lastErrorText());
    model->file.reset();
    HeldMark::removeEmpty(model->path);
    // Only the copy that save kept for this very file is removed; anything else the mark
    // named is left alone.
    if (!copy) return Settled{true, {}, noCopy + "; only the mark was removed"};
    return Settled{true, {}, copy->remove()};
}

std::optional<FileFacts> boundEarlierContent(const std::string& path) {
    std::string error;
    const std::optional<MarkedModel> model = openMarkedModel(path, GENERIC_READ, error);
    if (!model) return std::nullopt;
    const std::optional<EarlierCopy> copy =
        openEarlierCopy(model->mark, model->stamp.identity, error);
    if (!copy) return std::nullopt;
    return regularFileFacts(narrow(copy->path));
}

}  // namespace meshfold::platform
