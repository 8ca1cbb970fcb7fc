// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/undo/undo_store.h"

#include <algorithm>
#include <set>

#include "core/undo/kept_copy.h"

namespace meshfold {

namespace {

// Below this a model is copied into its conversion's pack, at once: a file and a thread of
// its own would cost more than the copy.
constexpr std::uint64_t kOwnFileFrom = std::uint64_t{1} << 20;

// Rounded up, so that one byte reads as 1 MB and not as 0 MB; 2 GiB gives exactly 2048 MB.
std::string megabytes(std::uint64_t bytes) {
    return std::to_string((bytes + (std::uint64_t{1} << 20) - 1) >> 20) + " MB";
}

}  // namespace

UndoStore::UndoStore(FileSystem& files, Limits limits, CopyOn copyOn)
    : files_(files), limits_(limits), copyOn_(copyOn) {}

UndoStore::~UndoStore() {
    // The copying threads must end before their files are removed, and a std::thread destroyed
    // while joinable ends the program. finishAll() takes the lock itself, so it comes before the
    // lock here.
    finishAll();
    const std::lock_guard lock(mutex_);
    for (const Entry& entry : entries_) files_.removeKept(entry.kept.copy);
    for (auto& [conversion, pack] : packs_) {
        pack.writer.reset();
        files_.removeKept(pack.path);
    }
    if (!folder_.empty()) files_.removeKept(folder_);
}

std::uint64_t UndoStore::beginConversion() {
    const std::lock_guard lock(mutex_);
    // The new one takes the place of the oldest beyond the limit.
    dropConversionsBeyond(limits_.conversions > 0 ? limits_.conversions - 1 : 0);
    return nextConversion_++;
}

std::string UndoStore::folder() {
    // The flag, not an empty `folder_`, tells whether the folder was asked for: an empty answer is
    // remembered too, and later calls get it again.
    if (!folderAsked_) {
        folderAsked_ = true;
        folder_ = files_.keptFilesFolder();
    }
    return folder_;
}

// Relies on folder() having been called, as keepBefore() does first. The number comes from the
// same counter as the entries' ids, so a file's number need not be its entry's id.
std::string UndoStore::newCopyPath() {
    return folder_ + std::string(files_.separator()) + "kept-" + std::to_string(nextId_++);
}

// Checks that the model can be kept, then hands it to keepSmall() or keepLarge() by its size. The
// entry joins `entries_` and `result.id` is set only once that has worked, so each failure returns
// with id 0 and a reason.
KeptCopy UndoStore::keepBefore(std::uint64_t conversion, const std::string& model) {
    KeptCopy result;
    {
        const std::lock_guard lock(mutex_);
        if (folder().empty()) {
            result.failure = "there is no folder to keep it in";
            return result;
        }
    }
    Opened<ByteSource> source = files_.openBytesForReading(model);
    // The stamp is needed as much as the bytes: saved() compares it with what the conversion read.
    if (!source.file || !source.stamp) {
        result.failure = source.file ? "it cannot be told apart from a later version"
                                     : "it cannot be read: " + source.error;
        return result;
    }
    // Checked before makeRoom(), which would otherwise drop every settled entry for a model that
    // can never fit.
    if (source.stamp->size > limits_.bytes) {
        result.failure = "it is larger than the " + megabytes(limits_.bytes) + " kept for undo";
        return result;
    }
    Entry entry;
    entry.conversion = conversion;
    entry.kept.model = model;
    entry.kept.read = *source.stamp;
    result.read = source.stamp;
    // A model of exactly 1 MiB gets its own file; one byte less and it goes into the pack.
    const bool kept = source.stamp->size < kOwnFileFrom
                          ? keepSmall(conversion, source, result, entry)
                          : keepLarge(source, result, entry);
    if (!kept) return result;
    // Locked only now, since keepSmall() and keepLarge() lock the same non-recursive mutex
    // themselves.
    const std::lock_guard lock(mutex_);
    result.id = entry.id;
    entries_.push_back(std::move(entry));
    return result;
}

// Copied at once into the conversion's pack, under the lock: nothing closes the pack meanwhile.
bool UndoStore::keepSmall(std::uint64_t conversion, Opened<ByteSource>& source, KeptCopy& result,
                          Entry& entry) {
    const std::lock_guard lock(mutex_);
    makeRoom(source.stamp->size);
    // Taken after makeRoom(), which may erase this very pack along with its last model.
    Pack& pack = packs_[conversion];
    // A pack without a path is new. One with a path but no writer is closed, and is refused below.
    if (!pack.writer && pack.path.empty()) {
        pack.path = newCopyPath();
        Opened<LineWriter> opened = files_.openForKeeping(pack.path);
        if (!opened.file) {
            result.failure = opened.error;
            files_.removeKept(pack.path);
            packs_.erase(conversion);
            return false;
        }
        pack.writer = std::move(opened.file);
    }
    if (!pack.writer) {
        result.failure = "an earlier copy of this conversion failed";
        return false;
    }
    std::uint64_t copied = 0;
    const std::string failure = copyAllBytes(*source.file, *pack.writer, copied);
    // The length is compared as well: a copy that ended without error may still not have the size
    // the stamp gave.
    if (!failure.empty() || copied != source.stamp->size) {
        result.failure = "it cannot be copied: " +
                         (failure.empty() ? std::string("it changed while it was read") : failure);
        // What was written of it lies in the pack for good: nothing more can follow it.
        pack.writer.reset();
        // With no model in it the pack is dropped, and the next small model starts a new one.
        // Otherwise it stays, closed, for the models already in it. The empty model name tells
        // forget() that no counted model is leaving.
        if (pack.models == 0) forget(KeptModel{{}, pack.path, 0, 0, {}, {}});
        return false;
    }
    entry.id = nextId_++;
    entry.kept.copy = pack.path;
    // The pack's size before this model is where it begins: models of 300 and 500 bytes lie at 0
    // and 300, and the size becomes 800.
    entry.kept.offset = pack.size;
    entry.kept.bytes = copied;
    pack.size += copied;
    ++pack.models;
    return true;
}

bool UndoStore::keepLarge(Opened<ByteSource>& source, KeptCopy& result, Entry& entry) {
    std::string copy;
    {
        // Only the room, the path and the id need the lock; opening and copying go on without it.
        const std::lock_guard lock(mutex_);
        makeRoom(source.stamp->size);
        copy = newCopyPath();
        entry.id = nextId_++;
    }
    Opened<LineWriter> kept = files_.openForKeeping(copy);
    if (!kept.file) {
        result.failure = kept.error;
        files_.removeKept(copy);
        return false;
    }
    entry.kept.copy = copy;
    entry.kept.bytes = source.stamp->size;
    auto copying = std::make_unique<Copying>();
    copying->source = std::move(source.file);
    copying->kept = std::move(kept.file);
    // The thread refers to the object on the heap, which stays where it is when the unique_ptr
    // moves into `copying_`.
    Copying& running = *copying;
    const std::uint64_t expected = source.stamp->size;
    const auto copyAll = [&running, expected] {
        std::uint64_t copied = 0;
        // `failure` is written without the lock: finishCopy() reads it only after joining the
        // thread.
        running.failure = copyAllBytes(*running.source, *running.kept, copied);
        if (running.failure.empty() && copied != expected)
            running.failure = "it changed while it was read";
        // commit() is called even after a failed copy, but the first failure keeps its message.
        if (!running.kept->commit() && running.failure.empty())
            running.failure = running.kept->error();
        if (!running.failure.empty()) running.failure = "it cannot be copied: " + running.failure;
        // The model is let go as soon as it is copied: nothing holds it while it is saved.
        running.source.reset();
    };
    if (copyOn_ == CopyOn::OwnThread)
        running.thread = std::thread(copyAll);
    else
        copyAll();
    const std::lock_guard lock(mutex_);
    // In place before keepBefore() returns the id, so that finishCopy() finds the running copy by
    // it.
    copying_.emplace(entry.id, std::move(copying));
    return true;
}

bool UndoStore::finishCopy(KeptCopy& copy) {
    if (!copy.kept()) return false;
    std::unique_ptr<Copying> copying;
    {
        const std::lock_guard lock(mutex_);
        const auto found = copying_.find(copy.id);
        if (found == copying_.end()) return true;  // a small one, or finished before
        // Taken out of the map under the lock but joined outside it, so a long copy does not hold
        // up other users of the store.
        copying = std::move(found->second);
        copying_.erase(found);
    }
    if (copying->thread.joinable()) copying->thread.join();
    if (copying->failure.empty()) return true;
    copy.failure = copying->failure;
    const std::lock_guard lock(mutex_);
    // Searched for by id, since `entries_` may have changed while the thread was waited for.
    const auto entry = std::ranges::find(entries_, copy.id, &Entry::id);
    if (entry != entries_.end()) remove(entry);
    copy.id = 0;
    return false;
}

void UndoStore::finishAll() {
    std::map<std::uint64_t, std::unique_ptr<Copying>> copying;
    {
        const std::lock_guard lock(mutex_);
        copying.swap(copying_);
    }
    for (auto& [id, running] : copying)
        if (running->thread.joinable()) running->thread.join();
}

void UndoStore::saved(const KeptCopy& copy, const FileStamp& read, const FileStamp& saved) {
    // finishCopy() clears the id of a failed copy, so it works on a duplicate. Waiting here also
    // covers a caller that did not call it before.
    KeptCopy whole = copy;
    if (!finishCopy(whole)) return;
    const std::lock_guard lock(mutex_);
    const auto entry = std::ranges::find(entries_, copy.id, &Entry::id);
    // beginConversion() may have dropped the entry meanwhile, settled or not.
    if (entry == entries_.end()) return;
    // Content other than what the conversion read would put back a version it never replaced.
    if (!(entry->kept.read == read)) {
        remove(entry);
        return;
    }
    entry->kept.saved = saved;
    entry->settled = true;
}

void UndoStore::notSaved(const KeptCopy& copy) {
    // The thread is waited for even though its copy is unwanted: its file cannot be removed while
    // it is being written.
    KeptCopy whole = copy;
    if (!finishCopy(whole)) return;
    const std::lock_guard lock(mutex_);
    const auto entry = std::ranges::find(entries_, copy.id, &Entry::id);
    if (entry != entries_.end()) remove(entry);
}

std::uint64_t UndoStore::latest() const {
    const std::lock_guard lock(mutex_);
    // Searched from the newest entry back. Unsettled ones are passed over, so a conversion with
    // nothing saved yet does not hide an earlier one.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->settled) return it->conversion;
    return 0;
}

std::size_t UndoStore::modelsOf(std::uint64_t conversion) const {
    const std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::ranges::count_if(entries_, [&](const Entry& entry) {
        return entry.settled && entry.conversion == conversion;
    }));
}

std::vector<UndoStore::Undone> UndoStore::undo(std::uint64_t conversion,
                                               const std::function<void()>& yield) {
    // The models are copied out under the lock and put back without it, since writing them can
    // take long and `yield` runs the caller's code.
    std::vector<KeptModel> models;
    {
        const std::lock_guard lock(mutex_);
        // Read back, a pack takes no more: its conversion has ended.
        closePacksOf(conversion);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->settled && it->conversion == conversion) models.push_back(it->kept);
    }
    std::vector<Undone> undone;
    for (const KeptModel& kept : models) {
        PutBackResult result = putBack(kept, files_, yield);
        const std::lock_guard lock(mutex_);
        // Looked up again for each model: the entries may have moved or gone while the lock was
        // free.
        const auto entry = std::ranges::find_if(entries_, [&](const Entry& e) {
            return e.kept.copy == kept.copy && e.kept.offset == kept.offset;
        });
        // Any outcome but Failed is final, so only a failed save keeps its entry for another try.
        if (result.outcome != PutBackOutcome::Failed && entry != entries_.end()) remove(entry);
        if (result.outcome == PutBackOutcome::PutBack && result.nowStamp)
            carryOn(kept, *result.nowStamp);
        undone.push_back({kept.model, std::move(result)});
    }
    return undone;
}

void UndoStore::closePacksOf(std::uint64_t conversion) {
    const auto pack = packs_.find(conversion);
    if (pack != packs_.end() && pack->second.writer) {
        // Committed before putBack() opens the file to read. The path stays set, which makes
        // keepSmall() refuse further models for this conversion.
        pack->second.writer->commit();
        pack->second.writer.reset();
    }
}

// Say conversion 1 took a model from A to B, and 2 from B to C. Undoing 2 writes B again under a
// new stamp. Entry 1 still expects the old stamp of B, so it is given the new one; otherwise
// undoing 1 would report the model as changed.
void UndoStore::carryOn(const KeptModel& putBack, const FileStamp& now) {
    for (Entry& entry : entries_)
        if (entry.kept.model == putBack.model && entry.kept.saved == putBack.read)
            entry.kept.saved = now;
}

std::uint64_t UndoStore::heldBytes() const {
    std::uint64_t total = 0;
    for (const Entry& entry : entries_) total += entry.kept.bytes;
    return total;
}

// With a limit of 2 GiB and 0.75 GiB to come, settled entries go until at most 1.25 GiB is held.
// When only unsettled ones are left it stops, even if the new bytes do not fit. The caller holds
// the lock.
void UndoStore::makeRoom(std::uint64_t bytes) {
    while (!entries_.empty() && heldBytes() + bytes > limits_.bytes) {
        // A copy still being settled belongs to the model being converted: left alone.
        const auto oldest = std::ranges::find(entries_, true, &Entry::settled);
        if (oldest == entries_.end()) return;
        remove(oldest);
    }
}

void UndoStore::dropConversionsBeyond(std::size_t kept) {
    std::set<std::uint64_t> conversions;
    for (const Entry& entry : entries_) conversions.insert(entry.conversion);
    while (conversions.size() > kept) {
        // Numbers only rise, so the smallest is the oldest: of 3, 4 and 5 with two to keep, 3 goes
        // with all its entries.
        const std::uint64_t oldest = *conversions.begin();
        conversions.erase(conversions.begin());
        for (auto it = entries_.begin(); it != entries_.end();)
            if (it->conversion == oldest) {
                forget(it->kept);
                it = entries_.erase(it);
            } else {
                ++it;
            }
    }
}

void UndoStore::remove(std::vector<Entry>::iterator entry) {
    // Before the erase, which destroys the path that forget() needs.
    forget(entry->kept);
    entries_.erase(entry);
}

// A file of its own goes with its model; a pack with the last of its models.
void UndoStore::forget(const KeptModel& kept) {
    for (auto pack = packs_.begin(); pack != packs_.end(); ++pack) {
        if (pack->second.path != kept.copy) continue;
        // The count falls only for a named model; keepSmall() passes an empty name for a pack that
        // never held one.
        if (pack->second.models > 0 && !kept.model.empty()) --pack->second.models;
        if (pack->second.models > 0) return;
        // The writer lets go of the file before it is removed.
        pack->second.writer.reset();
        files_.removeKept(pack->second.path);
        packs_.erase(pack);
        return;
    }
    // No pack has this path, so the file belongs to this model alone.
    files_.removeKept(kept.copy);
}

}  // namespace meshfold
