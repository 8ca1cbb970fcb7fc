// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/file_system.h"
#include "core/undo/conversion_keeper.h"
#include "core/undo/put_back.h"

namespace meshfold {

// What a window keeps of the models it converts, so that each conversion can be undone while
// it runs: the content each conversion replaced, in the folder the file system keeps for the
// run, until the store goes (the window closes). A conversion is one Convert This File, or one
// Convert All run with all its models. Bounded: the latest `conversions` conversions and
// `bytes` bytes in all, the oldest dropped first.
//
// A large model is copied into a file of its own on a thread of its own while the conversion
// reads it; small models, which cost more to name a file for than to copy, are copied one
// after another into one file of their conversion.
class UndoStore final : public ConversionKeeper {
public:
    struct Limits {
        std::size_t conversions = 20;
        std::uint64_t bytes = std::uint64_t{2} << 30;
    };
    // Where the copies of large models are made: on a thread of their own, or in turn on the
    // caller's (for file systems that serve one thread only).
    enum class CopyOn { OwnThread, CallersThread };

    explicit UndoStore(FileSystem& files) : UndoStore(files, Limits{}) {}
    UndoStore(FileSystem& files, Limits limits, CopyOn copyOn = CopyOn::OwnThread);
    // Every copy kept is removed.
    ~UndoStore() override;
    UndoStore(const UndoStore&) = delete;
    UndoStore& operator=(const UndoStore&) = delete;

    // A conversion begins; its number, for keepBefore() and undo().
    std::uint64_t beginConversion() override;
    KeptCopy keepBefore(std::uint64_t conversion, const std::string& model) override;
    bool finishCopy(KeptCopy& copy) override;
    void saved(const KeptCopy& copy, const FileStamp& read, const FileStamp& saved) override;
    void notSaved(const KeptCopy& copy) override;

    // The latest conversion that has a model to put back; 0 when there is none.
    std::uint64_t latest() const;
    // The models of `conversion` that can be put back.
    std::size_t modelsOf(std::uint64_t conversion) const;

    struct Undone {
        std::string model;
        PutBackResult result;
    };
    // Puts back the earlier content of every model of `conversion`, the last converted first,
    // each through the safe save, held to the model as the conversion left it. A model put
    // back, or changed since (which is left as it is), is done with; one whose save failed
    // stays, to be tried again.
    std::vector<Undone> undo(std::uint64_t conversion, const std::function<void()>& yield = {});

private:
    struct Entry {
        std::uint64_t conversion = 0;
        std::uint64_t id = 0;
        bool settled = false;  // saved: it can be put back; until then the conversion runs
        KeptModel kept;
    };
    // The one file the small models of a conversion are copied into, one after another.
    struct Pack {
        std::string path;
        std::unique_ptr<LineWriter> writer;  // null once closed: nothing more goes in
        std::uint64_t size = 0;
        std::size_t models = 0;  // its entries still kept
    };
    // A large model's copy being made on a thread of its own, from the model as it was opened.
    struct Copying {
        std::unique_ptr<ByteSource> source;
        std::unique_ptr<LineWriter> kept;
        std::string failure;  // once the thread has ended: empty when the copy is whole
        std::thread thread;
    };

    std::string folder();       // under the lock
    std::string newCopyPath();  // under the lock
    bool keepSmall(std::uint64_t conversion, Opened<ByteSource>& source, KeptCopy& result,
                   Entry& entry);
    bool keepLarge(Opened<ByteSource>& source, KeptCopy& result, Entry& entry);
    void closePacksOf(std::uint64_t conversion);
    void finishAll();
    // Drops the oldest entries until `bytes` more fit, and never more conversions than allowed.
    void makeRoom(std::uint64_t bytes);
    void dropConversionsBeyond(std::size_t kept);
    void remove(std::vector<Entry>::iterator entry);
    void forget(const KeptModel& kept);
    // After a model was put back: an older conversion of it now holds it as it is.
    void carryOn(const KeptModel& putBack, const FileStamp& now);
    std::uint64_t heldBytes() const;

    FileSystem& files_;
    const Limits limits_;
    const CopyOn copyOn_;
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;                                 // oldest first
    std::map<std::uint64_t, std::unique_ptr<Copying>> copying_;  // by the entry's id
    std::map<std::uint64_t, Pack> packs_;                        // by the conversion
    std::string folder_;
    bool folderAsked_ = false;
    std::uint64_t nextConversion_ = 1;
    std::uint64_t nextId_ = 1;
};

}  // namespace meshfold
