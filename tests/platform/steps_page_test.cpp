// SPDX-License-Identifier: GPL-3.0-or-later
// The architecture page's table of a save's steps is the one the machine walks.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/save/save_steps.h"

namespace {

// Compares the architecture page's text between two HTML comment markers with the text built from
// the step tables, character for character. The opening marker and the single character after it,
// its line break, are cut off. A missing marker, or markers in the wrong order, give an empty
// text.
std::string between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t begin = text.find(from);
    const std::size_t end = text.find(to);
    if (begin == std::string::npos || end == std::string::npos || end < begin) return {};
    return text.substr(begin + from.size() + 1, end - begin - from.size() - 1);
}

TEST(StepsPage, ShowsTheTablesTheMachineWalks) {
    std::ifstream page(MESHFOLD_ARCHITECTURE_PAGE);
    ASSERT_TRUE(page) << MESHFOLD_ARCHITECTURE_PAGE;
    std::stringstream text;
    text << page.rdbuf();
    EXPECT_EQ(between(text.str(), "<!-- steps:begin -->", "<!-- steps:end -->"),
              meshfold::platform::stepsTableText())
        << "docs/ARCHITECTURE.md's table of steps differs from save_steps.cpp";
}

}  // namespace
