// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/save/access_rule.h"
#include "platform/save/save_machine.h"
#include "platform/save/save_mark.h"
#include "platform/save/save_result.h"
#include "platform/save/save_system.h"

namespace meshfold::platform {

// The copy of a model's earlier content a mark names, found and trusted (earlier_copy.h).
struct EarlierCopy {
    std::unique_ptr<SysFolder> folder;
    std::string name;
    std::string path;  // for a person
    std::unique_ptr<SysFile> file;
    std::uint64_t size = 0;
    std::optional<FileFacts> facts;
};

// A file a save made, with where it is and the prefix its name takes.
struct MadeIn {
    MadeFile made;
    SysFolder* folder = nullptr;
    std::string prefix;
    bool valid() const { return made.file != nullptr; }
};

// Everything one save knows and holds, from its beginning to its end; the steps
// (save_steps.cpp) read and change it, the engine (save_machine.cpp) walks them.
struct Saving {
    explicit Saving(SaveSystem& system) : sys(system) {}
    SaveSystem& sys;
    SaveRequest request;

    // The target, taken once.
    HeldPlace place;
    FileLook found;  // kind Missing for a new file
    std::unique_ptr<SysFile> model;
    FileStamp expected;
    AccessList modelAccess;
    Person me;

    // The way, decided once.
    SaveMethod way = SaveMethod::Replace;
    bool beside = true;  // the folder takes new files: what the save makes goes there
    std::unique_ptr<SysFolder> stateFolder;
    std::string statePath;
    bool tags = false;  // the file system keeps the binding and the mark
    Binding binding;

    // What the save makes.
    MadeIn content;
    MadeIn backup;
    MadeIn copy;                         // in place: the copy of the earlier content
    std::optional<EarlierCopy> adopted;  // a restore: the copy its mark already names
    SaveMark mark;
    std::uint64_t written = 0;
    std::uint64_t oldSize = 0;
    bool roomClaimed = false;
    bool overwritten = false;
    bool backupNamed = false;
    bool writeError = false;   // a write of the new content failed: commit() fails with it
    bool undoBlocked = false;  // a step's own failure left what an undo cannot take back
    bool keepCopy = false;     // the mark stays, so its copy does
    bool markStuck = false;    // the model holds its new content, and its mark would not go

    // Held while the steps run.
    bool stopsHeld = false;
    bool locked = false;

    SaveResult result;

    SysFolder& folder() { return *place.folder; }
    SysFolder& madeFolder() { return beside ? *place.folder : *stateFolder; }
    KeptIn keptIn() const { return beside ? KeptIn::BesideTheFile : KeptIn::StateFolder; }
    std::string copyPath() const;

    // Records a failure (the first one counts): its kind and its words; the words of what was
    // left are added at the end (leftWords). False, for a step to return.
    bool fail(SaveOutcome outcome, std::string why);
    bool failIo(const SysError& error, const std::string& what = {});
    // A sentence the user should still hear, of a success or beside a failure.
    void tell(const std::string& sentence);
    // The failure's words completed by what the save left (SaveLeft), so they are true of it.
    void sayWhatWasLeft();
    std::string markedWords() const;
};

}  // namespace meshfold::platform
