// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace meshfold::fault {

// What the fault tests look for in a folder after a write-back, beside the helpers every
// suite shares (tests/support/real_files.h).

// The names the window's file list shows for the pattern "*.obj".
std::set<std::string> listedModels(const std::filesystem::path& folder);
// Whether `name` is one of the write-back's temporary files for `target`:
// "." + target + ".meshfold-" + six characters.
bool isTemporaryFor(const std::string& name, const std::string& target);
// Byte-for-byte equality that reports sizes and the first differing offset, not the bytes.
::testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected);

}  // namespace meshfold::fault
