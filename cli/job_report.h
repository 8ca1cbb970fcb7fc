// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/batch/job.h"
#include "core/clock.h"
#include "core/file_system.h"

namespace meshfold::cli {

using meshfold::Job;

// Carries out one job (meshfold::runJob) and puts what it did in the tool's words. False with
// `error` set (naming the file and the reason) when the job failed; a file that was to be
// replaced is then as it was, unless the error says otherwise. `notes` gets what the user
// must hear of even on success (each naming the file): an attribute the new file could not
// keep.
bool runReported(const Job& job, FileSystem& files, Clock& clock, std::ostream& out,
                 std::vector<std::string>& notes, std::string& error);

// The line that reports a failed job: the file it names and why.
std::string failureMessage(const Job& job, const JobResult& result);

}  // namespace meshfold::cli
