/*
 * Both forms go through strerror; the one without an argument reads errno when called.
 */
#include "platform/error_text.h"

#include <cerrno>
#include <cstring>

namespace meshfold::platform {

std::string errnoText(int code) { return std::strerror(code); }

std::string errnoText() { return errnoText(errno); }

}  // namespace meshfold::platform
