// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace meshfold::testing {

// A small model written by the tests themselves, in the shapes exporters give them.
struct SampleModel {
    const char* name;
    std::string obj;  // CR LF line ends, as exporters on Windows write
    std::string mtl;  // the material library it names, or empty
    bool hasObjects;  // holds "o" lines: condensed with "Fold Objects"
};

void PrintTo(const SampleModel& model, std::ostream* out);

const std::vector<SampleModel>& sampleModels();

}  // namespace meshfold::testing
