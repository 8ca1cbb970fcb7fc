// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/save/save_system.h"

namespace meshfold::testing {

// Every primitive of the save seam, as the simulated file system counts and logs its calls.
enum class Primitive : std::uint8_t {
    Hold,
    Look,
    LookAtFile,
    LookAtFolder,
    List,
    MayWrite,
    StateFolder,
    OpenFolder,
    Open,
    Make,
    GiveName,
    Names,
    Rename,
    Remove,
    SyncFolder,
    Write,
    Read,
    Copy,
    Flush,
    Truncate,
    ClaimRoom,
    KeepsTags,
    Tag,
    SetTag,
    ClearTag,
    Me,
    PersonOf,
    FolderAccess,
    Access,
    GiveOwner,
    SetAccess,
    GiveNewFileAccess,
    CopyExtras,
    SetModified,
    TryLock,
    Unlock,
    ContentSum,
    RandomToken,
    SteadyMs,
    Pause,
    HoldStops,
    ReleaseStops,
};
inline constexpr std::size_t kPrimitiveCount =
    static_cast<std::size_t>(Primitive::ReleaseStops) + 1;

const char* nameOf(Primitive primitive);
const char* nameOf(platform::Fault fault);

// Whether a fault given to this primitive reaches the caller as a failure. A call whose
// failure would read as an answer (an empty listing, no tag, "not that file", "keeps no tags")
// is never failed: a caller cannot tell, and neither could it from the real system's wrapper.
// Calls that cannot fail at all (the user, a clock, holding stops) are only counted.
bool canFail(Primitive primitive);

// One call as the trace keeps it: its number overall and among its kind (strace's when=), what
// it was about, and how it ended.
struct CallRecord {
    std::uint64_t call = 0;
    Primitive primitive = Primitive::Hold;
    std::uint64_t nth = 0;
    std::string about;
    platform::Fault fault = platform::Fault::None;
    bool injected = false;
};
std::string describe(const CallRecord& record);

// A fault to give one call: the Nth overall, or the Nth of one primitive.
struct PlannedFault {
    std::uint64_t call = 0;
    std::optional<Primitive> primitive;
    std::uint64_t nth = 0;
    platform::Fault fault = platform::Fault::Io;
};

// Where a run ends early: the process stops after that call, with or without the power going.
struct PlannedStop {
    std::uint64_t afterCall = 0;  // 0: never
    bool powerLoss = false;
};

// Thrown out of the call after which the process was to stop (and caught by the test): what
// the process did after that call never happens.
struct SimulatedStop {
    std::uint64_t afterCall = 0;
    bool powerLoss = false;
};

// Counts the calls of one process, decides which fail and after which the process stops, and
// keeps their trace.
class CallLog {
public:
    void plan(PlannedFault fault) { faults_.push_back(fault); }
    void plan(PlannedStop stop) { stop_ = stop; }
    void clearPlans();
    // A new process: counts from 1 again, the trace emptied, the plans kept.
    void restart();

    // Counts a call; the fault planned for it, None when none.
    platform::Fault begin(Primitive primitive, std::string about);
    // Ends the call begun last: its record, with how it ended.
    const CallRecord& end(platform::Fault fault, bool injected);
    bool stopsHere() const { return stop_.afterCall != 0 && count_ == stop_.afterCall; }
    const PlannedStop& stop() const { return stop_; }

    std::uint64_t calls() const { return count_; }
    std::uint64_t callsOf(Primitive primitive) const;
    const std::vector<CallRecord>& trace() const { return trace_; }
    // The trace as lines, at most the last `last` calls (0: all).
    std::string traceText(std::size_t last = 0) const;

private:
    std::vector<PlannedFault> faults_;
    PlannedStop stop_;
    std::uint64_t count_ = 0;
    std::uint64_t perPrimitive_[kPrimitiveCount] = {};
    std::vector<CallRecord> trace_;
    CallRecord current_;
};

}  // namespace meshfold::testing
