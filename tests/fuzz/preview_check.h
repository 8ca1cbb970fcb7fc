// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "tests/fuzz/findings.h"
#include "tests/fuzz/memory_fakes.h"

namespace meshfold::fuzz {

// After a complete load: the preview's reading of the listings (the output and the summary's
// places) agrees with its reading of the source itself as read, and of the written text as
// written: the same vertices, faces, parts, triangles and part of every triangle.
void checkPreview(const FakeWindow& window, std::string_view source, Findings& findings);

}  // namespace meshfold::fuzz
