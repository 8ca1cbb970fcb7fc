#include <gtest/gtest.h>
#include <windows.h>
// shellapi.h needs the types of windows.h first.
#include <shellapi.h>

#include <string>
#include <vector>

#include "tests/windows/win_files.h"

namespace meshfold::testing {
namespace {

struct ProgramCase {
    const char* name;
    const char* path;  // the built program, as this machine's build gave it
    const wchar_t* description;
};

void PrintTo(const ProgramCase& row, std::ostream* out) { *out << row.name; }

std::wstring versionText(const std::vector<char>& block, const wchar_t* key) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + key;
    if (!::VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) return {};
    return std::wstring(static_cast<const wchar_t*>(value));
}

class ProgramResources : public ::testing::TestWithParam<ProgramCase> {};

// What Explorer shows of a program file: its icon and its version record.
TEST_P(ProgramResources, HoldTheIconAndTheVersionRecord) {
    const std::wstring path = widePath(GetParam().path);
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version record in " << GetParam().path;
    std::vector<char> block(size);
    ASSERT_TRUE(::GetFileVersionInfoW(path.c_str(), 0, size, block.data()));
    EXPECT_EQ(versionText(block, L"FileVersion"), L"1.00");
    EXPECT_EQ(versionText(block, L"ProductVersion"), L"1.00");
    EXPECT_EQ(versionText(block, L"FileDescription"), GetParam().description);
    EXPECT_EQ(versionText(block, L"OriginalFilename"),
              widePath(std::string(GetParam().name) + ".exe"));

    HICON large = nullptr;
    ASSERT_EQ(::ExtractIconExW(path.c_str(), 0, &large, nullptr, 1), 1u) << "no icon";
    ICONINFO info{};
    ASSERT_TRUE(::GetIconInfo(large, &info));
    BITMAP colour{};
    ::GetObjectW(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, 32);
    EXPECT_EQ(colour.bmHeight, 32);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    ::DestroyIcon(large);
}

INSTANTIATE_TEST_SUITE_P(Both, ProgramResources,
                         ::testing::Values(ProgramCase{"meshfold", MESHFOLD_EXE, L"Meshfold II"},
                                           ProgramCase{"meshfold-cli", MESHFOLD_CLI_EXE,
                                                       L"Meshfold II command-line tool"}),
                         [](const auto& row) {
                             std::string name = row.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace meshfold::testing
