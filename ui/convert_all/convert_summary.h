// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include "ui/convert_all/layout_dialog.h"
#include "ui/convert_all/run_report.h"

namespace meshfold::ui::convert_all {

// After a run: every model and what became of it, sortable by a click on a column title (the
// Result column by what happened first: not saved, not reached, saved); Copy puts the headline
// and the list on the clipboard as text, one model a line; Undo All, offered when `undoAll` is
// given, puts every model the run saved back as it was.
class ConvertSummary final : public LayoutDialog {
    Q_OBJECT
public:
    ConvertSummary(QWidget* owner, std::vector<ResultRow> rows, const QString& headline,
                   std::function<bool()> undoAll = {});
    const std::vector<ResultRow>& rows() const { return rows_; }

private:
    void copyRows() const;

    std::vector<ResultRow> rows_;
    QString headline_;
};

// After a run that saved every model: says so; the summary opens only on Show Details.
class ConvertAllSaved final : public LayoutDialog {
    Q_OBJECT
public:
    ConvertAllSaved(QWidget* owner, std::vector<ResultRow> rows, const QString& headline,
                    std::function<bool()> undoAll = {});

private:
    std::vector<ResultRow> rows_;
    QString headline_;
    std::function<bool()> undoAll_;
};

// Wires a window's Undo All button to `undoAll`, once: a run is undone only once, and the button
// is offered no more once `undoAll` has run (true; false: it could not run yet). Without one the
// button is not offered.
void offerUndoAll(LayoutDialog& dialog, std::function<bool()> undoAll);

}  // namespace meshfold::ui::convert_all
