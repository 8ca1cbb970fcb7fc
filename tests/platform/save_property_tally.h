// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/platform/save_property_run.h"

namespace meshfold::testing {

// The findings of many cases, gathered by property and by kind (a finding's words with the
// numbers and random names taken out), each kind with its smallest case: the one cut at the
// earliest call, with its trace and files, which is the one to read first.
class Tally {
public:
    // `cut` is how the case's run was cut: part of a finding's kind, as the same words found
    // after a stop at another step are most often another fault.
    void add(const std::string& caseText, const CaseRun& run, const Interruption& cut);
    std::size_t cases() const { return cases_; }
    std::size_t failedCases() const { return failedCases_; }
    // The cases in which the property failed.
    std::size_t casesFailing(char property) const {
        const auto found = counts_.find(property);
        return found == counts_.end() ? 0 : found->second;
    }
    // One text per property that failed, naming every kind with its smallest case.
    std::vector<std::string> failures() const;

private:
    struct Example {
        std::size_t count = 0;
        std::uint64_t cutCall = 0;
        std::string caseText;
        std::string finding;
        std::string trace;
        std::string files;
    };
    std::map<char, std::map<std::string, Example>> kinds_;
    std::map<char, std::size_t> counts_;
    std::size_t cases_ = 0;
    std::size_t failedCases_ = 0;
};

// A finding's kind: its words without numbers, the random part of names or which fault was
// planted, and the kind of cut that found it.
std::string kindOf(const std::string& finding, const Interruption& cut);

}  // namespace meshfold::testing
