#include "listing.h"

#include <gtest/gtest.h>

using meshfold::Listing;

TEST(Listing, KeepsLinesAsBytesInOrder) {
    Listing listing;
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
    EXPECT_EQ(listing.byteSize(), 0u);
    EXPECT_NE(listing.generation(), before);
}
