/*
 * Runs one job and puts its outcome into sentences in the user's language. runReported gets a
 * JobResult from runJob; one that is not done goes to failureMessage, which picks a wording by
 * outcome, while a done one with a notice goes to doneNote. Small helpers supply the pieces that
 * several messages share, such as the input's name and the closing remark that nothing was
 * changed. No state is kept between calls: a message is built from the job and its result alone.
 */
#include "cli/job_report.h"

#include "cli/options.h"
#include "core/translation.h"

namespace meshfold::cli {

namespace {

// The tool's words are looked up whole, in the user's language, with their values put in
// afterwards (core/translation.h).
using text::arg;
using text::translated;

// A file destination is replaced only on success, so a failure leaves it as it was; what went
// to standard output before a failure is already out.
std::string unchangedNote(const Job& job) {
    // The text brings its own "; ", so it can be added straight after a finished message, and the
    // empty string leaves no stray separator behind.
    return job.destination == Job::Destination::StandardOutput
               ? std::string()
               : translated("CommandLine", "; nothing was changed");
}

std::string inputName(const Job& job) {
    return job.input == kStandardStream ? translated("CommandLine", "standard input") : job.input;
}

std::string settleHint(const Job& job) {
    // %2 stands twice, so one value fills both commands: for a.obj the hint offers --restore a.obj
    // and --keep-as-is a.obj.
    return arg(translated("CommandLine",
                          "; run %1 --restore %2 to put it back, or --keep-as-is %2 to keep the "
                          "file as it is"),
               {kProgramName, job.input});
}

std::string saveFailure(const Job& job, const JobResult& result) {
    // Standard output has no file to name, so the message names the input instead. The unchanged
    // note would be empty for this destination anyway.
    if (job.destination == Job::Destination::StandardOutput)
        return inputName(job) + ": " + result.reason;
    return arg(translated("CommandLine", "%1: cannot save: %2"), {job.outputPath, result.reason}) +
           (result.leftAsItWas ? unchangedNote(job) : std::string());
}

std::string settleFailure(const Job& job, const JobResult& result) {
    const bool restoring = job.action == Job::Action::Restore;
    // "nothing was changed" only where nothing was: a failed restore may leave a half-written
    // model still marked.
    if (!result.leftAsItWas)
        return arg(restoring ? translated("CommandLine", "%1: cannot restore: %2")
                             : translated("CommandLine", "%1: cannot keep as it is: %2"),
                   {job.input, result.reason});
    // The remark is part of the sentence here, not added by unchangedNote, so it does not depend
    // on job.destination.
    return arg(restoring
                   ? translated("CommandLine", "%1: cannot restore: %2; nothing was changed")
                   : translated("CommandLine", "%1: cannot keep as it is: %2; nothing was changed"),
               {job.input, result.reason});
}

// A note after a job that was done: what was done to which file, and what the user should
// still hear of.
std::string doneNote(const Job& job, const std::string& notice) {
    // Settling names job.input, the file it acts on. A condense names job.outputPath, because with
    // -o PATH the file saved is not the one read.
    switch (job.action) {
        case Job::Action::Restore:
            return arg(translated("CommandLine", "%1: restored, but %2"), {job.input, notice});
        case Job::Action::KeepAsItIs:
            return arg(translated("CommandLine", "%1: kept as it is, but %2"), {job.input, notice});
        case Job::Action::Condense:
            break;
    }
    return arg(translated("CommandLine", "%1: saved, but %2"), {job.outputPath, notice});
}

}  // namespace

std::string failureMessage(const Job& job, const JobResult& result) {
    // There is no default label, so a compiler that checks switches over enums can point out an
    // outcome added later without a wording. Done and Cancelled break out to the general line at
    // the end.
    switch (result.outcome) {
        case JobOutcome::Done:
        case JobOutcome::Cancelled:
            break;
        case JobOutcome::InputIsProcessStream:
            return arg(translated("CommandLine",
                                  "%1: names a standard stream or a file of a process, not a "
                                  "model; give standard input as -"),
                       {job.input});
        case JobOutcome::OutputIsProcessStream:
            return arg(translated("CommandLine",
                                  "%1: names a standard stream or a file of a process, not a "
                                  "model; write to standard output with -o -"),
                       {job.outputPath}) +
                   unchangedNote(job);
        // The hint comes before the unchanged note, so the line reads: file, reason, the two
        // commands to choose from, then that nothing was changed.
        case JobOutcome::Unfinished:
            return inputName(job) + ": " + result.reason + settleHint(job) + unchangedNote(job);
        case JobOutcome::CannotOpen:
            return arg(translated("CommandLine", "%1: cannot read: %2"),
                       {inputName(job), result.reason});
        case JobOutcome::CannotStartSave:
            return arg(translated("CommandLine", "%1: cannot save: %2"),
                       {job.outputPath, result.reason}) +
                   unchangedNote(job);
        case JobOutcome::ReadFailed:
            return arg(translated("CommandLine", "%1: cannot read: %2"),
                       {inputName(job), result.reason}) +
                   unchangedNote(job);
        case JobOutcome::NotText:
        case JobOutcome::ChangedWhileRead:
            return inputName(job) + ": " + result.reason + unchangedNote(job);
        case JobOutcome::SummaryNotWritten:
            return inputName(job) + ": " + result.reason;
        case JobOutcome::SaveFailed:
            return saveFailure(job, result);
        case JobOutcome::OutOfMemory:
            return arg(translated("CommandLine", "%1: out of memory"), {inputName(job)}) +
                   unchangedNote(job);
        case JobOutcome::SettleFailed:
            return settleFailure(job, result);
    }
    // This is where a cancelled job ends up; it has no reason to quote, only the name of its
    // input.
    return arg(translated("CommandLine", "%1: stopped"), {inputName(job)}) + unchangedNote(job);
}

bool runReported(const Job& job, FileSystem& files, Clock& clock, std::ostream& out,
                 std::vector<std::string>& notes, std::string& error) {
    const JobResult result = runJob(job, files, clock, out);
    if (!result.done()) {
        error = failureMessage(job, result);
        return false;
    }
    // Notes are appended and never cleared here, so one vector can gather the remarks of several
    // jobs. On success `error` is left untouched.
    if (!result.notice.empty()) notes.push_back(doneNote(job, result.notice));
    return true;
}

}  // namespace meshfold::cli
