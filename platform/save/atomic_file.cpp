/*
 * Runs saves by handing them to the save machine over a disk save system made anew for each call.
 * A save that begins keeps its system and its run together in one object, which passes writes, the
 * commit and the later questions straight to the run. The other functions need their system only
 * for the length of one call, and those that settle a stopped save turn the machine's result into
 * a Settled.
 */
#include "platform/save/atomic_file.h"

#include "platform/save/disk_save_system.h"
#include "platform/save/save_machine.h"

namespace meshfold::platform {

namespace {

// A save of the save machine over this system's own files, with the seam it runs on.
class MachineFile final : public AtomicFile {
public:
    MachineFile(std::unique_ptr<SaveSystem> system, std::unique_ptr<SaveRun> run)
        : system_(std::move(system)), run_(std::move(run)) {}
    // The run was begun on *system_, so it goes first, while that system still exists.
    ~MachineFile() override { run_.reset(); }

    void writeBytes(std::string_view bytes) override { run_->writeBytes(bytes); }
    void writeLine(std::string_view line) override { run_->writeLine(line); }
    void writeGathered(const std::string_view* pieces, std::size_t count) override {
        run_->writeGathered(pieces, count);
    }
    bool commit() override { return run_->commit(); }
    std::string error() const override { return run_->error(); }
    SaveOutcome outcome() const override { return run_->outcome(); }
    std::string notice() const override { return run_->notice(); }
    bool leftAsItWas() const override { return run_->leftAsItWas(); }
    std::optional<FileStamp> savedStamp() const override { return run_->savedStamp(); }
    SaveMethod method() const override { return run_->method(); }

private:
    std::unique_ptr<SaveSystem> system_;
    std::unique_ptr<SaveRun> run_;
};

// The message is passed on only for a failure, the notice either way. Whether the file was left as
// it was comes from result.left, not from ok(), so a failure can still report a changed file.
Settled settledBy(const SaveResult& result) {
    Settled settled{result.ok(), result.ok() ? std::string() : result.message, result.notice};
    settled.leftAsItWas = result.left == SaveLeft::Nothing;
    return settled;
}

}  // namespace

std::unique_ptr<AtomicFile> AtomicFile::create(const std::string& path,
                                               const ReplaceOptions& options, std::string& error,
                                               SaveOutcome& outcome) {
    auto system = makeDiskSaveSystem();
    SaveResult refused;
    auto run = beginSave(*system, SaveRequest{path, options, options.wait}, refused);
    // error and outcome are written only here; after a successful start they hold whatever the
    // caller put in them.
    if (!run) {
        error = refused.message;
        outcome = refused.outcome;
        return nullptr;
    }
    // Moving the pointer leaves the system object where it is, so what the run was begun on stays
    // valid.
    return std::make_unique<MachineFile>(std::move(system), std::move(run));
}

std::string describeSave(const std::string& path) {
    // The temporary system lives until the full expression ends, after the result has been made.
    return describeSave(*makeDiskSaveSystem(), path);
}

Settled restoreEarlierContent(const std::string& path, const LockWait& wait) {
    return settledBy(restoreEarlier(*makeDiskSaveSystem(), path, wait));
}

Settled keepAsItIs(const std::string& path, const LockWait& wait) {
    return settledBy(keepAsItIs(*makeDiskSaveSystem(), path, wait));
}

std::optional<FileFacts> boundEarlierContent(const std::string& path) {
    return boundEarlierContent(*makeDiskSaveSystem(), path);
}

}  // namespace meshfold::platform
