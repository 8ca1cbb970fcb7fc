#include "ui/convert_all/convert_summary.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/translations.h"

namespace meshfold::ui::convert_all {

namespace {

constexpr int kFileColumn = 0;
constexpr int kResultColumn = 1;

// Sorted by result, the rows go by what happened (the ones that need a look first), then by
// the words; by file, by the name.
class ResultItem final : public QTreeWidgetItem {
public:
    explicit ResultItem(const ResultRow& row)
        : QTreeWidgetItem(QStringList{row.name, row.result}), group_(row.group) {
        // A long reason is cut at the column's edge: the whole of it on hovering.
        setToolTip(kFileColumn, row.name);
        setToolTip(kResultColumn, row.result);
    }

    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() ? treeWidget()->sortColumn() : kFileColumn;
        const auto& that = static_cast<const ResultItem&>(other);
        if (column == kResultColumn && group_ != that.group_) return group_ < that.group_;
        if (text(column) != other.text(column)) return text(column) < other.text(column);
        return text(kFileColumn) < other.text(kFileColumn);
    }

private:
    ResultGroup group_;
};

}  // namespace

ConvertSummary::ConvertSummary(QWidget* owner, std::vector<ResultRow> rows, const QString& headline)
    : LayoutDialog(summaryLayout(), owner), rows_(std::move(rows)), headline_(headline) {
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    control<QLabel>("lblSummary")->setText(headline);
    auto* table = control<QTreeWidget>("tblResults");
    table->setSortingEnabled(false);
    for (const ResultRow& row : rows_) table->addTopLevelItem(new ResultItem(row));
    table->header()->resizeSection(kFileColumn, table->width() / 3);
    // Shown first in the order of the run; a click on a title sorts.
    table->header()->setSortIndicator(-1, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    auto* close = control<QPushButton>("cmdClose");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(control<QPushButton>("cmdCopy"), &QPushButton::clicked, this,
            &ConvertSummary::copyRows);
}

// The headline first, then one model a line: what a bug report needs.
void ConvertSummary::copyRows() const {
    QGuiApplication::clipboard()->setText(headline_ + '\n' + rowsAsText(rows_));
}

ConvertAllSaved::ConvertAllSaved(QWidget* owner, std::vector<ResultRow> rows,
                                 const QString& headline)
    : LayoutDialog(allSavedLayout(), owner), rows_(std::move(rows)), headline_(headline) {
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    control<QLabel>("lblAllSaved")
        ->setText(rows_.size() == 1 ? tr("The model was converted and saved.")
                                    : tr("All %n models were converted and saved.", nullptr,
                                         platform::pluralCount(rows_.size())));
    auto* close = control<QPushButton>("cmdClose");
    close->setDefault(true);
    close->setFocus();
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(control<QPushButton>("cmdDetails"), &QPushButton::clicked, this, [this] {
        auto* summary = new ConvertSummary(parentWidget(), rows_, headline_);
        summary->show();
        accept();
    });
}

}  // namespace meshfold::ui::convert_all
