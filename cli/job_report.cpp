// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/job_report.h"

#include "cli/options.h"

namespace meshfold::cli {

namespace {

// A file destination is replaced only on success, so a failure leaves it as it was; what went
// to standard output before a failure is already out.
std::string unchangedNote(const Job& job) {
    return job.destination == Job::Destination::StandardOutput
               ? std::string()
               : std::string("; nothing was changed");
}

std::string inputName(const Job& job) {
    return job.input == kStandardStream ? std::string("standard input") : job.input;
}

constexpr std::string_view kProcessName =
    ": names a standard stream or a file of a process, not a model; ";

std::string settleHint(const Job& job) {
    return "; run " + std::string(kProgramName) + " --restore " + job.input +
           " to put it back, or --keep-as-is " + job.input + " to keep the file as it is";
}

std::string saveFailure(const Job& job, const JobResult& result) {
    if (job.destination == Job::Destination::StandardOutput)
        return inputName(job) + ": " + result.reason;
    return job.outputPath + ": cannot save: " + result.reason +
           (result.leftAsItWas ? unchangedNote(job) : std::string());
}

std::string settleFailure(const Job& job, const JobResult& result) {
    const bool restoring = job.action == Job::Action::Restore;
    return job.input + (restoring ? ": cannot restore: " : ": cannot keep as it is: ") +
           result.reason + "; nothing was changed";
}

// How a note after a job that was done begins: what was done to which file.
std::string doneNote(const Job& job) {
    switch (job.action) {
        case Job::Action::Restore:
            return job.input + ": restored, but ";
        case Job::Action::KeepAsItIs:
            return job.input + ": kept as it is, but ";
        case Job::Action::Condense:
            break;
    }
    return job.outputPath + ": saved, but ";
}

}  // namespace

std::string failureMessage(const Job& job, const JobResult& result) {
    switch (result.outcome) {
        case JobOutcome::Done:
        case JobOutcome::Cancelled:
            break;
        case JobOutcome::InputIsProcessStream:
            return job.input + std::string(kProcessName) + "give standard input as -";
        case JobOutcome::OutputIsProcessStream:
            return job.outputPath + std::string(kProcessName) +
                   "write to standard output with -o -" + unchangedNote(job);
        case JobOutcome::Unfinished:
            return inputName(job) + ": " + result.reason + settleHint(job) + unchangedNote(job);
        case JobOutcome::CannotOpen:
            return inputName(job) + ": cannot read: " + result.reason;
        case JobOutcome::CannotStartSave:
            return job.outputPath + ": cannot save: " + result.reason + unchangedNote(job);
        case JobOutcome::ReadFailed:
            return inputName(job) + ": cannot read: " + result.reason + unchangedNote(job);
        case JobOutcome::NotText:
        case JobOutcome::ChangedWhileRead:
            return inputName(job) + ": " + result.reason + unchangedNote(job);
        case JobOutcome::SummaryNotWritten:
            return inputName(job) + ": " + result.reason;
        case JobOutcome::SaveFailed:
            return saveFailure(job, result);
        case JobOutcome::OutOfMemory:
            return inputName(job) + ": out of memory" + unchangedNote(job);
        case JobOutcome::SettleFailed:
            return settleFailure(job, result);
    }
    return inputName(job) + ": stopped" + unchangedNote(job);
}

bool runReported(const Job& job, FileSystem& files, Clock& clock, std::ostream& out,
                 std::vector<std::string>& notes, std::string& error) {
    const JobResult result = runJob(job, files, clock, out);
    if (!result.done()) {
        error = failureMessage(job, result);
        return false;
    }
    if (!result.notice.empty()) notes.push_back(doneNote(job) + result.notice);
    return true;
}

}  // namespace meshfold::cli
