// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/save_ops.h"

#include "core/translation.h"
#include "platform/save/lock_wait.h"

namespace meshfold::platform {

namespace {

// Holds the longer operations built from single SaveSystem calls: copying a file block by block,
// stamping it, and waiting for a lock. They keep no state between calls, and the copy and the lock
// report success as an empty SysError.
constexpr std::size_t kCopyBlock = std::size_t{1} << 20;
// How often a wait for another program's hold looks again, and tells its LockWait.
constexpr int kLookAgainMs = 20;

}  // namespace

std::vector<char> copyBlock() { return std::vector<char>(kCopyBlock); }

SysError SaveSystem::copy(SysFile& from, SysFile& to, std::uint64_t size) {
    std::vector<char> block = copyBlock();
    return copyBytes(*this, from, to, size, block);
}

SysError copyBytes(SaveSystem& sys, SysFile& from, SysFile& to, std::uint64_t size,
                   std::vector<char>& block) {
    std::uint64_t at = 0;
    while (at < size) {
        // With a 1 MiB block, 2.5 MiB goes in reads of 1, 1 and 0.5 MiB. A short read is fine, as
        // the offset moves on by what was got.
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), size - at));
        SysError error;
        const std::size_t got = sys.read(from, at, block.data(), want, error);
        if (error) return error;
        if (got == 0)
            return {Fault::Io,
                    text::translated("Save", "the file became shorter while it was copied")};
        if (SysError wrote = sys.write(to, at, std::string_view(block.data(), got))) return wrote;
        at += got;
    }
    return {};
}

std::optional<FileStamp> stampWithSum(SaveSystem& sys, SysFile& file) {
    SysError error;
    const FileLook look = sys.look(file, error);
    if (error) return std::nullopt;
    FileStamp stamp = look.stamp;
    if (look.coarseTimes) {
        // Coarse times may miss a quick change, so a sum of the content backs them; when it cannot
        // be had there is no stamp at all rather than a weaker one.
        stamp.contentSum = sys.contentSum(file, stamp.size);
        if (!stamp.contentSum) return std::nullopt;
    }
    return stamp;
}

SysError lockWaiting(SaveSystem& sys, SysFile& file, bool exclusive, const std::string& name,
                     const LockWait& wait) {
    SysError locked = sys.tryLock(file, exclusive);
    // A lock that is free at once never calls wait. Where locking is unsupported the caller goes
    // on without a lock.
    if (locked.fault != Fault::Held)
        return locked.fault == Fault::Unsupported ? SysError{} : locked;
    const std::int64_t until =
        sys.steadyMs() +
        std::chrono::duration_cast<std::chrono::milliseconds>(kLockPatience).count();
    bool first = true;
    while (sys.steadyMs() < until) {
        // wait gets true for first only once. Its false ends the waiting with the same Held error
        // as patience running out.
        if (wait && !wait(name, first)) break;
        first = false;
        sys.pause(kLookAgainMs);
        locked = sys.tryLock(file, exclusive);
        if (locked.fault != Fault::Held) return locked;
    }
    return {Fault::Held, text::translated("Save", kStillHeld)};
}

}  // namespace meshfold::platform
