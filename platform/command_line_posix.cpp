#include "platform/command_line.h"

namespace meshfold::platform {

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace meshfold::platform
