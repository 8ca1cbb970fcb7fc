#include <iostream>
#include <string>
#include <vector>

#include "qt_clock.h"
#include "run.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    meshfold::platform::QtClock clock;
    return meshfold::cli::run(arguments, clock, std::cout, std::cerr);
}
