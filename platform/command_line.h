#pragma once

#include <string>
#include <vector>

namespace meshfold::platform {

// The program's arguments after its own name, as UTF-8. On Windows they come from the wide
// command line, which keeps names that the system's code page cannot spell (such as 船.obj).
std::vector<std::string> commandLineArguments(int argc, char** argv);

// Puts standard input and output in binary mode where the system has a text mode, so that the
// bytes of a model pass through exactly (no CR LF doubling, no stop at ^Z).
void useBinaryStandardStreams();

}  // namespace meshfold::platform
