// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/byte_source.h"
#include "core/file_system.h"

namespace meshfold::platform {

// Opens a regular file for reading from its start. Folders, pipes and devices are refused
// before anything waits on them, so a name that is not a file cannot hang the caller. A file
// that carries the mark of a save stopped halfway is not opened either: `error` says so, and
// `unfinished` (when given) where its earlier content is.
std::unique_ptr<ByteSource> openFileByteSource(const std::string& path, std::string& error,
                                               std::optional<UnfinishedSave>* unfinished = nullptr);

// The same for showing a file as it is, marked or not: only for a person to look at (the two
// versions of a file whose save was stopped), never to condense or save from.
std::unique_ptr<ByteSource> openFileForViewing(const std::string& path, std::string& error);

std::unique_ptr<ByteSource> standardInputByteSource();

// Whether `path` leads, through any of its links, into the process file system (/proc, which
// /dev/stdin and /dev/fd/N lead into): such a name stands for whatever the process has open,
// so reading or replacing "the file" by it would reach another file than the one meant.
bool isProcessStreamPath(const std::string& path);

}  // namespace meshfold::platform
