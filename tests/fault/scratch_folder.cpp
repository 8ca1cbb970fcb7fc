/*
 * Gives the fault tests a folder of their own and the means to fill, inspect and compare what is
 * in it. The folder lives exactly as long as its ScratchFolder object, so a path taken from it is
 * dead once that object goes. Files are read and written in binary, which keeps line endings
 * intact for byte comparison. One listing reports every name, the other applies the platform's
 * reader and the "*.obj" pattern, and comparing the two shows which files stay hidden.
 */
#include "tests/fault/scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/file_patterns.h"
#include "platform/folder_reader.h"

namespace meshfold::fault {

ScratchFolder::ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/meshfold-fault-XXXXXX";
    // mkdtemp creates the folder and overwrites the six X's in place, so the pattern must be a
    // writable string, and only afterwards does it hold the real path.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string readWholeFile(const std::string& path) {
    // Opening at the end makes tellg() the file size. A file that cannot be opened reads as empty,
    // the same as an empty one.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Cuts the buffer to what was really read, should the file have shrunk since it was measured.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

void writeWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The flush brings out write errors that buffering would hide until the destructor, where they
    // would be lost.
    if (!out.flush()) throw std::runtime_error("could not write " + path);
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::set<std::string> listedModels(const std::filesystem::path& folder) {
    const auto entries = platform::readFileNames(QString::fromStdString(folder.string()));
    std::set<std::string> names;
    for (const QString& name : entries.names)
        if (platform::matchesWildcard("*.obj", name)) names.insert(name.toStdString());
    return names;
}

bool isTemporaryFor(const std::string& name, const std::string& target) {
    // For "model.obj" the prefix has 27 characters, so a match has 39; the last twelve may be
    // anything.
    const std::string prefix = "." + target + ".meshfold-saving-";
    return name.size() == prefix.size() + 12 && name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace meshfold::fault

namespace meshfold::fault {

::testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    std::size_t i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
    return ::testing::AssertionFailure() << actual.size() << " bytes, expected " << expected.size()
                                         << "; first difference at offset " << i;
}

}  // namespace meshfold::fault
