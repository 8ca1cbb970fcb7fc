#include <iostream>
#include <string>
#include <vector>

#include "cli/run.h"
#include "platform/file_byte_source.h"
#include "platform/qt_clock.h"

int main(int argc, char** argv) {
    meshfold::platform::reportBrokenPipes();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    meshfold::platform::QtClock clock;
    return meshfold::cli::run(arguments, clock, std::cout, std::cerr);
}
