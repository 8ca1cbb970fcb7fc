// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/sim_calls.h"

#include <algorithm>
#include <array>
#include <utility>

namespace meshfold::testing {

using platform::Fault;

namespace {

// Numbers and traces the calls of one simulated process and says which of them are to fail.
// begin() counts a call and returns its planned fault, and end() files the finished record in the
// trace; they must come in pairs, since a single pending record links them. Plans outlive
// restart(), so a second run meets the same faults at the same numbers. This table is read by
// position, so its texts must stand in the order of Primitive.
constexpr std::array<const char*, kPrimitiveCount> kNames = {
    "hold",       "look",         "lookAtFile",  "lookAtFolder",
    "list",       "mayWrite",     "stateFolder", "openFolder",
    "open",       "make",         "giveName",    "names",
    "rename",     "remove",       "syncFolder",  "write",
    "read",       "copy",         "flush",       "truncate",
    "claimRoom",  "keepsTags",    "tag",         "setTag",
    "clearTag",   "me",           "person",      "folderAccess",
    "access",     "giveOwner",    "setAccess",   "giveNewFileAccess",
    "copyExtras", "setModified",  "tryLock",     "unlock",
    "contentSum", "randomToken",  "steadyMs",    "pause",
    "holdStops",  "releaseStops",
};

// Every primitive has its name: a missing one would be a null at the end.
static_assert(kNames[kPrimitiveCount - 1] != nullptr);

std::size_t indexOf(Primitive primitive) { return static_cast<std::size_t>(primitive); }

}  // namespace

const char* nameOf(Primitive primitive) { return kNames[indexOf(primitive)]; }

const char* nameOf(Fault fault) {
    switch (fault) {
        case Fault::None:
            return "ok";
        case Fault::NoSpace:
            return "NoSpace";
        case Fault::Io:
            return "Io";
        case Fault::Denied:
            return "Denied";
        case Fault::Unsupported:
            return "Unsupported";
        case Fault::Missing:
            return "Missing";
        case Fault::Exists:
            return "Exists";
        case Fault::Held:
            return "Held";
        case Fault::Other:
            return "Other";
    }
    return "?";
}

// A primitive not listed here counts as able to fail, so a new one whose failure would read as an
// answer has to be added.
bool canFail(Primitive primitive) {
    switch (primitive) {
        case Primitive::LookAtFolder:
        case Primitive::List:
        case Primitive::Names:
        case Primitive::KeepsTags:
        case Primitive::Tag:
        case Primitive::Me:
        case Primitive::PersonOf:
        case Primitive::FolderAccess:
        case Primitive::Access:
        case Primitive::Unlock:
        case Primitive::SteadyMs:
        case Primitive::Pause:
        case Primitive::HoldStops:
        case Primitive::ReleaseStops:
            return false;
        default:
            return true;
    }
}

// Call 7, the second rename, about "a" and given Io by plan, reads "7 rename#2(a) = Io
// [injected]". Without a fault the line ends at the bracket.
std::string describe(const CallRecord& record) {
    std::string line = std::to_string(record.call) + " " + nameOf(record.primitive) + "#" +
                       std::to_string(record.nth) + "(" + record.about + ")";
    if (record.fault != Fault::None)
        line += std::string(" = ") + nameOf(record.fault) + (record.injected ? " [injected]" : "");
    return line;
}

void CallLog::clearPlans() {
    faults_.clear();
    stop_ = {};
}

void CallLog::restart() {
    count_ = 0;
    // The counts per primitive go back with the overall one, or a plan for the Nth of a kind would
    // miss after a restart.
    std::fill(std::begin(perPrimitive_), std::end(perPrimitive_), 0);
    trace_.clear();
}

Fault CallLog::begin(Primitive primitive, std::string about) {
    // Counted before canFail() is asked: a fault planned for call 5 is dropped, not moved to call
    // 6, when call 5 is one that cannot fail.
    ++count_;
    const std::uint64_t nth = ++perPrimitive_[indexOf(primitive)];
    current_ = CallRecord{count_, primitive, nth, std::move(about), Fault::None, false};
    if (!canFail(primitive)) return Fault::None;
    // The first matching plan wins, in the order they were added, and it is not used up.
    for (const PlannedFault& planned : faults_) {
        const bool byCall = planned.call != 0 && planned.call == count_;
        const bool byKind =
            planned.primitive && *planned.primitive == primitive && planned.nth == nth;
        if (byCall || byKind) return planned.fault;
    }
    return Fault::None;
}

// The reference returned points into the trace, so it holds only until the next end() or
// restart().
const CallRecord& CallLog::end(Fault fault, bool injected) {
    current_.fault = fault;
    current_.injected = injected;
    trace_.push_back(current_);
    return trace_.back();
}

std::uint64_t CallLog::callsOf(Primitive primitive) const {
    return perPrimitive_[indexOf(primitive)];
}

std::string CallLog::traceText(std::size_t last) const {
    // With 10 records and `last` 3 this starts at index 7 and gives calls 8 to 10.
    const std::size_t from = last == 0 || trace_.size() <= last ? 0 : trace_.size() - last;
    std::string text;
    for (std::size_t i = from; i < trace_.size(); ++i) text += "  " + describe(trace_[i]) + "\n";
    return text;
}

}  // namespace meshfold::testing
