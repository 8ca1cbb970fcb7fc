// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/fuzz_options.h"

namespace meshfold::fuzz {

// Turns raw fuzz bytes into run options and the payload they apply to, rejecting no input. Option
// bytes that are missing read as zero, so a short input still runs, with an empty payload. The
// payload is a view into the caller's bytes, which must outlive the result.
FuzzInput decodeInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t head[kOptionBytes] = {};
    for (std::size_t i = 0; i < kOptionBytes && i < size; ++i) head[i] = data[i];
    const std::size_t skipped = size < kOptionBytes ? size : kOptionBytes;

    FuzzInput input;
    input.payload = std::string_view(reinterpret_cast<const char*>(data) + skipped, size - skipped);
    RunOptions& o = input.options;
    o.blockSize = std::size_t{head[0] & 0x3fu} + 1;
    o.ticked = (head[0] & 0x40u) != 0;
    o.tickedVaries = (head[0] & 0x80u) != 0;
    o.tickedPattern = head[1];
    o.readChunk = head[2] & 0x0fu;
    o.sizeHint = (head[2] & 0x10u) != 0;
    o.clickAnotherFileWhileLoading = (head[2] & 0x20u) != 0;
    // Needs the payload set first: with 10 bytes, a byte 3 of 128 gives 1280 / 255 = 5, and 255
    // gives 10, the very end.
    if ((head[2] & 0x40u) != 0) o.failAt = input.payload.size() * head[3] / 255;
    o.tickedValue = (head[2] & 0x80u) != 0 ? 2 : 1;
    const std::size_t fileSize = input.payload.size();
    o.clickFileWhileWriting = (head[4] & 0x04u) != 0;
    o.foldObjects = (head[4] & 0x08u) != 0;
    switch (head[4] & 0x03u) {
        case 1:
            // Without the test, 0 - 1 would wrap to the largest size_t.
            o.loadLimit = fileSize == 0 ? 0 : fileSize - 1;
            break;
        case 2:
            o.loadLimit = fileSize;
            break;
        case 3:
            o.loadLimit = fileSize / 2;
            break;
        default:
            break;
    }
    return input;
}

}  // namespace meshfold::fuzz
