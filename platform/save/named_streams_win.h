// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>

namespace meshfold::platform {

// The tags of a save on Windows are named streams of the files themselves (NTFS, ReFS): a
// stream goes with its file under every name it has (hard links included), and writing one
// takes the right to write the file. FAT and exFAT keep none.

// Whether the volume of the open `file` keeps named streams. (named_streams_win.cpp, alone in
// its file: the tests under wine, whose drives keep none, link a stand-in in its place.)
bool keepsNamedStreams(HANDLE file);

// The stream of a model that marks its save in place unfinished, and the one of every file a
// save makes that binds it to its model.
inline constexpr const wchar_t* kMarkStream = L"meshfold.unfinished-save";
inline constexpr const wchar_t* kBindingStream = L"meshfold.save-of";

inline std::wstring streamOf(const std::wstring& file, const wchar_t* stream) {
    return file + L":" + stream;
}

}  // namespace meshfold::platform
