// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <span>
#include <string_view>

#include "widgets/control_row.h"

namespace meshfold::ui::convert_all {

// One window of Convert All: its caption, its client size in twips and its controls.
struct WindowLayout {
    std::string_view name;
    std::string_view caption;
    int clientWidth = 0;  // twips
    int clientHeight = 0;
    std::span<const widgets::ControlRow> rows;
};

// The question before a run: what it will convert, with which options; Cancel the default.
const WindowLayout& questionLayout();
// The progress of a run: the model being converted, a bar by bytes, the time left.
const WindowLayout& progressLayout();
// The summary after a run: each model and what became of it.
const WindowLayout& summaryLayout();
// After a run that saved every model: says so, and opens the summary only when asked.
const WindowLayout& allSavedLayout();

}  // namespace meshfold::ui::convert_all
