#pragma once

#include <string>

namespace meshfold::platform {

// The text of the current errno, such as "Permission denied".
std::string errnoText();
// The text of an errno value.
std::string errnoText(int code);

}  // namespace meshfold::platform
