// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/save/save_plan.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/posix_util.h"
#include "platform/save/save_marker.h"

namespace meshfold::platform {

namespace {

// Chooses between renaming a new file over the old one, writing into the old one, and refusing the
// save. planSave looks at the folder first, then at what the name holds, then for a reason a
// rename would not do, and last at whether the file can carry a mark. File lookups go through the
// held folder's descriptor. Three small builders fill in the plans, and a non-empty refusal is
// what sets a refused one apart.
SavePlan refused(std::string why, bool readOnly = false) {
    SavePlan plan;
    plan.refusal = std::move(why);
    plan.readOnly = readOnly;
    return plan;
}

SavePlan replaced(std::string why) {
    SavePlan plan;
    plan.why = std::move(why);
    return plan;
}

SavePlan inPlace(std::string why, bool scratchBeside) {
    SavePlan plan;
    plan.method = SaveMethod::GuardedInPlace;
    plan.scratchBeside = scratchBeside;
    // planSave cuts this prefix off again at the first ": ", so the prefix may hold that pair only
    // at its end.
    plan.why = "in place, guarded: " + why;
    return plan;
}

// In a shared folder with the sticky bit, only the owner of a file (or of the folder) may
// rename another file over it.
bool stickyKeepsItFromUs(int folder, const struct stat& file) {
    struct stat info {};
    // A folder that cannot be looked at counts as not sticky, which leaves the plan a replace.
    if (::fstat(folder, &info) != 0 || (info.st_mode & S_ISVTX) == 0) return false;
    const uid_t us = ::geteuid();
    // For example, user 1001 is kept from a file of user 1000 in a sticky folder owned by user 0.
    return us != 0 && file.st_uid != us && info.st_uid != us;
}

// A save written into the file needs a mark on it while it is unfinished.
bool marksCanBeKept(int folder, const std::string& name) {
    UniqueFd file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // A file that cannot be opened for reading passes here, so this check alone does not refuse
    // it.
    return !file || keepsMarks(file.get());
}

std::string refusalOfWhatIsThere(int folder, const std::string& name, const struct stat& file) {
    if (S_ISDIR(file.st_mode)) return "it is a folder, not a file";
    if (!S_ISREG(file.st_mode)) return "it is not a regular file";
    // Refused even where the rename, or root's privilege, would let it through: a read-only
    // model is one its owner means to keep.
    if ((file.st_mode & S_IWUSR) == 0) return "the file is read-only; make it writable first";
    if (fileIsImmutable(folder, name))
        return "the file is marked immutable or append-only (chattr); make it writable first";
    if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        return errnoText();
    return {};
}

}  // namespace

SavePlan planSave(const HeldName& held, const std::optional<struct stat>& file) {
    const int folder = held.folder.get();
    const bool appendOnly = folderIsAppendOnly(folder);
    // Adding a name needs both write and search permission on the folder, judged by the effective
    // user.
    const bool takesFiles = ::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0 && !appendOnly;
    if (!file) {
        if (takesFiles) return replaced("created: a new file renamed into place");
        return refused(appendOnly ? "its folder lets no file be renamed into place (append-only)"
                                  : "its folder takes no new file",
                       true);
    }
    // The read-only flag is raised for a regular file only, not for a folder or a device at that
    // name.
    if (std::string why = refusalOfWhatIsThere(folder, held.name, *file); !why.empty())
        return refused(why, S_ISREG(file->st_mode));
    SavePlan plan;
    if (file->st_nlink > 1)
        plan = inPlace("the file has " + std::to_string(file->st_nlink) +
                           " names (hard links), which replacing it would split",
                       takesFiles);
    else if (!takesFiles)
        plan = inPlace("its folder takes no new file", false);
    else if (stickyKeepsItFromUs(folder, *file))
        plan = inPlace("its folder is shared (sticky) and lets only the file's owner replace it",
                       true);
    else
        return replaced("replaced: a new file written beside it and renamed over it");
    // Only in-place plans get here. The refusal reuses their reason without its prefix: "its
    // folder takes no new file, so it would be written in place, ...".
    if (!marksCanBeKept(folder, held.name))
        return refused(plan.why.substr(plan.why.find(": ") + 2) +
                       ", so it would be written in place, and its file system keeps no "
                       "extended attributes to mark such a save unfinished");
    return plan;
}

}  // namespace meshfold::platform
