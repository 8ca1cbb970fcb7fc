#include "core/undo/undo_store.h"

#include <algorithm>
#include <array>
#include <set>

namespace meshfold {

namespace {

constexpr std::size_t kBlock = std::size_t{1} << 20;

// Copies every byte of `source` into `kept` and closes it: shown where the source lies (a
// mapped file) when it can be, read in blocks otherwise. Why it failed, or empty.
std::string copyViews(ByteSource& source, LineWriter& kept, std::string_view first) {
    std::uint64_t offset = 0;
    for (std::string_view view = first; !view.empty();) {
        // A file cut short under the view reads as zeros: those are no copy of it.
        if (!source.viewsIntact()) {
            source.release(view);
            return source.error();
        }
        kept.writeBytes(view);
        offset += view.size();
        source.release(view);
        const std::optional<std::string_view> next = source.view(offset, kBlock);
        if (!next) return source.error();
        view = *next;
    }
    return {};
}

std::string copyBlocks(ByteSource& source, LineWriter& kept) {
    std::vector<char> block(kBlock);
    for (;;) {
        const std::ptrdiff_t got = source.read(block.data(), block.size());
        if (got < 0) return source.error();
        if (got == 0) return {};
        kept.writeBytes(std::string_view(block.data(), static_cast<std::size_t>(got)));
    }
}

std::string copyWhole(ByteSource& source, LineWriter& kept) {
    const std::optional<std::string_view> first = source.view(0, kBlock);
    std::string failure = first ? copyViews(source, kept, *first) : copyBlocks(source, kept);
    if (failure.empty() && source.changedSinceOpened()) failure = kChangedWhileRead;
    if (!kept.commit() && failure.empty()) failure = kept.error();
    return failure.empty() ? std::string() : "it cannot be copied: " + failure;
}

std::string megabytes(std::uint64_t bytes) {
    return std::to_string((bytes + (std::uint64_t{1} << 20) - 1) >> 20) + " MB";
}

}  // namespace

UndoStore::UndoStore(FileSystem& files, Limits limits, CopyOn copyOn)
    : files_(files), limits_(limits), copyOn_(copyOn) {}

UndoStore::~UndoStore() {
    finishAll();
    const std::lock_guard lock(mutex_);
    for (const Entry& entry : entries_) files_.removeKept(entry.kept.copy);
    if (!folder_.empty()) files_.removeKept(folder_);
}

std::uint64_t UndoStore::beginConversion() {
    const std::lock_guard lock(mutex_);
    // The new one takes the place of the oldest beyond the limit.
    dropConversionsBeyond(limits_.conversions > 0 ? limits_.conversions - 1 : 0);
    return nextConversion_++;
}

KeptCopy UndoStore::keepBefore(std::uint64_t conversion, const std::string& model) {
    KeptCopy result;
    std::string copy;
    {
        const std::lock_guard lock(mutex_);
        if (!folderAsked_) {
            folderAsked_ = true;
            folder_ = files_.keptFilesFolder();
        }
        if (folder_.empty()) {
            result.failure = "there is no folder to keep it in";
            return result;
        }
        result.id = nextId_++;
        copy = folder_ + std::string(files_.separator()) + "kept-" + std::to_string(result.id);
    }
    std::unique_ptr<Copying> copying = startCopy(model, copy, result);
    if (!copying) {
        files_.removeKept(copy);
        result.id = 0;
        return result;
    }
    Copying& running = *copying;
    const auto copyAll = [&running] {
        running.failure = copyWhole(*running.source, *running.kept);
        // The model is let go as soon as it is copied: nothing holds it while it is saved.
        running.source.reset();
    };
    if (copyOn_ == CopyOn::OwnThread)
        running.thread = std::thread(copyAll);
    else
        copyAll();
    const std::lock_guard lock(mutex_);
    Entry entry;
    entry.conversion = conversion;
    entry.id = result.id;
    entry.kept = KeptModel{model, copy, result.read->size, *result.read, FileStamp{}};
    entries_.push_back(std::move(entry));
    copying_.emplace(result.id, std::move(copying));
    return result;
}

std::unique_ptr<UndoStore::Copying> UndoStore::startCopy(const std::string& model,
                                                         const std::string& copy,
                                                         KeptCopy& result) {
    Opened<ByteSource> source = files_.openBytesForReading(model);
    if (!source.file || !source.stamp) {
        result.failure = source.file ? "it cannot be told apart from a later version"
                                     : "it cannot be read: " + source.error;
        return nullptr;
    }
    if (source.stamp->size > limits_.bytes) {
        result.failure = "it is larger than the " + megabytes(limits_.bytes) + " kept for undo";
        return nullptr;
    }
    {
        const std::lock_guard lock(mutex_);
        makeRoom(source.stamp->size);
    }
    Opened<LineWriter> kept = files_.openForKeeping(copy);
    if (!kept.file) {
        result.failure = kept.error;
        return nullptr;
    }
    result.read = source.stamp;
    auto copying = std::make_unique<Copying>();
    copying->source = std::move(source.file);
    copying->kept = std::move(kept.file);
    return copying;
}

bool UndoStore::finishCopy(KeptCopy& copy) {
    if (!copy.kept()) return false;
    std::unique_ptr<Copying> copying;
    {
        const std::lock_guard lock(mutex_);
        const auto found = copying_.find(copy.id);
        if (found == copying_.end()) return true;  // finished before
        copying = std::move(found->second);
        copying_.erase(found);
    }
    if (copying->thread.joinable()) copying->thread.join();
    if (copying->failure.empty()) return true;
    copy.failure = copying->failure;
    const std::lock_guard lock(mutex_);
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
    KeptCopy whole = copy;
    if (!finishCopy(whole)) return;
    const std::lock_guard lock(mutex_);
    const auto entry = std::ranges::find(entries_, copy.id, &Entry::id);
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
    KeptCopy whole = copy;
    if (!finishCopy(whole)) return;
    const std::lock_guard lock(mutex_);
    const auto entry = std::ranges::find(entries_, copy.id, &Entry::id);
    if (entry != entries_.end()) remove(entry);
}

std::uint64_t UndoStore::latest() const {
    const std::lock_guard lock(mutex_);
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
    std::vector<KeptModel> models;
    {
        const std::lock_guard lock(mutex_);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->settled && it->conversion == conversion) models.push_back(it->kept);
    }
    std::vector<Undone> undone;
    for (const KeptModel& kept : models) {
        PutBackResult result = putBack(kept, files_, yield);
        const std::lock_guard lock(mutex_);
        const auto entry =
            std::ranges::find(entries_, kept.copy, [](const Entry& e) { return e.kept.copy; });
        if (result.outcome != PutBackOutcome::Failed && entry != entries_.end()) remove(entry);
        if (result.outcome == PutBackOutcome::PutBack && result.nowStamp)
            carryOn(kept, *result.nowStamp);
        undone.push_back({kept.model, std::move(result)});
    }
    return undone;
}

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
        const std::uint64_t oldest = *conversions.begin();
        conversions.erase(conversions.begin());
        for (auto it = entries_.begin(); it != entries_.end();)
            if (it->conversion == oldest) {
                files_.removeKept(it->kept.copy);
                it = entries_.erase(it);
            } else {
                ++it;
            }
    }
}

void UndoStore::remove(std::vector<Entry>::iterator entry) {
    files_.removeKept(entry->kept.copy);
    entries_.erase(entry);
}

}  // namespace meshfold
