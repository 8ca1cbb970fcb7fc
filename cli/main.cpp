#include <iostream>
#include <string>
#include <vector>

#include "platform/qt_clock.h"
#include "cli/run.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    meshfold::platform::QtClock clock;
    return meshfold::cli::run(arguments, clock, std::cout, std::cerr);
}
