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

    Listing& summaryListing() override { return summary_; }
    Listing& outputListing() override { return output_; }
    bool cleanFileChecked() const override { return true; }  // "Clean File" ticked, as at start-up
    void setWriteEnabled(bool) override {}
    void setStatusText(std::string_view) override {}
    std::string sourceFolder() const override { return folder_; }
    int selectedFileIndex() const override { return 0; }
    std::string listedFile(int index) const override { return index == 0 ? name_ : ""; }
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
    Listing summary_;
    Listing output_;
    bool failed_ = false;
};

}  // namespace meshfold::bench
