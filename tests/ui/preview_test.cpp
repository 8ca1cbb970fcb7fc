// SPDX-License-Identifier: GPL-3.0-or-later
// Options > Preview: the model as read and as written, drawn in software, following the loads.
#include <QAction>
#include <QColor>
#include <QLabel>
#include <map>

#include "core/preview/model_reader.h"
#include "tests/ui/window_fixture.h"
#include "ui/frm_preview.h"
#include "widgets/preview/camera.h"
#include "widgets/preview/preview_view.h"
#include "widgets/preview/software_renderer.h"

namespace meshfold::ui::testing {
namespace {

using preview::AsRead;
using preview::AsWritten;

// A unit cube, one group per side, each side two triangles.
const char* const kCube =
    "# cube\r\nv 0 0 0\r\nv 1 0 0\r\nv 1 1 0\r\nv 0 1 0\r\nv 0 0 1\r\nv 1 0 1\r\nv 1 1 1\r\n"
    "v 0 1 1\r\ng front\r\nf 1 4 3\r\nf 1 3 2\r\ng back\r\nf 5 6 7\r\nf 5 7 8\r\n"
    "g bottom\r\nf 1 2 6\r\nf 1 6 5\r\ng top\r\nf 4 8 7\r\nf 4 7 3\r\ng left\r\nf 1 5 8\r\n"
    "f 1 8 4\r\ng right\r\nf 2 3 7\r\nf 2 7 6\r\n";

// The hues of an image's coloured pixels, as groups of neighbouring degrees: one per part
// colour, however the light shades it.
int hueGroups(const std::vector<QImage>& images) {
    // One counter per degree of hue, summed over all the images, so a side visible in just one of
    // them still counts.
    std::array<int, 360> pixels{};
    for (const QImage& image : images)
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = QColor::fromRgb(image.pixel(x, y));
                // The saturation test must come first: hsvHue() is -1 for a grey pixel and would
                // index before the array. Pale and very dark pixels are left out as well.
                if (colour.hsvSaturation() > 40 && colour.value() > 30) ++pixels[colour.hsvHue()];
            }
    constexpr int kNoise = 10;  // pixels of a hue below this are edges, not a side
    int groups = 0;
    for (int hue = 0; hue < 360; ++hue)
        if (pixels[hue] >= kNoise && pixels[(hue + 359) % 360] < kNoise) ++groups;
    return groups;
}

class PreviewTest : public WindowTest {
protected:
    frmPreview& openPreview(const std::string& model, const char* name = "model.obj") {
        writeFile(path(QStringLiteral("models/") + name), QByteArray::fromStdString(model));
        frmMain& window = openWindow();
        browseTo("models");
        clickFile(QString::fromLatin1(name));
        EXPECT_TRUE(waitIdle());
        window.findChild<QAction*>("mnuOptionsPreview")->trigger();
        EXPECT_NE(frmMainTestPeer::preview(window), nullptr);
        return *frmMainTestPeer::preview(window);
    }
    bool waitDrawn(frmPreview& preview, std::uint64_t renders = 1) {
        return waitUntil([&] { return preview.figures().renders >= renders; }, 20000);
    }
    // Both views drawn from two sides, so every side of the cube is seen once.
    std::array<std::vector<QImage>, preview::kViews> fromBothSides(frmPreview& preview) {
        std::array<std::vector<QImage>, preview::kViews> images;
        for (const QPoint turn : {QPoint(0, 0), QPoint(314, -90)}) {
            const std::uint64_t before = preview.figures().renders;
            if (!turn.isNull()) emit preview.view(AsRead)->turned(turn);
            EXPECT_TRUE(waitDrawn(preview, before + (turn.isNull() ? 0 : 1)));
            for (const preview::View view : {AsRead, AsWritten})
                images[view].push_back(preview.view(view)->image());
        }
        return images;
    }
};

TEST_F(PreviewTest, ShowsTheCubeInSixColoursAsReadAndOneAsWritten) {
    frmPreview& preview = openPreview(kCube);
    ASSERT_TRUE(waitDrawn(preview));
    EXPECT_EQ(preview.windowTitle(), "Meshfold II - Preview");
    EXPECT_EQ(preview.countText(AsRead), "6 parts, 12 faces");
    EXPECT_EQ(preview.countText(AsWritten), "1 part, 12 faces");
    const auto images = fromBothSides(preview);
    EXPECT_EQ(hueGroups(images[AsRead]), 6);
    EXPECT_EQ(hueGroups(images[AsWritten]), 1);
}

TEST_F(PreviewTest, FollowsTheNextLoad) {
    writeFile(path("models/two.obj"),
              "v 0 0 0\nv 1 0 0\nv 0 1 0\no a\nf 1 2 3\no b\nf 3 2 1\nl 1 2\n");
    frmPreview& preview = openPreview(kCube);
    ASSERT_TRUE(waitDrawn(preview));
    clickFile("two.obj");
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(waitUntil([&] { return preview.figures().builds >= 2; }));
    EXPECT_EQ(preview.countText(AsRead), "2 parts, 2 faces");
    EXPECT_EQ(preview.countText(AsWritten), "2 parts, 2 faces") << "objects not folded";
}

TEST_F(PreviewTest, AModelThatDrawsNothingSaysSo) {
    frmPreview& preview = openPreview("# only words\ng a\n");
    ASSERT_TRUE(waitUntil([&] { return preview.figures().builds >= 1; }));
    EXPECT_EQ(preview.view(AsRead)->notice(), "The model has no faces.");
    EXPECT_EQ(preview.view(AsWritten)->notice(), "The model has no faces.");
    EXPECT_EQ(preview.countText(AsRead), "0 parts, 0 faces");
}

// A point cloud: its bare vertices are what is drawn, and the note says so.
TEST_F(PreviewTest, BareVerticesAreDrawnAsPoints) {
    frmPreview& preview = openPreview("v 0 0 0\nv 1 0 0\nv 0 1 1\ng a\n");
    ASSERT_TRUE(waitDrawn(preview));
    EXPECT_EQ(preview.view(AsRead)->notice(), "");
    EXPECT_EQ(preview.noteText(), "The model has no faces; its vertices are drawn as points.");
    EXPECT_FALSE(preview.view(AsRead)->image().isNull());
}

TEST_F(PreviewTest, AboveTheBudgetItSaysHowManyFacesItShows) {
    std::string model = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
    for (int i = 0; i < 3000; ++i) model += "f 1 2 3\n";
    writeFile(path("models/many.obj"), QByteArray::fromStdString(model));
    frmPreview& preview = openPreview(kCube);
    ASSERT_TRUE(waitDrawn(preview));
    frmPreviewTestPeer::setTriangleBudget(preview, 1000);
    clickFile("many.obj");
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(waitUntil([&] { return preview.figures().builds >= 2; }));
    EXPECT_EQ(preview.noteText(), "showing 1,000 of 3,000 faces");
    EXPECT_EQ(preview.countText(AsRead), "1 part, 3,000 faces");
}

TEST_F(PreviewTest, ClosingItUnticksTheMenuItem) {
    frmPreview& preview = openPreview(kCube);
    auto* item = window_->findChild<QAction*>("mnuOptionsPreview");
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(preview.isVisible());
    preview.close();
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    // The same object shows again, so closing the preview hides it and does not destroy it; the
    // reference stays good through all of these steps.
    EXPECT_TRUE(preview.isVisible());
    item->trigger();
    EXPECT_FALSE(preview.isVisible());
}

TEST_F(PreviewTest, IsOffAtEveryStart) {
    frmMain& window = openWindow();
    EXPECT_FALSE(window.findChild<QAction*>("mnuOptionsPreview")->isChecked());
    EXPECT_EQ(frmMainTestPeer::preview(window), nullptr);
}

TEST_F(PreviewTest, APointsOnlyModelIsDrawnAndSaysSo) {
    frmPreview& preview =
        openPreview("v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\ng dots\np 1 2 3 4\n", "dots.obj");
    ASSERT_TRUE(waitDrawn(preview));
    EXPECT_EQ(preview.view(AsRead)->notice(), "") << "something is drawn";
    EXPECT_EQ(preview.noteText(), "The model has no faces; its points are drawn.");
}

// One stray vertex far away that no element uses: the view fits the face, and says it left one
// vertex out.
TEST_F(PreviewTest, AFarVertexNothingUsesIsLeftOutOfTheFit) {
    frmPreview& preview = openPreview("v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1e30 1e30 1e30\nf 1 2 3\n");
    ASSERT_TRUE(waitDrawn(preview));
    EXPECT_EQ(preview.noteText(), "1 vertex that nothing drawn uses left out of the view's fit");
    const QImage& image = preview.view(AsRead)->image();
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            coloured += image.pixel(x, y) != widgets::kBackground;
    EXPECT_GT(coloured, image.width() * image.height() / 20) << "the face fills the view";
}

// The fit of a model: only the vertices its drawn elements use, or all of them when it draws
// nothing.
struct FitCase {
    const char* name;
    const char* text;
    float radius;
    std::uint64_t leftOut;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class PreviewFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(PreviewFit, CoversTheVerticesDrawn) {
    const widgets::ModelFit fit = widgets::fitOf(preview::readText(GetParam().text));
    EXPECT_FLOAT_EQ(fit.radius, GetParam().radius);
    EXPECT_EQ(fit.leftOut, GetParam().leftOut);
}

INSTANTIATE_TEST_SUITE_P(
    Models, PreviewFit,
    ::testing::Values(FitCase{"AllUsed", "v 0 0 0\nv 2 0 0\nv 0 2 0\nf 1 2 3\n", 1.41421354f, 0},
                      FitCase{"FarUnused", "v 0 0 0\nv 2 0 0\nv 0 2 0\nv 1e30 0 0\nf 1 2 3\n",
                              1.41421354f, 1},
                      FitCase{"FarUsedByALine",
                              "v 0 0 0\nv 2 0 0\nv 1 0 0\nv 200 0 0\nf 1 2 3\nl 1 4\n", 100.0f, 0},
                      FitCase{"Points", "v 0 0 0\nv 4 0 0\nv 99 99 99\np 1 2\n", 2.0f, 1},
                      FitCase{"NothingDrawn", "v 0 0 0\nv 2 0 0\n", 1.0f, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// A model of points alone: each point shows as a small square in the part's colour.
TEST(PreviewDrawing, PointsAreDrawnAsPoints) {
    widgets::PreparedModel prepared =
        widgets::prepare(preview::readText("v 0 0 0\nv 1 0 0\nv 1 1 0\np 1 2 3\n"));
    const auto images = widgets::renderViews(prepared, {}, QSize(100, 100), 2);
    int coloured = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            coloured += images[AsRead].pixel(x, y) != widgets::kBackground;
    EXPECT_GE(coloured, 3 * 4);  // three points of a few pixels each
    EXPECT_LE(coloured, 3 * 9);
}

// A model drawn from its lines alone: the lines show, in the part's colour.
TEST(PreviewDrawing, LinesAreDrawnAsLines) {
    widgets::PreparedModel prepared =
        widgets::prepare(preview::readText("v 0 0 0\nv 1 0 0\nv 1 1 0\nl 1 2 3\n"));
    const auto images = widgets::renderViews(prepared, {}, QSize(100, 100), 2);
    int coloured = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            coloured += images[AsRead].pixel(x, y) != widgets::kBackground;
    EXPECT_GT(coloured, 100);   // two lines across most of the view
    EXPECT_LT(coloured, 1000);  // lines, not a filled triangle
}

}  // namespace
}  // namespace meshfold::ui::testing
