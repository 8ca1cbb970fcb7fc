#pragma once

#include <QTableView>

namespace meshfold::platform {

// An unsorted single-selection list box for listings of millions of lines. It is a one-column
// table without headers or grid: a table's rows of one fixed height are kept as a single span,
// so adding rows costs the same however many there are, where a QListView lays out every row
// again on each insert.
class ListingView final : public QTableView {
public:
    explicit ListingView(QWidget* parent = nullptr);

    int rowHeight() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitRowHeight();
};

}  // namespace meshfold::platform
