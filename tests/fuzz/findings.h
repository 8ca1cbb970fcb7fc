// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meshfold::fuzz {

// Keeps the first disagreement found, with enough context to reproduce it by eye.
class Findings {
public:
    void fail(std::string what);
    void expectTrue(bool condition, std::string_view what);
    void expectEqual(std::string_view what, std::string_view actual, std::string_view expected);
    void expectLines(std::string_view what, const std::vector<std::string>& actual,
                     const std::vector<std::string>& expected);

    bool clean() const { return !first_; }
    const std::optional<std::string>& first() const { return first_; }

private:
    std::optional<std::string> first_;
};

// The bytes with everything outside printable ASCII as \xNN, cut short when long.
std::string printable(std::string_view bytes);

}  // namespace meshfold::fuzz
