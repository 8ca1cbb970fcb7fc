// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/made_file_win.h"

#include "core/translation.h"
#include "platform/save/random_text.h"
#include "platform/save/win_faults.h"

namespace meshfold::platform {

namespace {

// Creates a scratch file under a random name and sets its removal on close before handing it out.
// A name already taken leads to a new draw, sixteen attempts in all; another failure returns an
// empty Scratch with `error` filled in.
constexpr std::size_t kRandomLetters = 12;
constexpr int kAttempts = 16;

}  // namespace

Scratch makeScratch(const WinFolder& folder, const std::string& prefix, SysError& error) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const auto letters = randomLetters(kRandomLetters);
        if (!letters) {
            error = {Fault::Other, text::translated("Save", "the system gives no random bytes")};
            return {};
        }
        Scratch made{{}, {}, prefix + *letters};
        made.path = folder.pathOf(made.name);
        // CREATE_NEW tests the name and takes it in one step, so an existing file is never opened.
        // DELETE access is what lets the handle set delete-on-close.
        made.handle = UniqueHandle(
            ::CreateFileW(made.path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                          FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr));
        if (!made.handle) {
            if (::GetLastError() == ERROR_FILE_EXISTS) continue;
            error = lastFault();
            return {};
        }
        if (!setDeleteOnClose(made.handle.get(), true)) {
            // The fault is read before the cleanup calls, which may replace the thread's last
            // error.
            error = lastFault();
            made.handle.reset();
            ::DeleteFileW(made.path.c_str());
            return {};
        }
        return made;
    }
    error = {Fault::Exists, text::translated("Save", "no free name for a file of the save")};
    return {};
}

}  // namespace meshfold::platform
