// SPDX-License-Identifier: GPL-3.0-or-later
// At the default size every row of the fixed layout stands above the status bar; a stored
// height is kept as it was stored.
#include <QStatusBar>

#include "tests/ui/window_fixture.h"
#include "widgets/listing_view.h"
#include "widgets/twips_pixels.h"
#include "widgets/window_geometry.h"

namespace meshfold::ui::testing {
namespace {

class DefaultHeight : public WindowTest {
protected:
    // The lowest pixel row of `name` that is not covered, in the window's coordinates.
    int bottomOf(const char* name) const {
        const auto* widget = control<QWidget>(name);
        return widget->mapTo(window_.get(), QPoint(0, widget->height())).y();
    }
    int statusBarTop() const { return control<QStatusBar>("sbStatusBar")->geometry().top(); }
    // Whether the control shows whole inside the central area the status bar does not cover.
    bool wholeAboveStatusBar(const char* name) const {
        return bottomOf(name) <= statusBarTop() &&
               window_->centralWidget()->rect().contains(control<QWidget>(name)->geometry());
    }
};

TEST_F(DefaultHeight, EveryRowOfTheListsStandsAboveTheStatusBar) {
    openWindow();
    for (const char* name : {"File1", "List2", "Frame2", "Dir1", "List1"})
        EXPECT_TRUE(wholeAboveStatusBar(name)) << name << " ends at " << bottomOf(name)
                                               << ", the status bar begins at " << statusBarTop();
    // Only the height grew.
    const QRect outer = widgets::outerGeometry(*window_);
    EXPECT_EQ(outer.topLeft(), QPoint(widgets::twipsToPixels(1000), widgets::twipsToPixels(1000)));
    EXPECT_EQ(outer.width(), widgets::twipsToPixels(6500));
}

TEST_F(DefaultHeight, AStoredHeightIsKeptAsStored) {
    storeSetting("MainHeight", "6500");
    openWindow();
    EXPECT_EQ(widgets::outerGeometry(*window_).height(), widgets::twipsToPixels(6500));
}

}  // namespace
}  // namespace meshfold::ui::testing
