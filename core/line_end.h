// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace meshfold {

// The first CR or LF in [begin, end), or end when there is none.
const char* findLineEnd(const char* begin, const char* end);

}  // namespace meshfold
