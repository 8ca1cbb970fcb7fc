// SPDX-License-Identifier: GPL-3.0-or-later
// Every file of the seed corpus goes through the same check the fuzzer runs, so the ordinary
// test command covers it without clang.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/input_check.h"

namespace {

// Turns the regular files directly inside the corpus folder into one parameterized test each,
// named after the file, and fails a test with the finding its bytes produce. The folder is listed
// when the test program runs, so a new seed needs no change here.
std::vector<std::string> corpusFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(MESHFOLD_FUZZ_CORPUS))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting keeps the test order steady.
    std::sort(names.begin(), names.end());
    return names;
}

std::string readBytes(const std::filesystem::path& path) {
    // Binary mode keeps CR LF and ^Z bytes as stored.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// GoogleTest accepts only letters, digits and underscores here, so "a-b.obj" becomes "a_b_obj".
// Names must still differ afterwards.
std::string testNameOf(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

class SeedCorpus : public ::testing::TestWithParam<std::string> {};

TEST_P(SeedCorpus, AgreesWithTheModel) {
    const std::string bytes = readBytes(std::filesystem::path(MESHFOLD_FUZZ_CORPUS) / GetParam());
    const auto finding = meshfold::fuzz::checkInput(
        reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    EXPECT_FALSE(finding.has_value()) << *finding;
}

INSTANTIATE_TEST_SUITE_P(Files, SeedCorpus, ::testing::ValuesIn(corpusFiles()), testNameOf);

}  // namespace
