// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/save_machine.h"

#include "core/translation.h"
#include "platform/buffered_line_writer.h"
#include "platform/save/earlier_copy.h"
#include "platform/save/save_begin.h"
#include "platform/save/save_ops.h"
#include "platform/save/save_steps.h"

namespace meshfold::platform {

namespace {

// Runs the steps in order; on a failure, the undo of every step before it, last first, until
// one cannot be undone. Finishing steps are past the point of no return: their failures are
// told and the walk goes on.
bool walk(std::span<const Step> steps, Saving& s) {
    for (std::size_t at = 0; at < steps.size(); ++at) {
        const Step& step = steps[at];
        if (step.run(s) || step.finishing) continue;
        // With undoBlocked set by now, none of the earlier steps is undone, even one whose own
        // undo could run.
        if (s.undoBlocked) return false;
        // The failed step's own undo is not called: when step 3 fails, 2, 1 and 0 are undone, and
        // a failure of step 0 undoes nothing. The test comes before the decrement, so the body
        // never sees a wrapped unsigned index.
        for (std::size_t back = at; back-- > 0;)
            if (steps[back].undo != nullptr && !steps[back].undo(s)) return false;
        return false;
    }
    return true;
}

// The holds of the steps let go, and whatever the save made and named for a moment removed,
// unless the words say it stays.
void letGo(Saving& s) {
    if (s.locked && s.model) s.sys.unlock(*s.model);
    // Cleared at once, because a finished save comes through here twice: from finish() and again
    // from the destructor.
    s.locked = false;
    // The copy outlives the save while the model is still marked, since the mark names it, when
    // keepCopy is set, or when the result says CopyStays and no earlier copy was adopted. The
    // result has to be settled before letGo is called.
    const bool copyStays = s.result.left == SaveLeft::Marked || s.keepCopy ||
                           (s.result.left == SaveLeft::CopyStays && !s.adopted);
    for (MadeIn* made : {&s.content, &s.backup, &s.copy}) {
        if (made == &s.copy && copyStays) continue;
        // The name is removed only while it still leads to the file this save made; a file put
        // there since by someone else is left alone. The check needs the open file, so the handle
        // is dropped only afterwards.
        if (made->valid() && !made->made.name.empty() &&
            s.sys.names(*made->folder, made->made.name, *made->made.file))
            s.sys.remove(*made->folder, made->made.name);
        made->made = MadeFile{};
    }
    if (s.stopsHeld) s.sys.releaseStops();
    s.stopsHeld = false;
}

// The saved stamp taken again once the save has let go of its files, where the system moves a
// file's times as its last handle closes (Windows): the next save is held to the file as it
// is then.
void stampAsLeft(Saving& s) {
    s.model.reset();
    SysError error;
    const auto model = s.sys.open(s.folder(), s.place.name, OpenFor::Reading, error);
    if (model) s.result.saved = stampWithSum(s.sys, *model);
}

// Takes the new content into s.content while the caller writes, and leaves the model to the steps
// that finish() walks. The base hands buffered text on through writeBlock and writePieces; s_
// holds the state those share with the steps.
class MachineRun final : public BufferedLineWriter<MachineRun, SaveRun> {
public:
    explicit MachineRun(std::unique_ptr<Saving> saving) : s_(std::move(saving)) {}
    MachineRun(const MachineRun&) = delete;
    MachineRun& operator=(const MachineRun&) = delete;
    // Nothing buffered is flushed here: a run dropped without finish() only lets go of what it
    // holds.
    ~MachineRun() override { letGo(*s_); }

    SaveResult finish() override {
        flushBuffer();
        Saving& s = *s_;
        // After a failed write no step runs, so incomplete content never goes over the model;
        // wrote() has already recorded the failure. The flush above can be the write that fails,
        // so the flag is read after it.
        if (!s.writeError) walk(stepsFor(s.way), s);
        if (s.result.ok()) {
            // Nothing becomes WhollyNew on success, so leftAsItWas() is false after a save that
            // went through; a value set by a step is kept.
            s.result.left =
                s.result.left == SaveLeft::Nothing ? SaveLeft::WhollyNew : s.result.left;
        } else {
            s.sayWhatWasLeft();
        }
        letGo(s);
        if (s.result.ok() && s.sys.timesSettleAtClose()) stampAsLeft(s);
        result_ = s.result;
        return result_;
    }

    SaveMethod method() const override { return s_->way; }

private:
    friend BufferedLineWriter<MachineRun, SaveRun>;

    // Written data is sent to the disk in steps of this size while the rest is still being
    // made, so the final flush finds little left to do.
    static constexpr std::uint64_t kWriteBehind = std::uint64_t{8} << 20;

    void writeBlock(std::string_view bytes) {
        Saving& s = *s_;
        if (s.writeError) return;
        wrote(s.sys.write(*s.content.made.file, s.written, bytes), bytes.size());
    }

    void writePieces(const std::string_view* pieces, std::size_t count) {
        Saving& s = *s_;
        if (s.writeError) return;
        std::uint64_t size = 0;
        for (std::size_t i = 0; i < count; ++i) size += pieces[i].size();
        wrote(s.sys.writeGathered(*s.content.made.file, s.written, pieces, count), size);
    }

    // The first write that fails fails the save; nothing after it is written.
    void wrote(const SysError& error, std::uint64_t size) {
        Saving& s = *s_;
        if (error) {
            s.failIo(error);
            s.writeError = true;
            return;
        }
        // Moved on only after a success, so written is both the length so far and the offset of
        // the next write.
        s.written += size;
        startWriteBack();
    }

    void startWriteBack() {
        Saving& s = *s_;
        // With writes of 3 MiB nothing is started at 3 and 6 MiB; at 9 MiB the range from 0 to 9
        // is, and the next start comes at 18, the first write to reach 17. The difference cannot
        // go below zero, as startedToDisk_ only takes values written has had.
        if (s.written - startedToDisk_ < kWriteBehind) return;
        s.sys.startWriteBack(*s.content.made.file, startedToDisk_, s.written - startedToDisk_);
        startedToDisk_ = s.written;
    }

    std::unique_ptr<Saving> s_;
    std::uint64_t startedToDisk_ = 0;
};

std::unique_ptr<SaveRun> begin(SaveSystem& system, const SaveRequest& request,
                               std::optional<EarlierCopy> adopted, SaveResult& refused) {
    auto saving = std::make_unique<Saving>(system);
    saving->request = request;
    saving->adopted = std::move(adopted);
    // Whatever prepareSave made before it failed is let go here, as no MachineRun exists yet whose
    // destructor would do it.
    if (!prepareSave(*saving)) {
        letGo(*saving);
        refused = saving->result;
        return nullptr;
    }
    return std::make_unique<MachineRun>(std::move(saving));
}

SaveResult notSettled(SaveOutcome outcome, std::string why) {
    SaveResult result;
    result.outcome = outcome;
    result.message = std::move(why);
    return result;
}

}  // namespace

bool SaveRun::commit() { return finish().ok(); }
std::string SaveRun::error() const { return result_.ok() ? std::string() : result_.message; }
SaveOutcome SaveRun::outcome() const { return result_.outcome; }
std::string SaveRun::notice() const { return result_.notice; }
bool SaveRun::leftAsItWas() const { return result_.left == SaveLeft::Nothing; }
std::optional<FileStamp> SaveRun::savedStamp() const { return result_.saved; }

std::unique_ptr<SaveRun> beginSave(SaveSystem& system, const SaveRequest& request,
                                   SaveResult& refused) {
    return begin(system, request, std::nullopt, refused);
}

std::string describeSave(SaveSystem& system, const std::string& path) {
    return describePlan(system, path);
}

SaveResult restoreEarlier(SaveSystem& system, const std::string& path, const LockWait& wait) {
    SaveResult failure;
    std::optional<MarkedModel> marked = openMarked(system, path, wait, failure);
    if (!marked) return failure;
    std::string why;
    std::optional<EarlierCopy> earlier = findEarlierCopy(system, *marked, why);
    if (!earlier) return notSettled(SaveOutcome::Refused, why);
    SaveRequest request;
    request.path = marked->place.path();
    // The stamp of the model as it was found marked goes along, because the handle on it is given
    // up below, before the new save begins from the path.
    request.options.expected = marked->look.stamp;
    request.wait = wait;
    // Reference and size are taken before earlier is moved into the save. The run owns the file
    // from then on, so from is used only while run lives.
    SysFile& from = *earlier->file;
    const std::uint64_t size = earlier->size;
    marked.reset();
    auto run = begin(system, request, std::move(earlier), failure);
    if (!run) return failure;
    std::vector<char> block = copyBlock();
    for (std::uint64_t at = 0; at < size;) {
        SysError error;
        const std::size_t got = system.read(
            from, at, block.data(),
            static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), size - at)), error);
        // Returning here drops the run before its steps are walked, so the content read so far
        // never reaches the model.
        if (error || got == 0)
            return notSettled(
                SaveOutcome::Io,
                error ? error.text
                      : text::translated("Save",
                                         "its earlier content became shorter while it was read"));
        run->writeBytes(std::string_view(block.data(), got));
        at += got;
    }
    return run->finish();
}

SaveResult keepAsItIs(SaveSystem& system, const std::string& path, const LockWait& wait) {
    SaveResult failure;
    std::optional<MarkedModel> marked = openMarked(system, path, wait, failure);
    if (!marked) return failure;
    Saving s(system);
    s.request.path = path;
    s.request.wait = wait;
    s.me = system.me();
    std::string noCopy;
    // Has to come before place and file are moved out of marked. Finding no copy is no failure:
    // adopted stays empty, the steps still run, and noCopy keeps the reason for the notice.
    s.adopted = findEarlierCopy(system, *marked, noCopy);
    s.place = std::move(marked->place);
    s.found = marked->look;
    s.model = std::move(marked->file);
    walk(keepSteps(), s);
    letGo(s);
    if (!s.result.ok()) {
        s.sayWhatWasLeft();
        return s.result;
    }
    if (!s.adopted) {
        s.result.left = SaveLeft::MarkWithoutCopy;
        s.result.notice = noCopy + "; only the mark was removed";
    } else if (s.result.left == SaveLeft::Nothing) {
        s.result.left = SaveLeft::WhollyNew;
    }
    return s.result;
}

std::optional<FileFacts> boundEarlierContent(SaveSystem& system, const std::string& path) {
    SaveResult failure;
    const std::optional<MarkedModel> marked = openMarked(system, path, {}, failure);
    if (!marked) return std::nullopt;
    std::string why;
    const std::optional<EarlierCopy> earlier = findEarlierCopy(system, *marked, why);
    if (!earlier) return std::nullopt;
    return earlier->facts;
}

}  // namespace meshfold::platform
