#pragma once

#include <string>

namespace meshfold::fault {

// A small tmpfs mounted on a folder for one test, so the disk can be made to fill; unmounted at
// the end. Where mounting is refused (no privilege, a container), mounted() is false.
class TmpfsMount {
public:
    TmpfsMount(std::string folder, const std::string& options);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& error() const { return error_; }
    // Changes the options of the mounted tmpfs, such as its size.
    bool remount(const std::string& options);

private:
    std::string folder_;
    bool mounted_ = false;
    std::string error_;
};

}  // namespace meshfold::fault
