#include <iostream>
#include <string>
#include <vector>

#include "cli/run.h"
#include "platform/command_line.h"
#include "platform/qt_clock.h"
#include "platform/standard_streams.h"

int main(int argc, char** argv) {
    meshfold::platform::reportBrokenPipes();
    meshfold::platform::useBinaryStandardStreams();
    meshfold::platform::showUtf8OnConsoles();
    const std::vector<std::string> arguments = meshfold::platform::commandLineArguments(argc, argv);
    const std::vector<bool> expand = meshfold::platform::argumentsToExpand(argc, argv);
    meshfold::platform::QtClock clock;
    return meshfold::cli::run(arguments, clock, std::cout, std::cerr, expand);
}
