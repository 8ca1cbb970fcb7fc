// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "platform/save/save_marker.h"
#include "platform/save/terminating_signals.h"
#include "platform/unique_fd.h"

namespace meshfold::platform {

// A file made for one save in a folder held open, which no other user can take, block or
// redirect. It has no name while it is written (O_TMPFILE) and gets a random one only for the
// step that needs it; where the file system makes no unnamed files, it has a random name from
// the start, made with O_EXCL, that a terminating signal removes. Dropped, a name it was given
// is removed, if that name still holds this file.
class ScratchFile {
public:
    ScratchFile() = default;
    // Makes one in `folder` (not owned), with the permissions `mode` asks for; its name, when it
    // gets one, is `prefix` and random letters. Invalid with errno set when the folder refuses.
    static ScratchFile make(int folder, const std::string& prefix, mode_t mode);
    ScratchFile(ScratchFile&&) noexcept = default;
    ScratchFile& operator=(ScratchFile&& other) noexcept;
    ~ScratchFile();

    bool valid() const { return fd_.valid(); }
    int fd() const { return fd_.get(); }
    int folder() const { return folder_; }
    const std::string& name() const { return name_; }

    // Binds it to its model (see kBindingAttribute), before it has a name where it has none
    // yet; false with errno.
    bool bind(const Binding& binding);
    // Gives it a name of its own in its folder, when it has none yet; false with errno.
    bool giveName();
    // Renames it over `target` in its folder, if its name still holds it; false with errno.
    bool renameOver(const std::string& target);
    // Removes its name, if that name still holds it; false with errno when that failed.
    bool removeName();
    // Keeps its name when dropped: the file stays where it is, for a person to find.
    void keepName();

private:
    void markInUse();

    int folder_ = -1;
    std::string prefix_;
    UniqueFd fd_;
    std::string name_;
    std::unique_ptr<RemovedOnSignal> removedOnSignal_;
};

}  // namespace meshfold::platform
