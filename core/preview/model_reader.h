// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "core/preview/preview_model.h"
#include "core/preview/source_order.h"

namespace meshfold {
class Listing;
}

namespace meshfold::preview {

struct ReadOptions {
    // Above this many triangles (faces cut into fans), an even sample of the faces is kept.
    std::uint64_t triangleBudget = 1'000'000;
    unsigned threads = 0;                       // 0: as many as the machine has, up to 8
    const std::atomic<bool>* cancel = nullptr;  // set: stop soon and give nothing
};

// Reads the geometry of the output listing for both readings: as written, the listing itself;
// as read, the listing with `source`'s lines put back. Never fails on bad text: what it cannot
// use is left out and counted. Empty when cancelled.
std::optional<PreviewModel> readModel(const Listing& output, const SourceOrder& source,
                                      const ReadOptions& options = {});

// A model file's text, read alone: both readings are the text as it is.
PreviewModel readText(std::string_view text, const ReadOptions& options = {});

}  // namespace meshfold::preview
