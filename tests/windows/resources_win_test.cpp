// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <windows.h>
// shellapi.h needs the types of windows.h first.
#include <shellapi.h>

#include <string>
#include <vector>

#include "tests/windows/win_files.h"

namespace meshfold::testing {
namespace {

// Reads the version record, the icon and the manifest back out of two built executables and
// compares them with fixed expected values. Each test runs once per row of the table at the end,
// which pairs a program's name with its path and description. The version test asks the version
// and shell APIs, while the icon-size and manifest tests load the program as a data file, so none
// of its code runs, and copy what they need before the module is freed. The row's name also sets
// expectations: the original file name, and whether the DPI entries must be present.
struct ProgramCase {
    const char* name;
    const char* path;  // the built program, as this machine's build gave it
    const wchar_t* description;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ProgramCase; without it a failure would print the row as raw bytes.
void PrintTo(const ProgramCase& row, std::ostream* out) { *out << row.name; }

std::wstring versionText(const std::vector<char>& block, const wchar_t* key) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + key;
    // The value points into the block, so it is copied out as a null-terminated string. A key
    // missing from this one string table gives an empty text, which fails the caller's comparison.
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
    EXPECT_EQ(versionText(block, L"ProductName"), L"Meshfold II");
    EXPECT_EQ(versionText(block, L"OriginalFilename"),
              widePath(std::string(GetParam().name) + ".exe"));
    EXPECT_EQ(versionText(block, L"LegalCopyright"), L"Copyright (C) 2026 The Meshfold Project");

    HICON large = nullptr;
    // With no array for small icons and a limit of one, a return of 1 means the large icon was
    // extracted; its handle is then the caller's to destroy.
    ASSERT_EQ(::ExtractIconExW(path.c_str(), 0, &large, nullptr, 1), 1u) << "no icon";
    ICONINFO info{};
    // This creates copies of the colour and mask bitmaps, which destroying the icon does not free,
    // hence the separate deletes below.
    ASSERT_TRUE(::GetIconInfo(large, &info));
    BITMAP colour{};
    ::GetObjectW(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, 32);
    EXPECT_EQ(colour.bmHeight, 32);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    ::DestroyIcon(large);
}

// The sizes of the images in the program's icon, as its icon group lists them (0 is 256).
std::vector<int> iconSizesOf(const std::string& program) {
    const std::wstring path = widePath(program);
    HMODULE module = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) return {};
    std::vector<int> sizes;
    // The resource script's one icon, the one Explorer shows.
    HRSRC found = ::FindResourceW(module, L"IDI_ICON1", RT_GROUP_ICON);
    // A group that is not found skips the block and leaves the list empty, so the size comparison
    // fails instead of reading through null.
    if (HGLOBAL loaded = found != nullptr ? ::LoadResource(module, found) : nullptr) {
        const auto* bytes = static_cast<const unsigned char*>(::LockResource(loaded));
        // The image count is the third 16-bit little-endian field: bytes 5 and 0 give 5 | (0 << 8)
        // = 5.
        const int count = bytes[4] | (bytes[5] << 8);
        constexpr int kHeader = 6;
        // Entries in a resource are 14 bytes, not the 16 of an .ico file, since they end in a
        // 2-byte resource id instead of a 4-byte offset.
        constexpr int kEntry = 14;  // GRPICONDIRENTRY
        // An entry's first byte is its width, so the second image's is at 6 + 14 = 20.
        for (int i = 0; i < count; ++i) sizes.push_back(bytes[kHeader + i * kEntry]);
    }
    ::FreeLibrary(module);
    return sizes;
}

// Sharp at every size Windows shows: lists, the title bar, the taskbar, Explorer's views.
TEST_P(ProgramResources, HoldTheIconAtEverySizeWindowsShows) {
    // Vector equality also checks order and count, so adding, dropping or reordering an image
    // fails here.
    EXPECT_EQ(iconSizesOf(GetParam().path), (std::vector<int>{16, 24, 32, 48, 0}));
}

BOOL CALLBACK countName(HMODULE, LPCWSTR, LPWSTR, LONG_PTR count) {
    // The enumeration passes the caller's counter through as an integer. Returning TRUE keeps it
    // going; stopping at the first name would hide a second manifest.
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

// The manifest the system reads as it starts the program: the one RT_MANIFEST resource, number 1.
std::string manifestOf(const std::string& program, int& count) {
    const std::wstring path = widePath(program);
    HMODULE module = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) return {};
    count = 0;
    ::EnumResourceNamesW(module, RT_MANIFEST, countName, reinterpret_cast<LONG_PTR>(&count));
    std::string text;
    if (HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
        // Resource data carries no terminating null, so the text is taken by its size.
        const DWORD size = ::SizeofResource(module, found);
        if (HGLOBAL loaded = ::LoadResource(module, found))
            text.assign(static_cast<const char*>(::LockResource(loaded)), size);
    }
    ::FreeLibrary(module);
    return text;
}

TEST_P(ProgramResources, CarryTheManifest) {
    int count = -1;
    const std::string manifest = manifestOf(GetParam().path, count);
    ASSERT_FALSE(manifest.empty()) << "no manifest in " << GetParam().path;
    EXPECT_EQ(count, 1) << "the system reads one manifest; a second one would be ignored";
    // No file virtualisation: a save under Program Files is refused, not sent elsewhere.
    EXPECT_NE(manifest.find(R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)"),
              std::string::npos);
    // Windows 10 and 11.
    EXPECT_NE(manifest.find(R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)"),
              std::string::npos);
    EXPECT_NE(manifest.find(">true</longPathAware>"), std::string::npos);
    const bool window = std::string(GetParam().name) == "meshfold";
    // Comparing two truth values checks both directions: the entry must be in the window program
    // and absent from the command-line one.
    EXPECT_EQ(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>") != std::string::npos,
              window)
        << "per-monitor DPI awareness is for the window alone";
    EXPECT_EQ(manifest.find(">true/pm</dpiAware>") != std::string::npos, window);
}

INSTANTIATE_TEST_SUITE_P(Both, ProgramResources,
                         ::testing::Values(ProgramCase{"meshfold", MESHFOLD_EXE, L"Meshfold II"},
                                           ProgramCase{"meshfold-cli", MESHFOLD_CLI_EXE,
                                                       L"Meshfold II command-line tool"}),
                         [](const auto& row) {
                             std::string name = row.param.name;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "meshfold-cli" becomes "meshfold_cli".
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace meshfold::testing
