// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/converter_window.h"
#include "core/listing.h"
#include "core/summary_places.h"

namespace meshfold::testing {

// What the window showed each time an operation let events through.
struct YieldSnapshot {
    std::string status;
    bool writeEnabled;
};

// The window values the loader and the write-back read and change, as plain members, with a
// record of what they were told.
class FakeWindow final : public ConverterWindow {
public:
    Listing summary;
    Listing output;
    bool cleanFile = true;
    // Whether Clean File is ticked at its k-th reading; without one, cleanFile.
    std::function<bool(std::size_t)> cleanFileScript;
    mutable std::size_t cleanFileReads = 0;
    bool foldObjects = false;
    bool writeEnabled = true;
    std::vector<std::string> statusHistory{"Idle"};
    std::vector<bool> writeEnabledHistory;
    std::string dir = "/models";
    std::vector<std::string> entries;
    int selected = -1;
    std::vector<std::string> errors;
    int yields = 0;
    std::vector<YieldSnapshot> snapshots;  // what it showed at each yield
    // The status and the number of errors shown when each operation ended.
    std::vector<std::pair<std::string, std::size_t>> endings;
    std::vector<OperationKind> starts;  // each operation, as the converter names it
    int closes = 0;
    std::function<void()> onProcessEvents;  // what the user does while an operation yields
    std::function<void()> onFirstYield;     // what the user does the first time events run

    SummaryPlaces places;  // where the summary's lines stood among the output's
    Listing& summaryListing() override { return summary; }
    Listing& outputListing() override { return output; }
    SummaryPlaces* summaryPlaces() override { return &places; }
    bool cleanFileChecked() const override {
        return cleanFileScript ? cleanFileScript(cleanFileReads++) : cleanFile;
    }
    bool foldObjectsChecked() const override { return foldObjects; }
    void setWriteEnabled(bool enabled) override {
        writeEnabled = enabled;
        writeEnabledHistory.push_back(enabled);
    }
    void setStatusText(std::string_view text) override { statusHistory.emplace_back(text); }
    std::string sourceFolder() const override { return dir; }
    int selectedFileIndex() const override { return selected; }
    std::string listedFile(int index) const override {
        return index >= 0 && index < static_cast<int>(entries.size()) ? entries[index] : "";
    }
    void refreshListings() override {}
    void operationStarted(OperationKind kind) override { starts.push_back(kind); }
    void operationEnded() override { endings.emplace_back(status(), errors.size()); }
    void processEvents() override {
        ++yields;
        snapshots.push_back({status(), writeEnabled});
        if (onFirstYield) {
            const auto action = std::move(onFirstYield);
            onFirstYield = nullptr;
            action();
        }
        if (onProcessEvents) onProcessEvents();
    }
    void showError(std::string_view, std::string_view message) override {
        errors.emplace_back(message);
    }
    void closeNow() override { ++closes; }
    // What the user answers when asked about a file whose save was stopped halfway.
    UnfinishedSaveChoice unfinishedChoice = UnfinishedSaveChoice::LeaveAlone;
    std::vector<UnfinishedSaveQuestion> questions;
    UnfinishedSaveChoice askAboutUnfinishedSave(const UnfinishedSaveQuestion& question) override {
        questions.push_back(question);
        return unfinishedChoice;
    }
    std::vector<UnfinishedSaveChoice> settled;  // each choice carried out
    void unfinishedSaveSettled(const UnfinishedSaveQuestion&,
                               UnfinishedSaveChoice choice) override {
        settled.push_back(choice);
    }

    const std::string& status() const { return statusHistory.back(); }
};

}  // namespace meshfold::testing
