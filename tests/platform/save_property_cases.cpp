// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/platform/save_property_cases.h"

#include <cstdlib>

namespace meshfold::testing {

using platform::Fault;

namespace {

// Builds the settings that the save property tests run and the interruptions applied to each run.
// A setting starts as a row of indexes, one per dimension; sizesOf limits the values, leadsTo
// drops rows that cannot reach the wanted way of saving, and settingOf turns the rest into
// settings. By default allPairs picks a small set of rows that still covers each reachable pair of
// values, while an environment variable asks for the whole product. After an uncut run, cutsOf
// turns its recorded calls into stops, power losses and faults, thinned by a second environment
// variable.
constexpr Fault kFaults[] = {Fault::NoSpace, Fault::Io, Fault::Denied, Fault::Unsupported};
constexpr std::uint32_t kUmasks[] = {000, 022, 077};
constexpr SaverRole kSavers[] = {SaverRole::Owner, SaverRole::GroupMember, SaverRole::NamedUser,
                                 SaverRole::NamedGroupMember, SaverRole::Root};
constexpr ModelAccess kAccesses[] = {ModelAccess::Mode644,         ModelAccess::Mode600,
                                     ModelAccess::Mode664,         ModelAccess::NamedUser,
                                     ModelAccess::NamedUserMasked, ModelAccess::NamedGroup};
constexpr FolderKind kFolders[] = {FolderKind::Plain, FolderKind::Setgid, FolderKind::Sticky};
constexpr NewSize kSizes[] = {NewSize::Larger, NewSize::Smaller, NewSize::Same};
// Used as the earlier save that a settling way follows. The sticky one stays last, because Windows
// takes only the first two.
constexpr Way kSetups[] = {Way::InPlaceHardLinked, Way::InPlaceNoNewFile, Way::InPlaceSticky};

// The dimensions of a POSIX setting, in the order of a row's values.
enum Dimension { kSaver, kAccess, kUmask, kFolder, kNamed, kUnnamed, kCoarse, kSize, kSetup };

// Carried through the const void* of allPairs, so that its plain function pointer can still learn
// the semantics and the way.
struct Context {
    Semantics semantics;
    Way way;
};

// Expects one index per Dimension, each below its entry in sizesOf. For the two file abilities 0
// means present, while for coarse times 1 means present; a dimension fixed at 0 therefore gets
// named entries, unnamed files and fine times.
Setting settingOf(const std::vector<std::size_t>& row, const Context& context) {
    Setting setting;
    setting.semantics = context.semantics;
    setting.way = context.way;
    setting.saver = kSavers[row[kSaver]];
    setting.access = kAccesses[row[kAccess]];
    setting.umask = kUmasks[row[kUmask]];
    setting.folder = kFolders[row[kFolder]];
    setting.namedEntries = row[kNamed] == 0;
    setting.unnamedFiles = row[kUnnamed] == 0;
    setting.coarseTimes = row[kCoarse] == 1;
    setting.newSize = kSizes[row[kSize]];
    setting.setupWay = kSetups[row[kSetup]];
    return setting;
}

bool validRow(const std::vector<std::size_t>& row, const void* context) {
    return leadsTo(settingOf(row, *static_cast<const Context*>(context)));
}

std::vector<std::size_t> sizesOf(const Context& context) {
    const bool windows = context.semantics == Semantics::Windows;
    // Windows has one kind of user and file: only the clock, the size and the setup vary.
    std::vector<std::size_t> sizes = {
        std::size(kSavers), std::size(kAccesses), std::size(kUmasks), std::size(kFolders), 2, 2, 2,
        std::size(kSizes),  std::size(kSetups)};
    // Dimensions of size 1 stay at index 0: the owner, mode 644, umask 000 and a plain folder. Two
    // setups leave out InPlaceSticky, which leadsTo rejects for Windows.
    if (windows) sizes = {1, 1, 1, 1, 1, 1, 2, std::size(kSizes), 2};
    // Only a way that settles an earlier save reads the setup; varying it for others would repeat
    // equal settings.
    if (!settles(context.way)) sizes[kSetup] = 1;
    return sizes;
}

// A pair of values of two dimensions, as one number: dimensions and values are few.
constexpr std::size_t kMostValues = 8;
// Both limits must stay above what sizesOf gives, now nine dimensions of at most six values, or
// two pairs could share a number or index past the table of kPairCount, which is 12 * 12 * 8 * 8 =
// 9216.
constexpr std::size_t kMostDimensions = 12;
constexpr std::size_t kPairCount = kMostDimensions * kMostDimensions * kMostValues * kMostValues;

// Since i < j, each pair is listed once per row. Dimensions 0 and 1 with values 4 and 2 give ((0 *
// 12 + 1) * 8 + 4) * 8 + 2 = 98.
std::vector<std::size_t> pairsOf(const std::vector<std::size_t>& row) {
    std::vector<std::size_t> pairs;
    for (std::size_t i = 0; i < row.size(); ++i)
        for (std::size_t j = i + 1; j < row.size(); ++j)
            pairs.push_back(((i * kMostDimensions + j) * kMostValues + row[i]) * kMostValues +
                            row[j]);
    return pairs;
}

// Starts from one empty row and extends each row by every value of the next dimension, the last
// one varying fastest. Sizes {2, 3} give six rows; a POSIX way that settles gives 19,440 before
// filtering.
std::vector<std::vector<std::size_t>> everyRow(const std::vector<std::size_t>& sizes) {
    std::vector<std::vector<std::size_t>> rows{{}};
    for (const std::size_t size : sizes) {
        std::vector<std::vector<std::size_t>> longer;
        for (const auto& row : rows)
            for (std::size_t value = 0; value < size; ++value) {
                longer.push_back(row);
                longer.back().push_back(value);
            }
        rows = std::move(longer);
    }
    return rows;
}

bool wholeProductAsked() {
    const char* asked = std::getenv("MESHFOLD_SAVE_PROPERTY_SETTINGS");
    return asked != nullptr && std::string(asked) == "all";
}

}  // namespace

std::string describe(const Interruption& cut) {
    const std::string call =
        "call " + std::to_string(cut.call) + " (" + nameOf(cut.primitive) + ")";
    switch (cut.cut) {
        case Cut::None:
            return "uncut";
        case Cut::Stop:
            return "stopped after " + call;
        case Cut::PowerLoss:
            return "power lost after " + call;
        case Cut::Fault:
            return call + " failing with " + nameOf(cut.fault);
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn of an unhandled one.
    return "?";
}

std::vector<Way> waysOf(Semantics semantics) {
    if (semantics == Semantics::Windows)
        return {Way::Replace,          Way::ReplaceWithBackup, Way::InPlaceHardLinked,
                Way::InPlaceNoNewFile, Way::Restore,           Way::Keep};
    return {Way::Replace,
            Way::ReplaceWithBackup,
            Way::InPlaceHardLinked,
            Way::InPlaceNoNewFile,
            Way::InPlaceSticky,
            Way::Restore,
            Way::Keep};
}

// Tells whether a save in this setting would really take its way. It judges the way saveWayOf
// returns, and a way without a case of its own in the switch is rejected.
bool leadsTo(const Setting& setting) {
    const Way way = saveWayOf(setting);
    if (setting.semantics == Semantics::Windows) return way != Way::InPlaceSticky;
    const bool root = setting.saver == SaverRole::Root;
    const bool ownsModel = setting.saver == SaverRole::Owner;
    const platform::AccessList model = modelAccessOf(setting);
    // A plain mode is three entries: owner, group and others. More entries mean a named user or
    // group, which needs a file system that holds them.
    const bool namedList = model.entries.size() > 3;
    if (namedList && !setting.namedEntries) return false;
    const std::uint8_t rights = platform::rightsOf(model, peopleOf(setting).saver);
    // Reading and writing are both required, so one of them alone drops the row. Root is not bound
    // by the model's access list.
    if (!root &&
        (rights & (platform::kRead | platform::kWrite)) != (platform::kRead | platform::kWrite))
        return false;
    // In a sticky folder, having write access to the folder is not enough to rename over or remove
    // another user's file, which rules out replacing it.
    const bool stickyAgainst = setting.folder == FolderKind::Sticky && !root && !ownsModel;
    switch (way) {
        case Way::Replace:
        case Way::ReplaceWithBackup:
            return !stickyAgainst;
        case Way::InPlaceHardLinked:
            return true;
        case Way::InPlaceNoNewFile:
            return !root;
        case Way::InPlaceSticky:
            return !root && !ownsModel;
        default:
            return false;
    }
}

// Greedy cover: each round takes the valid row with the most pairs not yet covered. Pairs that
// occur in no valid row are not asked for, so the loop can finish; with no valid row the result is
// empty.
std::vector<std::vector<std::size_t>> allPairs(const std::vector<std::size_t>& sizes,
                                               bool (*valid)(const std::vector<std::size_t>&,
                                                             const void*),
                                               const void* context) {
    std::vector<std::vector<std::size_t>> candidates;
    std::vector<std::vector<std::size_t>> pairs;
    for (auto& row : everyRow(sizes)) {
        if (!valid(row, context)) continue;
        pairs.push_back(pairsOf(row));
        candidates.push_back(std::move(row));
    }
    // Filled only from valid rows. A pair shared by several rows raises left once, because its
    // mark is already set the second time.
    std::vector<char> uncovered(kPairCount, 0);
    std::size_t left = 0;
    for (const auto& rowPairs : pairs)
        for (const std::size_t pair : rowPairs) {
            left += uncovered[pair] == 0 ? 1 : 0;
            uncovered[pair] = 1;
        }
    std::vector<std::vector<std::size_t>> chosen;
    while (left > 0) {
        std::size_t best = 0;
        std::size_t bestCount = 0;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            std::size_t count = 0;
            for (const std::size_t pair : pairs[i])
                count += static_cast<std::size_t>(uncovered[pair]);
            // The strict comparison keeps the earliest row on a tie, so the choice is the same at
            // every run. While left is above 0 some row still holds an uncovered pair, so
            // bestCount ends above 0.
            if (count > bestCount) {
                best = i;
                bestCount = count;
            }
        }
        for (const std::size_t pair : pairs[best]) {
            // Subtract before clearing the mark, or left would not fall and the loop would not
            // end.
            left -= static_cast<std::size_t>(uncovered[pair]);
            uncovered[pair] = 0;
        }
        // Copied, not moved, so candidates and pairs keep matching indexes; the chosen row counts
        // 0 from now on.
        chosen.push_back(candidates[best]);
    }
    return chosen;
}

std::vector<Setting> settingsFor(Semantics semantics, Way way) {
    const Context context{semantics, way};
    const std::vector<std::size_t> sizes = sizesOf(context);
    std::vector<std::vector<std::size_t>> rows;
    if (wholeProductAsked()) {
        for (auto& row : everyRow(sizes))
            if (validRow(row, &context)) rows.push_back(std::move(row));
    } else {
        rows = allPairs(sizes, validRow, &context);
    }
    std::vector<Setting> settings;
    for (const auto& row : rows) settings.push_back(settingOf(row, context));
    return settings;
}

std::size_t strideFromEnvironment() {
    const char* stride = std::getenv("MESHFOLD_SAVE_PROPERTY_STRIDE");
    // Text that is no number reads as 0, and that, a negative value or an unset variable all fall
    // back to 1, which keeps every call.
    const long value = stride ? std::strtol(stride, nullptr, 10) : 1;
    return value > 1 ? static_cast<std::size_t>(value) : 1;
}

std::vector<Interruption> cutsOf(const std::vector<CallRecord>& calls) {
    const std::size_t stride = strideFromEnvironment();
    std::vector<Interruption> cuts;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // The last call is kept whatever the stride: with 8 calls and a stride of 3, indexes 0, 3,
        // 6 and 7 are cut.
        if (i % stride != 0 && i + 1 != calls.size()) continue;
        const CallRecord& call = calls[i];
        cuts.push_back({Cut::Stop, call.call, Fault::None, call.primitive});
        cuts.push_back({Cut::PowerLoss, call.call, Fault::None, call.primitive});
        // A call that cannot fail gives two cuts, any other gives six: the stop, the power loss
        // and one for each of the four faults.
        if (!canFail(call.primitive)) continue;
        for (const Fault fault : kFaults)
            cuts.push_back({Cut::Fault, call.call, fault, call.primitive});
    }
    return cuts;
}

}  // namespace meshfold::testing
