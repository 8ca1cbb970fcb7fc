#pragma once

#include <string>
#include <vector>

namespace meshfold::platform {

// The program's arguments after its own name, as UTF-8. On Windows they come from the wide
// command line, which keeps names that the system's code page cannot spell (such as 船.obj).
std::vector<std::string> commandLineArguments(int argc, char** argv);

}  // namespace meshfold::platform
