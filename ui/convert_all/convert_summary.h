// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "ui/convert_all/layout_dialog.h"
#include "ui/convert_all/run_report.h"

namespace meshfold::ui::convert_all {

// After a run: every model and what became of it, sortable by a click on a column title (the
// Result column by what happened first: not saved, not reached, saved); Copy puts the headline
// and the list on the clipboard as text, one model a line.
class ConvertSummary final : public LayoutDialog {
    Q_OBJECT
public:
    ConvertSummary(QWidget* owner, std::vector<ResultRow> rows, const QString& headline);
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
    ConvertAllSaved(QWidget* owner, std::vector<ResultRow> rows, const QString& headline);

private:
    std::vector<ResultRow> rows_;
    QString headline_;
};

}  // namespace meshfold::ui::convert_all
