/*
 * Strips a table view down to a plain list and ties its row height to the font. The constructor
 * sets the height, and a font change sets it again before the base class handles the event.
 */
#include "listing_view.h"

#include <QEvent>
#include <QHeaderView>

namespace meshfold::platform {

ListingView::ListingView(QWidget* parent) : QTableView(parent) {
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setCornerButtonEnabled(false);
    fitRowHeight();
}

int ListingView::rowHeight() const { return verticalHeader()->defaultSectionSize(); }

void ListingView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) fitRowHeight();
    QTableView::changeEvent(event);
}

void ListingView::fitRowHeight() {
    // Lowers the floor first, so the style's own minimum does not limit rows in a small font. A
    // font 15 pixels high gives rows of 17.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
}

}  // namespace meshfold::platform
