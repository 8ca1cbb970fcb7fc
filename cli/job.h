#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/file_system.h"

namespace meshfold::cli {

// One FILE of the command line and where its condensed form goes.
struct Job {
    // Discard: the output goes to the null device, and nothing is saved.
    enum class Destination { InPlace, File, StandardOutput, Nowhere, Discard };
    // Condense, or settle a save of the file that was stopped halfway.
    enum class Action { Condense, Restore, KeepAsItIs };

    std::string input;  // a path, or "-" for standard input
    Destination destination = Destination::InPlace;
    std::string outputPath;  // the file replaced: the input itself in place, or -o PATH
    bool keepComments = false;
    bool foldObjects = false;
    bool backup = false;
    Action action = Action::Condense;
};

// Carries out one job. A dry run (Destination::Nowhere) prints the file's summary listing on
// `out`. False with `error` set (naming the file and the reason) when the job failed; a file
// that was to be replaced is then as it was, unless the error says otherwise. `notes` gets
// what the user must hear of even on success (each naming the file): an attribute the new
// file could not keep.
bool runJob(const Job& job, FileSystem& files, Clock& clock, std::ostream& out,
            std::vector<std::string>& notes, std::string& error);

// The reason a write to standard output failed, from the error the failed write left.
std::string standardOutputFailure();

}  // namespace meshfold::cli
