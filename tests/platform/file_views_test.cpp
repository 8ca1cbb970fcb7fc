// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_byte_source.h"
#include "tests/support/real_files.h"

namespace meshfold::platform {
namespace {

std::string patterned(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
    return bytes;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::unique_ptr<ByteSource> open(const std::string& path) {
    std::string error;
    std::unique_ptr<ByteSource> source = openFileByteSource(path, error);
    EXPECT_TRUE(source) << error;
    return source;
}

struct ViewCase {
    const char* name;
    std::size_t fileSize;
    std::size_t viewSize;
    std::size_t step;  // how far each next view starts after the one before
};

void PrintTo(const ViewCase& row, std::ostream* out) { *out << row.name; }

class FileViews : public ::testing::TestWithParam<ViewCase> {};

// Views at any offset, page-aligned or not, show the file's bytes, and an empty one its end.
TEST_P(FileViews, ShowTheFileBytes) {
    const ViewCase& row = GetParam();
    testing::TempFolder folder;
    const std::string bytes = patterned(row.fileSize);
    writeFile(folder.file("m.obj"), bytes);
    const auto source = open(folder.file("m.obj"));
    ASSERT_TRUE(source);
    std::uint64_t offset = 0;
    for (;;) {
        const std::optional<std::string_view> view = source->view(offset, row.viewSize);
        ASSERT_TRUE(view) << source->error();
        if (offset >= bytes.size()) {
            EXPECT_TRUE(view->empty());
            break;
        }
        ASSERT_EQ(*view, std::string_view(bytes).substr(offset, row.viewSize)) << "at " << offset;
        source->release(*view);
        offset += row.step;
    }
    EXPECT_TRUE(source->viewsIntact());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileViews,
    ::testing::Values(ViewCase{"Empty", 0, 4096, 4096}, ViewCase{"OneByte", 1, 2, 1},
                      ViewCase{"WholeInOne", 100000, 1 << 20, 1 << 20},
                      ViewCase{"PagesExactly", 3 * 4096, 4096, 4096},
                      // Each view starts one byte before the last one's end, as after a CR.
                      ViewCase{"OddOffsets", 50000, 4097, 4096}, ViewCase{"TinyViews", 9000, 3, 2}),
    [](const auto& row) { return std::string(row.param.name); });

// Views held at once each keep showing their own bytes until given back; one more than the
// most held at once is refused, and a view given back makes room for the next.
TEST(FileViewsHeldTogether, StayValidUntilGivenBack) {
    testing::TempFolder folder;
    const std::string bytes = patterned(std::size_t{1} << 20);
    writeFile(folder.file("m.obj"), bytes);
    const auto source = open(folder.file("m.obj"));
    ASSERT_TRUE(source);
    constexpr std::size_t kStep = 100000;  // not a page: each view's mapping starts before it
    std::vector<std::string_view> held;
    for (std::size_t i = 0; i < ByteSource::kMostViews; ++i) {
        const auto view = source->view(i * kStep, kStep + 1);
        ASSERT_TRUE(view) << source->error();
        held.push_back(*view);
    }
    EXPECT_FALSE(source->view(held.size() * kStep, kStep));
    EXPECT_EQ(source->error(), "more views of the file than it can show at once");
    source->release(held[1]);
    const auto next = source->view(held.size() * kStep, kStep);
    ASSERT_TRUE(next) << source->error();
    EXPECT_EQ(*next, std::string_view(bytes).substr(held.size() * kStep, kStep));
    for (const std::size_t i : {0, 2, 3})
        EXPECT_EQ(held[i], std::string_view(bytes).substr(i * kStep, kStep + 1)) << "view " << i;
}

// A file cut short while a view shows it: the lost bytes read as zeros instead of ending the
// process, and the source says the file shrank.
TEST(FileViewsOfAShrinkingFile, ReadZerosAndSaySo) {
    testing::TempFolder folder;
    const std::string path = folder.file("m.obj");
    writeFile(path, patterned(std::size_t{3} << 20));
    const auto source = open(path);
    ASSERT_TRUE(source);
    ASSERT_TRUE(source->view(0, 4096));  // the first view starts at the start
    const std::optional<std::string_view> view = source->view(4096, std::size_t{2} << 20);
    ASSERT_TRUE(view) << source->error();
    EXPECT_TRUE(source->viewsIntact());
    std::filesystem::resize_file(path, 10000);
    volatile const char* bytes = view->data();
    EXPECT_EQ(bytes[100], patterned(10000)[4096 + 100]);  // still in the file
    EXPECT_EQ(bytes[view->size() - 1], '\0');             // lost: a fault, caught
    EXPECT_FALSE(source->viewsIntact());
    EXPECT_EQ(source->error(), "the file became shorter while it was read");
}

// Cut inside a page: the bytes past the new end read as zeros with no fault at all, and the
// source still says the file shrank.
TEST(FileViewsOfAShrinkingFile, SayItWhenCutInsideAPage) {
    testing::TempFolder folder;
    const std::string path = folder.file("m.obj");
    writeFile(path, patterned(std::size_t{1} << 20));
    const auto source = open(path);
    ASSERT_TRUE(source);
    const std::optional<std::string_view> view = source->view(0, std::size_t{1} << 20);
    ASSERT_TRUE(view) << source->error();
    std::filesystem::resize_file(path, 50000);  // 50000 = 12 pages and 848 bytes
    volatile const char* bytes = view->data();
    EXPECT_EQ(bytes[50100], '\0');
    EXPECT_FALSE(source->viewsIntact());
    EXPECT_EQ(source->error(), "the file became shorter while it was read");
}

// Only one source shows views at a time; another reads, and once the first is gone a new one
// shows views again. Standard input never does.
TEST(FileViewsOfAShrinkingFile, OneSourceAtATimeAndNeverStandardInput) {
    testing::TempFolder folder;
    writeFile(folder.file("a.obj"), "v 1\r\n");
    auto first = open(folder.file("a.obj"));
    auto second = open(folder.file("a.obj"));
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->view(0, 4096));
    EXPECT_FALSE(second->view(0, 4096));
    first.reset();
    auto third = open(folder.file("a.obj"));
    ASSERT_TRUE(third);
    const auto view = third->view(0, 4096);
    ASSERT_TRUE(view);
    EXPECT_EQ(*view, "v 1\r\n");
    EXPECT_FALSE(standardInputByteSource()->view(0, 4096));
}

// A file that grew since it was opened is shown on to its new end.
TEST(FileViewsOfAShrinkingFile, AGrownFileIsShownToItsNewEnd) {
    testing::TempFolder folder;
    const std::string path = folder.file("m.obj");
    writeFile(path, "v 1\r\n");
    const auto source = open(path);
    ASSERT_TRUE(source);
    ASSERT_EQ(source->view(0, 4096).value_or("?"), "v 1\r\n");
    writeFile(path, "v 1\r\nv 2\r\n");
    EXPECT_EQ(source->view(5, 4096).value_or("?"), "v 2\r\n");
    EXPECT_EQ(source->view(10, 4096).value_or("?"), "");
}

}  // namespace
}  // namespace meshfold::platform
