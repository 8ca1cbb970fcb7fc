// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace meshfold {
class Listing;
}

namespace meshfold::preview {

// The object lines ("o ...") a condensed model still holds, and the parts most readers make of
// it (tinyobjloader's rules, as the preview counts them): a model written with several parts
// though it has one group.
struct ObjectParts {
    std::uint64_t objectLines = 0;
    std::uint64_t parts = 0;
};

// Counted over the output listing; a model without object lines is passed over in one quick
// look at its first bytes.
ObjectParts objectPartsOf(const Listing& output);

}  // namespace meshfold::preview
