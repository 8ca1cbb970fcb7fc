// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "core/preview/preview_model.h"

namespace meshfold::testing {

// A model as the window holds it after a load: read by the preview from the listings.
struct LoadedModel {
    preview::PreviewModel model;
    std::string written;  // the output listing as a save writes it
};

LoadedModel loadInWindow(const std::string& source, bool foldObjects,
                         std::uint64_t triangleBudget = 1'000'000);

// What tinyobjloader makes of a text, faces kept as written.
struct TinyCounts {
    bool valid = false;
    std::uint64_t shapes = 0;
    std::uint64_t vertices = 0;
    std::uint64_t faces = 0;
    std::string messages;
};

TinyCounts tinyCounts(const std::string& text);

std::string readFile(const std::string& path);

}  // namespace meshfold::testing
