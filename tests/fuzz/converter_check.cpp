// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/converter_check.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/converter.h"
#include "tests/fuzz/condense_model.h"
#include "tests/fuzz/memory_fakes.h"
#include "tests/fuzz/preview_check.h"
#include "tests/fuzz/reader_check.h"
#include "tests/listing_lines.h"

namespace meshfold::fuzz {

namespace {

// Runs one fuzz input through the converter in memory and compares what it shows and writes with
// the plain model's answer. The load check comes first and leaves flags for a second click, a
// failure and an end-of-file mark, which the preview, write and reload checks rely on. They share
// one window, file system and clock, so each step starts from the listings and files the step
// before left. The run stops between steps once a disagreement is recorded, since later
// differences would only follow from it.
const std::string kFirstDate = "2026-12-22";
const std::string kFirstTime = "01:02:03";
// Differs from the first date and time, so a reload that kept the old date line would show up as a
// difference.
const std::string kSecondDate = "1999-01-31";
const std::string kSecondTime = "23:59:58";
const std::string kFolder = "/models";

std::string pathOf(const std::string& name) { return kFolder + "/" + name; }

// The last line gets its CR LF too: "a" and an empty line become "a\r\n\r\n", and no lines give no
// bytes.
std::string withCrLf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes.append(line).append("\r\n");
    return bytes;
}

// The loader, the write-back and their surroundings, all in memory.
struct Rig {
    MemoryFileSystem files;
    FixedClock clock{kFirstDate, kFirstTime, std::chrono::seconds(1)};
    FakeWindow window;
    // Built from references to the three members above, so it has to stay declared after them:
    // members are constructed in this order and destroyed in reverse.
    Converter converter{window, files, clock};
};

// Holds one run. Its callbacks capture this, so the object must stay in place while the window may
// still call them.
class ConverterCheck {
public:
    ConverterCheck(const RunOptions& options, std::string_view bytes, Findings& findings)
        : options_(options), findings_(findings) {
        first_ = std::string(bytes);
        // The second file is the first one's bytes reversed: different content from the same
        // input, but the same size, so a size limit treats both alike.
        second_ = std::string(bytes.rbegin(), bytes.rend());
        rig_.files.files[pathOf("a.obj")] = first_;
        rig_.files.files[pathOf("b.obj")] = second_;
        ReadSettings settings{options.blockSize,
                              {options.readChunk, std::nullopt, options.sizeHint}};
        rig_.files.readSettings[pathOf("b.obj")] = settings;
        // Set only after b.obj has its copy of the settings, so the read failure strikes a.obj
        // alone and a switch to b.obj can still load completely.
        settings.reads.failAt = options.failAt;
        rig_.files.readSettings[pathOf("a.obj")] = settings;
        rig_.window.dir = kFolder;
        rig_.window.entries = {"a.obj", "b.obj"};
        rig_.window.selected = 0;
        rig_.window.foldObjects = options.foldObjects;
        if (options.loadLimit) rig_.converter.setLoadLimit(*options.loadLimit);
        rig_.window.cleanFileScript = [this](std::size_t k) {
            return options_.tickedAt(k) ? options_.tickedValue : 0;
        };
    }

    // The preview is compared only after a complete load, but the write is tried after a failed
    // one too, to see it refused. The reload check needs a complete load, a steady "Clean File"
    // setting, and listings that no load queued during the write has replaced.
    void run() {
        const ModelListings loaded = checkLoad();
        if (!findings_.clean()) return;
        if (!failed_) checkPreview(rig_.window, switched_ ? second_ : first_, findings_);
        if (!findings_.clean()) return;
        checkWrite(loaded.output);
        if (!findings_.clean() || failed_ || options_.tickedVaries || loadQueuedByWrite_) return;
        checkReloadIsStable(loaded.output);
    }

private:
    // Works out from the options how the load must end, asks the model for the listings of that
    // ending, and returns them for the later checks. It also sets failed_ and mark_.
    ModelListings checkLoad() {
        if (options_.clickAnotherFileWhileLoading) {
            // Clicks b.obj in the middle of loading a.obj. The count of "Clean File" reads
            // restarts because the model numbers the new file's comments from the start. The flag
            // is set in here so that it stays false when the load never yields.
            rig_.window.onFirstYield = [this] {
                rig_.window.selected = 1;
                rig_.window.cleanFileReads = 0;
                switched_ = true;
                rig_.converter.load();
            };
        }
        rig_.converter.load();
        rig_.window.onFirstYield = nullptr;

        // A file over the limit is refused before a line is read, so before any yield.
        const bool refused =
            options_.loadLimit && options_.sizeHint && first_.size() > *options_.loadLimit;
        const std::string& source = switched_ ? second_ : first_;
        RunOptions read = options_;
        // b.obj has no read failure, so the copied options must not predict one for it.
        if (switched_) read.failAt.reset();
        // A refused file has no bytes judged, so the refusal takes precedence over anything its
        // text would show.
        const std::optional<TextProblem> problem =
            refused ? std::nullopt : expectedProblem(read, source);
        // A failure offset counts as a failed load wherever it lies, even at or past the end of
        // the bytes.
        failed_ = refused || problem || read.failAt.has_value();
        mark_ = !failed_ && endsWithMark(source);
        const std::vector<SourceLine> lines = splitLines(withoutMark(source));
        // These are views into first_ or second_, which must not change while the model reads
        // them.
        std::vector<std::string_view> handled = textsOf(lines);
        // Lines come in pieces, so a failed load shows the part of a line read before it.
        if (refused)
            handled.clear();
        else if (problem)
            handled = piecesBeforeStop(source, lines, refusingReadAt(read, source, *problem));
        else if (failed_)
            handled = piecesBeforeStop(
                source, lines,
                startUndecided(std::string_view(source).substr(0, *read.failAt)) ? 0
                                                                                 : *read.failAt);
        // The path comes from the current selection, so after a switch the model is told b.obj.
        // The completeness flag leaves out the end lines of a failed load.
        const ModelListings expected =
            condenseModel(handled, {selectedPath(), kFirstDate, kFirstTime,
                                    [this](std::size_t k) { return options_.tickedAt(k); },
                                    !failed_, options_.foldObjects});

        findings_.expectLines("output listing", linesOf(rig_.window.output), expected.output);
        findings_.expectLines("summary listing", linesOf(rig_.window.summary), expected.summary);
        checkIdle(failed_ ? 1u : 0u);
        findings_.expectTrue(rig_.window.writeEnabled == !failed_,
                             failed_ ? "Command1 is enabled after a failed load"
                                     : "Command1 is not enabled after the load");
        // A missing message is already recorded by checkIdle, which does not stop the function, so
        // the list may be empty here and back() needs the guard.
        if (failed_ && !rig_.window.errors.empty())
            findings_.expectTrue(
                rig_.window.errors.back().find(selectedPath()) != std::string::npos,
                "the message of a failed load does not name the file");
        if (problem && !rig_.window.errors.empty())
            findings_.expectTrue(
                rig_.window.errors.back().find(problem->message) != std::string::npos,
                "the message of a refused load does not say why: " + rig_.window.errors.back());
        for (const YieldSnapshot& seen : rig_.window.snapshots) {
            findings_.expectEqual("status text while loading", seen.status, "Reading File");
            findings_.expectTrue(!seen.writeEnabled, "Command1 is enabled during a load");
        }
        findings_.expectTrue(rig_.files.saveOpens == 0, "the loader opened a file for writing");
        findings_.expectTrue(rig_.files.files[pathOf("a.obj")] == first_ &&
                                 rig_.files.files[pathOf("b.obj")] == second_,
                             "the loader changed a file");
        return expected;
    }

    // Expects the file to hold the listing after a complete load, and to be untouched, with one
    // more message, after a failed one. The listings on screen must survive both.
    void checkWrite(const std::vector<std::string>& output) {
        const std::string path = selectedPath();
        const std::string before = rig_.files.files[path];
        std::vector<std::string> summary = linesOf(rig_.window.summary);
        // The write click adds two lines to the summary, the selected index and the path, such as
        // "0" and "/models/a.obj". They are expected even when the write is refused.
        summary.push_back(std::to_string(rig_.window.selected));
        summary.push_back(path);
        // Snapshots, messages and tick reads pile up over the whole run, so the counts before the
        // click mark where this write's share begins.
        const std::size_t yieldsBefore = rig_.window.snapshots.size();
        const std::size_t errorsBefore = rig_.window.errors.size();
        const std::size_t cleanFileReadsBefore = rig_.window.cleanFileReads;
        if (options_.clickFileWhileWriting && !failed_) {
            // The file written is larger than the one read: let the size limit pass it.
            rig_.converter.setLoadLimit(std::numeric_limits<std::uint64_t>::max());
            rig_.window.onFirstYield = [this] {
                // Set only when the write really yields. Without a yield no load was queued, and
                // the ordinary checks below apply.
                loadQueuedByWrite_ = true;
                rig_.converter.load();
            };
        }

        rig_.converter.write();
        rig_.window.onFirstYield = nullptr;
        if (loadQueuedByWrite_)
            return checkLoadAfterWrite(output, yieldsBefore, errorsBefore, cleanFileReadsBefore);

        findings_.expectLines("summary listing after the write-back", linesOf(rig_.window.summary),
                              summary);
        findings_.expectLines("output listing after the write-back", linesOf(rig_.window.output),
                              output);
        if (failed_) {
            findings_.expectTrue(rig_.files.saveOpens == 0,
                                 "a failed load's partial listing was opened for writing");
            findings_.expectEqual("the file after refusing to write", rig_.files.files[path],
                                  before);
        } else {
            findings_.expectEqual("the written file", rig_.files.files[path], fileOf(output));
        }
        checkIdle(errorsBefore + (failed_ ? 1u : 0u));
        for (std::size_t i = yieldsBefore; i < rig_.window.snapshots.size(); ++i) {
            findings_.expectEqual("status text while writing", rig_.window.snapshots[i].status,
                                  "Writing File");
            findings_.expectTrue(rig_.window.snapshots[i].writeEnabled == !failed_,
                                 "the write-back changed Command1");
        }
    }

    // A click on the file while the write-back runs waits for it: the file gets the listing as
    // it stood at the write's click, then the load reads the file just written.
    void checkLoadAfterWrite(const std::vector<std::string>& output, std::size_t yieldsBefore,
                             std::size_t errorsBefore, std::size_t cleanFileReadsBefore) {
        const std::string written = rig_.files.files[selectedPath()];
        findings_.expectEqual("the file written while a load waited", written, fileOf(output));
        const ModelListings expected =
            condenseModel(textsOf(splitLines(withoutMark(written))),
                          {selectedPath(), kFirstDate, kFirstTime,
                           [this, cleanFileReadsBefore](std::size_t k) {
                               // The read count was not reset for this load, so its ticks carry on
                               // where the first load's stopped: after 3 reads, its comment k uses
                               // setting 3 + k.
                               return options_.tickedAt(cleanFileReadsBefore + k);
                           },
                           true, options_.foldObjects});
        findings_.expectLines("output of the load that waited for the write-back",
                              linesOf(rig_.window.output), expected.output);
        findings_.expectLines("summary of the load that waited for the write-back",
                              linesOf(rig_.window.summary), expected.summary);
        // Only a steady setting makes the reload predictable from the old output alone. The clock
        // has not moved, so the first date is expected again.
        if (!options_.tickedVaries)
            findings_.expectLines("output of the load that waited, as a reload",
                                  linesOf(rig_.window.output),
                                  stableForm(output, kFirstDate, kFirstTime));
        checkIdle(errorsBefore);
        findings_.expectTrue(rig_.window.writeEnabled, "Command1 is not enabled after the load");
        bool loading = false;
        for (std::size_t i = yieldsBefore; i < rig_.window.snapshots.size(); ++i) {
            const YieldSnapshot& seen = rig_.window.snapshots[i];
            // Once loading has been seen it stays true, so a return to "Writing File" is caught as
            // well. Command1 must be enabled in the write's snapshots and disabled in the load's.
            loading = loading || seen.status == "Reading File";
            findings_.expectEqual("status text while a load waits for a write", seen.status,
                                  loading ? "Reading File" : "Writing File");
            findings_.expectTrue(seen.writeEnabled != loading,
                                 "Command1 is wrong while a load waits for a write");
        }
    }

    // Condensing is a fixed point apart from the header. Loading the written file again with
    // the same, steady "Clean File" setting gives the first output back with only this changed:
    //  - the first comment line (the old header's first line, or the end marker when the source
    //    had no comment) gives way to a fresh header block with the new date line;
    //  - ticked: the other old header lines and the old end marker are dropped, so an output
    //    that had a header comes back equal except for its date line;
    //  - unticked: every other line stays, the old header lines and end marker included;
    //  - a new end marker closes it.
    // Every line that is not a comment comes back unchanged, in place and in order. Ticked,
    // one more round changes nothing but the date line again.
    void checkReloadIsStable(const std::vector<std::string>& first) {
        // Answers the same for each comment, whatever its number, which the fixed point depends
        // on.
        rig_.window.cleanFileScript = [this](std::size_t) {
            return options_.ticked ? options_.tickedValue : 0;
        };
        const std::vector<std::string> second = reload(kSecondDate, kSecondTime);
        findings_.expectLines("output of the reload", second,
                              stableForm(first, kSecondDate, kSecondTime));
        if (!findings_.clean() || !options_.ticked) return;

        // Puts the second output on disk, because reload takes whatever file is there. It has to
        // come before the clock changes back, so that the third output's date line is new again.
        rig_.converter.write();
        const std::vector<std::string> third = reload(kFirstDate, kFirstTime);
        findings_.expectLines("output of a second ticked reload", third,
                              stableForm(second, kFirstDate, kFirstTime));
    }

    // Loads the file now on disk under the given date and checks the summary here. The output is
    // returned for the caller to compare with stableForm, a prediction made without condensing the
    // file again.
    std::vector<std::string> reload(const std::string& date, const std::string& time) {
        const std::string written = rig_.files.files[selectedPath()];
        rig_.files.readSettings[selectedPath()].reads.failAt.reset();
        rig_.clock.date = date;
        rig_.clock.time = time;
        rig_.window.cleanFileReads = 0;
        // The written file may have outgrown the run's limit through its header and end lines.
        rig_.converter.setLoadLimit(std::numeric_limits<std::uint64_t>::max());
        rig_.converter.load();

        const bool ticked = options_.ticked;
        const ModelListings model =
            condenseModel(textsOf(splitLines(withoutMark(written))),
                          {selectedPath(), date, time, [ticked](std::size_t) { return ticked; },
                           true, options_.foldObjects});
        findings_.expectLines("summary listing of the reload", linesOf(rig_.window.summary),
                              model.summary);
        // Zero is the total for the whole run: a reload is reached only when the load and the
        // write showed no message.
        checkIdle(0);
        return linesOf(rig_.window.output);
    }

    // The file the write-back makes of `output`: a ^Z that ended the source ends it too.
    std::string fileOf(const std::vector<std::string>& output) const {
        // The mark follows the last CR LF directly and gets no line ending of its own.
        return withCrLf(output) + (mark_ ? std::string(kEndOfFileMark) : std::string());
    }

    // Predicts a reload's output from the output before it. That must hold a line beginning with
    // "#", which a complete load guarantees through its end marker.
    std::vector<std::string> stableForm(const std::vector<std::string>& before,
                                        const std::string& date, const std::string& time) const {
        std::size_t first = 0;
        while (first < before.size() && (before[first].empty() || before[first][0] != '#')) ++first;
        const std::vector<std::string> header = headerBlock(date, time);
        std::vector<std::string> after(before.begin(), before.begin() + std::ptrdiff_t(first));
        after.insert(after.end(), header.begin(), header.end());
        // If the first comment is also the last line, it is the end marker and there is no old
        // header to skip.
        const bool hadHeader = first + 1 < before.size();
        if (!options_.ticked) {
            // Skips just the first comment line. With one line before a four-line header, one
            // after it and the end marker, 7 lines become 1 + 4 + 5 + 1 = 11.
            after.insert(after.end(), before.begin() + std::ptrdiff_t(first) + 1, before.end());
        } else if (hadHeader) {
            // Skips the four old header lines and leaves off the old end marker. In the same
            // 7-line listing only the line at index 5 is copied, and the result has 7 lines again.
            after.insert(after.end(), before.begin() + std::ptrdiff_t(first) + 4, before.end() - 1);
        }
        after.emplace_back(kModelEndMarker);
        return after;
    }

    // Expects the total number of messages since the start of the run, not the number added by the
    // last step.
    void checkIdle(std::size_t errors) {
        findings_.expectEqual("status text afterwards", rig_.window.status(), "Idle");
        findings_.expectTrue(!rig_.converter.busy(), "the converter is still busy afterwards");
        if (rig_.window.errors.size() < errors)
            findings_.fail("an expected error message was not shown");
        else if (rig_.window.errors.size() > errors)
            findings_.fail("unexpected message: " + rig_.window.errors.back());
    }

    // Follows the window's selection, so it names b.obj after a switch. The selection must be a
    // valid index into the entries.
    std::string selectedPath() const {
        return pathOf(rig_.window.entries[static_cast<std::size_t>(rig_.window.selected)]);
    }

    // Held by reference, like the findings, so the caller's objects must outlive the run.
    const RunOptions& options_;
    Findings& findings_;
    Rig rig_;
    std::string first_;
    std::string second_;
    // The second click happened, so b.obj is the file shown, written and reloaded from then on.
    bool switched_ = false;
    // Set by checkLoad and read by the later steps, so it has to be settled before them.
    bool failed_ = false;
    bool mark_ = false;  // the file of the last complete load ended with a ^Z
    // The listings now belong to the load that waited, so the first load's output no longer
    // describes them.
    bool loadQueuedByWrite_ = false;
};

}  // namespace

void checkConverter(const RunOptions& options, std::string_view bytes, Findings& findings) {
    // The temporary lives until run() returns, which keeps the callbacks that point into it valid.
    ConverterCheck(options, bytes, findings).run();
}

}  // namespace meshfold::fuzz
