// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "core/converter_window.h"
#include "core/listing.h"

namespace meshfold::bench {

// The values the loader and the write-back read and change, and nothing on screen: the file
// `name` in `folder` is the one selected. Errors go to standard error.
class HeadlessWindow final : public ConverterWindow {
public:
    HeadlessWindow(std::string folder, std::string name)
        : folder_(std::move(folder)), name_(std::move(name)) {}

    Listing& list1() override { return list1_; }
    Listing& list2() override { return list2_; }
    int check1Value() const override { return 1; }  // "Clean File" ticked, as at start-up
    void setCommand1Enabled(bool) override {}
    void setStatusText(std::string_view) override {}
    std::string dir1Path() const override { return folder_; }
    int file1ListIndex() const override { return 0; }
    std::string file1Entry(int index) const override { return index == 0 ? name_ : ""; }
    void refreshListings() override {}
    void processEvents() override {}
    void showError(std::string_view, std::string_view message) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        failed_ = true;
    }
    void closeNow() override {}

    bool failed() const { return failed_; }

private:
    std::string folder_;
    std::string name_;
    Listing list1_;
    Listing list2_;
    bool failed_ = false;
};

}  // namespace meshfold::bench
