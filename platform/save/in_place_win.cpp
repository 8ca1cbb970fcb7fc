// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/in_place_win.h"

#include <optional>

#include "platform/error_text.h"
#include "platform/save/console_stops.h"
#include "platform/save/random_text.h"
#include "platform/save/save_base_win.h"
#include "platform/save/stopped_save_win.h"
#include "platform/save/stream_mark_win.h"

namespace meshfold::platform {

namespace {

class WinInPlaceFile final : public WinSaveBase {
public:
    WinInPlaceFile(SaveSetup setup, Binding binding)
        : WinSaveBase(std::move(setup)), binding_(std::move(binding)), expected_(s_.original) {}
    WinInPlaceFile(const WinInPlaceFile&) = delete;
    WinInPlaceFile& operator=(const WinInPlaceFile&) = delete;
    ~WinInPlaceFile() override { letGo(); }

    bool commit() override {
        flushBuffer();
        if (error_.empty() && !::FlushFileBuffers(s_.content.file.get())) error_ = lastErrorText();
        if (!error_.empty()) return failed(SaveOutcome::Io);
        if (!stillTheFileRead()) {
            error_ = kChangedWhileRead;
            return failed(SaveOutcome::ChangedWhileRead);
        }
        if (!claimRoom() || !keepEarlierContent()) return failed(SaveOutcome::Io);
        OlderBackup older;
        if (!nameTheBackup(s_.target, s_.attributes, s_.backup, older, error_)) {
            unmark();
            return failed(SaveOutcome::Io);
        }
        if (!overwrite()) {
            s_.backup.remove();
            older.putBack();
            return failed(SaveOutcome::Io);
        }
        s_.backup.keep();
        older.drop();
        settle();
        letGo();
        // Taken once the mark's stream is gone (a stream's change moves the file's times), so
        // the next save of the same window is held to the file as this save leaves it.
        if (const UniqueHandle saved = openExisting(s_.target, FILE_READ_ATTRIBUTES))
            saved_ = stampOf(saved.get());
        outcome_ = SaveOutcome::Saved;
        held_.reset();
        return true;
    }

    SaveMethod method() const override { return SaveMethod::GuardedInPlace; }

private:
    bool failed(SaveOutcome outcome) {
        if (outcome_ == SaveOutcome::Saved) outcome_ = outcome;
        held_.reset();
        return false;
    }

    // The file held is the one read, unchanged since (a stream written or room claimed by this
    // save moves its times: the stamp is taken again after each).
    bool stillTheFileRead() const {
        const auto now = stampOf(s_.model.get());
        return now && expected_ && *now == *expected_;
    }

    // The file is let go, and a mark emptied by this save removed with its stream.
    void letGo() {
        mark_.leave();
        s_.model.reset();
        HeldMark::removeEmpty(s_.target);
    }

    // A larger content's room claimed first, so a full disk is met while the file is whole.
    bool claimRoom() {
        if (written_ <= s_.original->size) return true;
        FILE_ALLOCATION_INFO room{};
        room.AllocationSize.QuadPart = static_cast<LONGLONG>(written_);
        if (!::SetFileInformationByHandle(s_.model.get(), FileAllocationInfo, &room, sizeof room)) {
            const DWORD why = ::GetLastError();
            if (why == ERROR_DISK_FULL || why == ERROR_HANDLE_DISK_FULL) {
                error_ = windowsErrorText(why);
                return false;
            }
        }
        expected_ = stampOf(s_.model.get());
        return true;
    }

    // A flushed copy of the file as it is, bound to it before it is kept, and the file marked
    // with it: from here until the mark is cleared, whoever reads the file is told.
    bool keepEarlierContent() {
        sweepLeftovers(binding_.model, {});
        const std::wstring folder = stateFolder(true);
        const std::string cannot = "cannot keep a copy of its earlier content: ";
        if (folder.empty()) {
            error_ = cannot + "there is no folder of this user's to keep it in";
            return false;
        }
        copy_.file = createScratch(folder, L"earlier-", copy_.path);
        copy_.size = s_.original->size;
        const bool copied =
            copy_.file && rewind(s_.model.get()) && copyAll(s_.model.get(), copy_.file.get()) &&
            setBinding(copy_.path, binding_) && ::FlushFileBuffers(copy_.file.get());
        // Shown with the time its content was last written, not the time of this save (set after
        // the binding, whose write would move it).
        if (copied) giveLastWriteTime(s_.model.get(), copy_.file.get());
        // From the copy's keeping on, each step runs to its end: Ctrl+C or a closed console
        // waits for the last (a stop before it ends the save with nothing changed).
        if (copied) held_.emplace();
        const bool made = copied && setDeleteOnClose(copy_.file.get(), false);
        if (!made) {
            error_ = cannot + lastErrorText();
            dropCopy();
            return false;
        }
        // Written to by something else during the copy, the copy is no earlier content.
        if (!stillTheFileRead()) {
            error_ = kChangedWhileRead;
            outcome_ = SaveOutcome::ChangedWhileRead;
            dropCopy();
            return false;
        }
        const SaveMark mark{KeptIn::StateFolder, narrow(nameOf(copy_.path)), binding_.token,
                            copy_.size, narrow(folder)};
        mark_ = HeldMark::set(s_.target, mark);
        if (!mark_.valid()) {
            error_ = "cannot mark the file while it is written: " + lastErrorText();
            dropCopy();
            return false;
        }
        expected_ = stampOf(s_.model.get());
        return true;
    }

    void dropCopy() {
        if (copy_.file) setDeleteOnClose(copy_.file.get(), true);
        clearBinding(copy_.path);
        copy_.file.reset();
    }

    // Nothing was written into the file after all: its mark goes before its copy does. A mark
    // that stays keeps its copy, and the message says where that is.
    void unmark() {
        if (mark_.clear()) {
            dropCopy();
            return;
        }
        appendSentence(error_, "its mark could not be removed either (" + lastErrorText() +
                                   "); the file is as it was, and its content is also kept in " +
                                   narrow(copy_.path));
        leftAsItWas_ = false;
        mark_.leave();
        copy_.file.reset();
    }

    bool overwrite() {
        if (overwriteWith(s_.content.file.get(), s_.model.get(), written_)) return true;
        error_ = lastErrorText() +
                 "; the file is unfinished, and its content from before this save is kept in " +
                 narrow(copy_.path);
        leftAsItWas_ = false;
        mark_.leave();
        copy_.file.reset();
        return false;
    }

    // The file is whole again: its mark goes, then its copy. A mark that cannot go keeps its
    // copy, bound, until it is settled.
    void settle() {
        if (!mark_.clear()) {
            appendSentence(notice_, "its mark of an unfinished save could not be removed (" +
                                        lastErrorText() + "); its earlier content is kept in " +
                                        narrow(copy_.path));
            mark_.leave();
            copy_.file.reset();
            return;
        }
        appendSentence(notice_, copy_.remove());
    }

    Binding binding_;
    std::optional<FileStamp> expected_;
    EarlierCopy copy_;
    HeldMark mark_;
    std::optional<HeldStops> held_;
};

}  // namespace

std::unique_ptr<AtomicFile> makeInPlaceSave(SaveSetup setup) {
    Binding binding{setup.original->identity, randomToken().value_or(std::string())};
    return std::make_unique<WinInPlaceFile>(std::move(setup), std::move(binding));
}

}  // namespace meshfold::platform
