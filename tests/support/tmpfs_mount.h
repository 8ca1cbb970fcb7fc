// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace meshfold::testing {

// A tmpfs mounted on a folder for the life of the object and unmounted at the end: a small one
// fills up, a read-only remount refuses every write even to root. Its top folder is open to
// every user, as the tests that run as another user need. Where mounting is refused (not root,
// a container), mounted() is false and the test should skip with error().
class TmpfsMount {
public:
    TmpfsMount(std::string folder, std::string options);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& error() const { return error_; }
    // Changes the options of the mounted tmpfs, such as its size.
    bool remount(const std::string& options);
    bool remountReadOnly();

private:
    bool remountWith(unsigned long flags, const std::string& options, const char* what);

    std::string folder_;
    std::string options_;
    bool mounted_ = false;
    std::string error_;
};

}  // namespace meshfold::testing
