#pragma once

#include <functional>
#include <string>
#include <vector>

namespace meshfold::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
// The names in a folder, sorted, hidden ones included.
std::vector<std::string> namesIn(const std::string& folder);
unsigned permissionsOf(const std::string& path);

// A tmpfs mounted on a folder for the life of the object; mounted() is false where the system
// refuses (not root, no mount permission), and the test should then skip.
class TmpfsMount {
public:
    TmpfsMount(const std::string& folder, const std::string& options);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return mounted_; }
    bool remountReadOnly();
    const std::string& error() const { return error_; }

private:
    std::string folder_;
    std::string options_;
    bool mounted_ = false;
    std::string error_;
};

// Runs `work` in a child process, as the user nobody when this process is root (so file
// permissions apply), and gives its exit status; -1 when it did not finish within the time.
int runInChild(const std::function<int()>& work, bool unprivileged, int timeoutSeconds = 20);

bool isRoot();
constexpr unsigned kNobody = 65534;

}  // namespace meshfold::testing
