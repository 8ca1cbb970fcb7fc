// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace meshfold::fuzz {

// Runs one input through the line reader, the loader, the write-back and a reload of the written
// file, comparing each with the plain model of the rules. Returns the first disagreement, if any.
std::optional<std::string> checkInput(const std::uint8_t* data, std::size_t size);

}  // namespace meshfold::fuzz
