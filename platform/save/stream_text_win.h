// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/save/save_system.h"

namespace meshfold::platform {

// The text a save keeps in a named stream (the mark, the binding), read and written whole.

// The text of an open stream from its start: at most one byte more than any this program
// writes, so a longer one reads as no text of this program's. Nothing when it cannot be read.
std::optional<std::string> textOf(HANDLE stream);
// The tag the stream `path` holds: nothing when it is missing or empty (a save empties a
// mark it cannot remove, and an empty one counts as none); a lone NUL, which is no text of
// this program's but still a tag, while another program writes it or when it cannot be read.
std::optional<std::string> tagIn(const std::wstring& stream);
// Writes `text` over an open stream from its start, cut to its size, and flushes it.
SysError writeText(HANDLE stream, const std::string& text);
// The same for the stream `path`, made where it is missing, and held unshared while written
// so that a reader never takes half a text for a tag.
SysError writeStream(const std::wstring& stream, const std::string& text);
// Removes the stream `path`; one that cannot be removed is emptied instead. Nothing when it
// is gone or empty.
SysError removeStream(const std::wstring& stream);

}  // namespace meshfold::platform
