// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace meshfold::platform {

// The text of the current errno, such as "Permission denied".
std::string errnoText();
// The text of an errno value.
std::string errnoText(int code);
// Adds `sentence` to a message, after "; " when the message already says something.
void appendSentence(std::string& text, const std::string& sentence);

}  // namespace meshfold::platform
