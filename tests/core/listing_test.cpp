// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/listing.h"

#include <gtest/gtest.h>

using meshfold::Listing;

TEST(Listing, KeepsLinesAsBytesInOrder) {
    Listing listing;
    // The length is given because a string built from the bare literal would stop at the NUL and
    // hold just "a".
    const std::string withNul("a\0b", 3);
    listing.append("first");
    listing.append("");
    listing.append(withNul);
    listing.append("\xff\xfe");
    ASSERT_EQ(listing.count(), 4u);
    EXPECT_EQ(listing.at(0), "first");
    EXPECT_EQ(listing.at(1), "");
    EXPECT_EQ(listing.at(2), withNul);
    EXPECT_EQ(listing.at(3), "\xff\xfe");
    EXPECT_EQ(listing.at(4), "") << "an index past the end reads as the empty text";
}

TEST(Listing, ClearEmptiesAndMarksANewGeneration) {
    Listing listing;
    listing.append("x");
    const auto before = listing.generation();
    listing.clear();
    EXPECT_EQ(listing.count(), 0u);
    EXPECT_NE(listing.generation(), before);
    listing.append("y");
    EXPECT_EQ(listing.at(0), "y") << "no byte of the earlier content is left";
}

// A listing refilled by a much smaller file must not keep the memory of the larger one.
TEST(Listing, GivesBackStorageTheNextContentDoesNotNeed) {
    Listing listing;
    const std::string line(1000, 'v');
    // The 20,000 lines of 1000 bytes come to 20,000,000 bytes, which fits in the 20,971,520
    // reserved.
    listing.reserve(20 << 20, 0);
    for (int i = 0; i < 20000; ++i) listing.append(line);
    listing.clear();
    EXPECT_GE(listing.storageBytes(), std::size_t{20} << 20)
        << "a refill of the same size reuses it";
    // The storage outlives `clear()` and is let go by this reserve, once the size of the next
    // content is known. Expecting it to shrink already at `clear()` would contradict the check
    // above.
    listing.reserve(1000, 0);
    EXPECT_LT(listing.storageBytes(), std::size_t{1} << 20);
}
