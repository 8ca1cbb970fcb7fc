// SPDX-License-Identifier: GPL-3.0-or-later
// The list boxes' model over a listing: rows in batches, a refill as a reset, decoding.
#include "widgets/listing_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <ostream>

#include "core/listing.h"

namespace meshfold::widgets {
namespace {

// Exercises the model that stands between a listing and the view showing it. Appending to or
// clearing the listing does not change the model's row count; sync() does that, and reports added
// lines as one insertion and a refilled listing as a reset. Signal spies count those reports. Two
// parameterized suites then cover the text of a row: which encoding a line is read in, and how
// much of a very long line is shown. The listing's own bytes must stay untouched throughout.
TEST(ListingModel, AddsTheNewLinesAsOneBatchOnSync) {
    Listing listing;
    ListingModel model(listing);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    listing.append("v 1 2 3");
    listing.append("f 1 2 3");
    EXPECT_EQ(model.rowCount(), 0) << "rows appear only when the view is told";
    EXPECT_TRUE(model.behind());
    model.sync();
    ASSERT_EQ(inserted.count(), 1);
    // rowsInserted carries the parent, the first row and the last row, the last one included: two
    // new lines in an empty model give 0 and 1.
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 1);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1, 0).data().toString(), "f 1 2 3");
    model.sync();
    EXPECT_EQ(inserted.count(), 1) << "nothing new, no signal";
    EXPECT_EQ(reset.count(), 0);
    EXPECT_FALSE(model.behind());
}

// One line before and one after: comparing row counts would find no change, so the model has to
// notice the clear itself.
TEST(ListingModel, ARefilledListingResetsEvenWhenItHasAsManyLines) {
    Listing listing;
    ListingModel model(listing);
    listing.append("old");
    model.sync();
    listing.clear();
    listing.append("new");
    EXPECT_TRUE(model.refilled());
    // The spies are attached after the first sync(), so its insertion is not counted.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.sync();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(model.index(0, 0).data().toString(), "new");
    EXPECT_FALSE(model.refilled());
}

// Until the next sync() the model still has row 0 while the listing has no line behind it. A view
// may paint in that state, so the read must give an empty text and not reach past the end.
TEST(ListingModel, ARowOfAClearedListingReadsEmptyUntilSynced) {
    Listing listing;
    ListingModel model(listing);
    listing.append("line");
    model.sync();
    listing.clear();
    EXPECT_EQ(model.index(0, 0).data().toString(), "");
}

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QString shown;
};

// GoogleTest finds this by the argument's namespace and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, ShowsUtf8AndFallsBackToLatin1PerLine) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(decodeLine(std::string_view(c.bytes.constData(), c.bytes.size())), c.shown) << c.name;
}

// In "cut utf8" the byte C3 opens a two-byte character that never ends, so the whole line is taken
// as Latin-1, where C3 is Ã. The literals are split before "e" because a hex escape takes in every
// hex digit that follows: \x9f and e would become one escape.
INSTANTIATE_TEST_SUITE_P(Lines, DecodeTest,
                         ::testing::Values(DecodeCase{"ascii", "g Main", "g Main"},
                                           DecodeCase{"utf8",
                                                      "# Gr\xc3\xbc\xc3\x9f"
                                                      "e",
                                                      QString::fromUtf8("# Grüße")},
                                           DecodeCase{"latin1",
                                                      "# Gr\xfc\xdf"
                                                      "e",
                                                      QString::fromUtf8("# Grüße")},
                                           DecodeCase{"cut utf8", "# \xc3",
                                                      QString::fromUtf8("# Ã")},
                                           DecodeCase{"empty", "", ""}),
                         [](const ::testing::TestParamInfo<DecodeCase>& param) {
                             std::string name = param.param.name;
                             // Test names may not contain spaces, so "cut utf8" becomes
                             // "cut_utf8".
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

struct LongLineCase {
    const char* name;
    std::string bytes;
    QString shown;
};

void PrintTo(const LongLineCase& c, std::ostream* out) { *out << c.name; }

class LongLineTest : public ::testing::TestWithParam<LongLineCase> {};

// A row shows a bounded start of its line, so painting a line of hundreds of megabytes costs
// what a short one does; the listing keeps every byte for the write-back.
TEST_P(LongLineTest, ShowsABoundedStartWithAnEllipsis) {
    const LongLineCase& c = GetParam();
    Listing listing;
    listing.append(c.bytes);
    // The line is already in the listing when the model is built, and it is expected to show
    // without a sync().
    ListingModel model(listing);
    EXPECT_EQ(model.index(0, 0).data().toString(), c.shown);
    EXPECT_EQ(listing.at(0), c.bytes);
}

// Added after the cut, so a shortened line of one-byte characters shows one character more than
// the limit.
const QString kEllipsis = QString(QChar(0x2026));

// The limit counts bytes, not characters. In the fifty-megabyte line "f " uses two of the 4096,
// leaving 4094 sevens. Three-byte characters fit 1365 times, in 4095 bytes, and the odd byte is
// dropped. A run of E9 bytes is not valid UTF-8, so there is no character start to step back to
// and all 4096 are shown.
INSTANTIATE_TEST_SUITE_P(
    Lines, LongLineTest,
    ::testing::Values(
        LongLineCase{"ExactlyTheLimitIsWhole", std::string(kShownBytes, 'v'),
                     QString(qsizetype(kShownBytes), 'v')},
        LongLineCase{"OneByteMoreIsCut", std::string(kShownBytes + 1, 'v'),
                     QString(qsizetype(kShownBytes), 'v') + kEllipsis},
        LongLineCase{"FiftyMegabytes", "f " + std::string(std::size_t{50} << 20, '7'),
                     "f " + QString(qsizetype(kShownBytes - 2), '7') + kEllipsis},
        // 4096 is not a multiple of three: the cut steps back to the start of a character.
        LongLineCase{"ThreeByteCharactersAreNotSplit",
                     [] {
                         // Adds whole characters until the line is at least twice the limit, so
                         // the cut falls well inside it.
                         std::string line;
                         while (line.size() < 2 * kShownBytes) line += "\xe2\x82\xac";
                         return line;
                     }(),
                     QString(qsizetype(kShownBytes / 3), QChar(0x20AC)) + kEllipsis},
        LongLineCase{"EightBitTextShowsAsLatin1", std::string(kShownBytes + 10, '\xe9'),
                     QString(qsizetype(kShownBytes), QChar(0xe9)) + kEllipsis}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ListingModel, KeepsTheBytesAsRead) {
    Listing listing;
    const std::string latin1 = "# caf\xe9";
    listing.append(latin1);
    ListingModel model(listing);
    // E9 as the last byte is an unfinished UTF-8 sequence, so the line is decoded as Latin-1 for
    // display alone.
    EXPECT_EQ(model.index(0, 0).data().toString(), QString::fromUtf8("# café"));
    EXPECT_EQ(listing.at(0), latin1);
}

}  // namespace
}  // namespace meshfold::widgets
