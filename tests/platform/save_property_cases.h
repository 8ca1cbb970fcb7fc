// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/platform/save_property_world.h"
#include "tests/support/sim_calls.h"

namespace meshfold::testing {

// The cases the save properties are checked in: for each way, the settings of who may do what
// (all pairs of their values, not their whole product, which would take minutes: every pair of
// two settings' values meets in at least one world), and for each setting every place the run
// can be cut: a stop after each call, the power lost after each call, and each call that can
// fail failing with each kind of fault.

enum class Cut { None, Stop, PowerLoss, Fault };

struct Interruption {
    Cut cut = Cut::None;
    std::uint64_t call = 0;
    platform::Fault fault = platform::Fault::None;
    Primitive primitive = Primitive::Hold;  // what that call was in the uncut run
};
std::string describe(const Interruption& interruption);

// The ways each system's saves take.
std::vector<Way> waysOf(Semantics semantics);
// The settings a way is checked in: every pair of values of any two settings at least once,
// and only settings that lead a save that way. MESHFOLD_SAVE_PROPERTY_SETTINGS=all takes the
// whole product instead.
std::vector<Setting> settingsFor(Semantics semantics, Way way);
// Whether a save in this setting goes the way it is meant to (the saver may write the model,
// the folder lets it or keeps it from making names as the way needs).
bool leadsTo(const Setting& setting);

// Every cut of a run whose uncut calls were `calls`; MESHFOLD_SAVE_PROPERTY_STRIDE=k keeps
// every k-th call and the last (a slow build's shorter run).
std::vector<Interruption> cutsOf(const std::vector<CallRecord>& calls);
std::size_t strideFromEnvironment();

// All pairs: the rows, each a value for every dimension, chosen greedily until every pair of
// values of two dimensions that some valid row holds is in a chosen row.
std::vector<std::vector<std::size_t>> allPairs(const std::vector<std::size_t>& sizes,
                                               bool (*valid)(const std::vector<std::size_t>&,
                                                             const void*),
                                               const void* context);

}  // namespace meshfold::testing
