// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace meshfold::preview {

// Number readers for the preview, lenient the way OBJ readers are: they never fail, they stop
// at the first byte that cannot continue the number, and they leave `at` there.

// A decimal integer after optional blanks and a sign, as atoi reads it; 0 when there are no
// digits. Values beyond 64 bits saturate.
std::int64_t readInteger(std::string_view text, std::size_t& at);

// A decimal number with an optional fraction and exponent; 0 when there is none. Precise enough
// to draw with, not to write back. Never infinite or NaN.
float readCoordinate(std::string_view text, std::size_t& at);

}  // namespace meshfold::preview
