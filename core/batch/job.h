// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/batch/standard_stream.h"
#include "core/clock.h"
#include "core/file_system.h"

namespace meshfold {

// One model file and where its condensed form goes: what meshfold-cli does for each FILE, and
// the window for each model of a folder.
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

// How a job ended. Each failure leaves a file that was to be replaced as it was, unless the
// result's leftAsItWas says otherwise.
enum class JobOutcome {
    Done,
    Cancelled,             // the watch asked to stop before the save began
    InputIsProcessStream,  // the input names a stream of the process, not a model
    OutputIsProcessStream,
    Unfinished,         // the input carries the mark of a save stopped halfway
    CannotOpen,         // the input could not be opened
    CannotStartSave,    // the output could not be opened for saving
    ReadFailed,         // the input could not be read to its end
    NotText,            // the input is not a text model
    ChangedWhileRead,   // something wrote to the input while it was read
    SummaryNotWritten,  // the dry run's summary could not go to its stream
    SaveFailed,         // the new content could not take the output's place
    OutOfMemory,
    SettleFailed,  // a restore or a keep-as-it-is did not happen
};

struct JobResult {
    JobOutcome outcome = JobOutcome::Done;
    // Why, in the words of the file system, the text check or the stream: empty when the
    // outcome says it all.
    std::string reason;
    // After SaveFailed: whether the output and its folder are exactly as they were.
    bool leftAsItWas = true;
    // After Done: what the new file could not keep of the old, for the user to hear of.
    std::string notice;
    // After Done: the output as the job read it (in place) and as its save left it, when the
    // file system tells; a later save can be held to the file as this job left it.
    std::optional<FileStamp> read;
    std::optional<FileStamp> saved;
    bool done() const { return outcome == JobOutcome::Done; }
};

// Follows a job from another thread: how far it has read, and whether it is to stop. Both are
// called on the job's own threads, so an implementation keeps them cheap and thread-safe.
class JobWatch {
public:
    virtual ~JobWatch() = default;
    // The bytes of the input read so far; grows through one job.
    virtual void progressed(std::uint64_t bytesRead) = 0;
    // True once the job is to stop: it stops at its next read and saves nothing, or, already
    // saving, finishes the save.
    virtual bool cancelled() const = 0;
    // The save is about to replace the file: whatever still reads the old one ends here.
    virtual void aboutToSave() {}
    // Told while the job's save waits for another program to release `name` (see LockWait);
    // false gives up. A job may run on a thread of its own: this tells nobody else.
    virtual bool lockWaiting(const std::string& name, bool first) {
        static_cast<void>(name);
        static_cast<void>(first);
        return !cancelled();
    }
};

// Carries out one job. A dry run (Destination::Nowhere) prints the file's summary listing on
// `out`. The output is saved through FileSystem::openForSaving, held to the file read when it
// replaces it in place, with the backup the job asks for.
JobResult runJob(const Job& job, FileSystem& files, Clock& clock, std::ostream& out,
                 JobWatch* watch = nullptr);

// The reason a write to standard output failed, from the error the failed write left.
std::string standardOutputFailure();

}  // namespace meshfold
