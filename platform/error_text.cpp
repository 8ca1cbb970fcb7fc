// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/error_text.h"

#include <cerrno>
#include <cstring>

namespace meshfold::platform {

// Turns errno values into the C library's text and joins message parts.
std::string errnoText(int code) { return std::strerror(code); }

std::string errnoText() { return errnoText(errno); }

void appendSentence(std::string& text, const std::string& sentence) {
    // Returning first avoids a dangling separator: "a" plus "" stays "a".
    if (sentence.empty()) return;
    if (!text.empty()) text += "; ";
    text += sentence;
}

}  // namespace meshfold::platform
