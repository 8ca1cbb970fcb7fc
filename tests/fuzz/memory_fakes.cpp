/*
 * Gives the fake window bounds-checked entry lookup and a yield that records the status and button
 * state before running a one-time action.
 */
#include "tests/fuzz/memory_fakes.h"

namespace meshfold::fuzz {

std::string FakeWindow::file1Entry(int index) const {
    if (index < 0 || index >= static_cast<int>(entries.size())) return {};
    return entries[static_cast<std::size_t>(index)];
}

void FakeWindow::processEvents() {
    yields.push_back({status, command1Enabled});
    if (onFirstYield) {
        const auto action = std::move(onFirstYield);
        // Cleared before the call, so a yield inside the action does not run it again.
        onFirstYield = nullptr;
        action();
    }
}

}  // namespace meshfold::fuzz
