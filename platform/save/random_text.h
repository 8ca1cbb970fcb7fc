// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace meshfold::platform {

// `count` letters and digits from the system's random source, for names no one can guess.
// Nothing when the system gives no random bytes.
std::optional<std::string> randomLetters(std::size_t count);

// 128 random bits as 32 hexadecimal digits: what ties a save's files to one another.
std::optional<std::string> randomToken();

// `size` bytes from the system's random source; false when it gives none. (One per platform.)
bool fillRandom(unsigned char* bytes, std::size_t size);

}  // namespace meshfold::platform
