// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace meshfold::fuzz {

// How one input is run, taken from its first bytes so the fuzzer explores the options too:
//  byte 0: bits 0-5 the reader's block size less one (1..64, so blocks split CR LF pairs),
//          bit 6 "Clean File" ticked, bit 7 its value changes from one comment to the next
//          (bit k % 8 of byte 1 for the k-th comment after the first);
//  byte 1: that pattern;
//  byte 2: bits 0-3 the most bytes one read returns (0: as many as asked), bit 4 the source
//          tells its size, bit 5 another file is clicked while the load yields, bit 6 the read
//          fails at the offset of byte 3, bit 7 a ticked box reads as 2 instead of 1;
//  byte 3: where the read fails, as a fraction n/255 of the payload;
//  byte 4: bits 0-1 the loader's size limit: none, one byte less than the file, exactly the
//          file, half the file; bit 2 the file is clicked again while the write-back yields;
//          bit 3 "Fold Objects" is ticked (and the streaming condenser folds objects);
//  the rest is the file.
struct RunOptions {
    std::size_t blockSize = 1;
    bool ticked = false;
    bool tickedVaries = false;
    std::uint8_t tickedPattern = 0;
    std::size_t readChunk = 0;
    bool sizeHint = false;
    bool clickAnotherFileWhileLoading = false;
    int tickedValue = 1;
    std::optional<std::size_t> failAt;
    std::optional<std::size_t> loadLimit;
    bool clickFileWhileWriting = false;
    bool foldObjects = false;

    // Whether "Clean File" is ticked when it is asked for the k-th time during one load.
    bool tickedAt(std::size_t k) const {
        return tickedVaries ? ((tickedPattern >> (k % 8)) & 1) != 0 : ticked;
    }
};

struct FuzzInput {
    RunOptions options;
    std::string_view payload;
};

inline constexpr std::size_t kOptionBytes = 5;

FuzzInput decodeInput(const std::uint8_t* data, std::size_t size);

}  // namespace meshfold::fuzz
