// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_preview.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/listing.h"
#include "core/preview/model_reader.h"
#include "core/translation.h"
#include "core/window_texts.h"
#include "platform/translations.h"
#include "widgets/preview/preview_view.h"
#include "widgets/preview/software_renderer.h"

namespace meshfold::ui {

namespace {

using preview::AsRead;
using preview::AsWritten;

// clang-format off
// The two columns, left to right: the view's name part, its heading (translated as tr() does).
struct PreviewColumn {
    preview::View view;
    // Goes into object names in buildLayout(): "AsRead" gives lblAsReadHeading, viewAsRead and
    // lblAsReadCount.
    const char* name;
    // Held untranslated, since the table is constexpr; buildLayout() translates it, and
    // endComparison() does so again to restore it.
    const char* heading;
};
constexpr std::array<PreviewColumn, preview::kViews> kColumns{{
    {AsRead,    "AsRead",    QT_TRANSLATE_NOOP("meshfold::ui::frmPreview", "As read")},
    {AsWritten, "AsWritten", QT_TRANSLATE_NOOP("meshfold::ui::frmPreview", "As written")},
}};
// clang-format on

constexpr float kTurnPerPixel = 0.01f;
// Bound on the camera's tip either way: at 0.01 a pixel, a vertical drag of 155 pixels from level
// reaches it.
constexpr float kMostTip = 1.55f;
// Factor for one zoom step; steps multiply, so two give 1.44 and one in then one out cancel, save
// where a limit cut in.
constexpr float kZoomStep = 1.2f;

// 1234567 as "1,234,567"; in a translation, as its language writes it.
QString grouped(std::uint64_t value) {
    const QLocale locale = platform::textLocale();
    if (locale != QLocale::c()) return locale.toString(static_cast<qulonglong>(value));
    // Commas go in from the right so that earlier positions stay valid: 1234567 has 7 digits, so
    // at 4 and then at 1. Stopping at 0 keeps 123456 from becoming ",123,456".
    QString digits = QString::number(value);
    for (auto at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    return digits;
}

// The English word is chosen by English's rule; a translation (of either word) takes the form
// its own language's rule gives the count.
QString counted(std::uint64_t count, const char* one, const char* many) {
    // The number is put in front here, already grouped; the count passed to tr() serves only to
    // pick the plural form.
    return grouped(count) + QLatin1Char(' ') +
           frmPreview::tr(count == 1 ? one : many, nullptr, platform::pluralCount(count));
}

}  // namespace

frmPreview::frmPreview(const Listing& output, const Listing& summary, const SummaryPlaces& places,
                       QWidget* owner)
    : QWidget(owner, Qt::Window),
      output_(output),
      summary_(summary),
      places_(places),
      worker_(std::make_unique<PreviewWorker>()) {
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(tr("Meshfold II - Preview"));
    buildLayout();
    setNotice(tr("No model loaded."));
}

// The worker goes first, while the window and its other members still exist, because its callbacks
// capture this and post to it.
frmPreview::~frmPreview() { worker_.reset(); }

void frmPreview::buildLayout() {
    auto* grid = new QGridLayout(this);
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
        const PreviewColumn& row = kColumns[column];
        const QString name = QString::fromLatin1(row.name);
        auto* heading = new QLabel(tr(row.heading), this);
        heading->setObjectName(QStringLiteral("lbl%1Heading").arg(name));
        auto* view = new widgets::PreviewView(this);
        view->setObjectName(QStringLiteral("view%1").arg(name));
        view->setAccessibleName(heading->text());
        auto* count = new QLabel(this);
        count->setObjectName(QStringLiteral("lbl%1Count").arg(name));
        const int at = static_cast<int>(column);
        grid->addWidget(heading, 0, at);
        grid->addWidget(view, 1, at);
        grid->addWidget(count, 2, at);
        grid->setColumnStretch(at, 1);
        // These arrays are indexed by the View value, not by the column, so later lookups hold
        // whatever order kColumns has.
        views_[row.view] = view;
        counts_[row.view] = count;
        headings_[row.view] = heading;
        // Both views drive the same slots and the one camera_, so turning or zooming either moves
        // both pictures together.
        connect(view, &widgets::PreviewView::turned, this, &frmPreview::turn);
        connect(view, &widgets::PreviewView::zoomed, this, &frmPreview::zoom);
        connect(view, &widgets::PreviewView::fitAsked, this, &frmPreview::fit);
        connect(view, &widgets::PreviewView::resized, this, &frmPreview::redraw);
    }
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("lblNote"));
    note_->setWordWrap(true);  // a long note takes lines, not width
    grid->addWidget(note_, 3, 0, 1, static_cast<int>(kColumns.size()));
    // Spare height goes to the row of views; headings, counts and the note keep what they need.
    grid->setRowStretch(1, 1);
}

// Called when the listings may have changed; it also ends the wait that letGo() began. A hidden
// window is only marked stale, and showEvent() builds later.
void frmPreview::listingsChanged() {
    endComparison();
    waiting_ = false;
    // All three must hold to skip the build. Without the model_ test, a build that failed for want
    // of memory would not be tried again while the generation stays the same.
    if (output_.generation() == askedGeneration_ && !stale_ && model_) return;
    stale_ = true;
    if (isVisible()) startBuild();
}

// Drops the present model ahead of a load. Until listingsChanged() clears waiting_, startBuild()
// refuses to build and a build result still in the queue is discarded.
void frmPreview::letGo() {
    endComparison();
    worker_->letGo();
    waiting_ = true;
    stale_ = true;
    // What is shown is of the file before: it gives way at once.
    model_.reset();
    for (QLabel* count : counts_) count->clear();
    note_->clear();
    setNotice(tr("Reading the model..."));
}

void frmPreview::startBuild() {
    // Both early returns leave stale_ set, so the next show or change of the listings tries again.
    if (waiting_) return setNotice(tr("Reading the model..."));
    if (output_.count() == 0) return setNotice(tr("No model loaded."));
    stale_ = false;
    askedGeneration_ = output_.generation();
    sinceAsked_.start();
    // With a model already held, its picture stays up until the new one replaces it.
    if (!model_) setNotice(tr("Reading the model..."));
    // Numbers each request so that only the latest is taken: if build 4 is asked for while 3 runs,
    // the result of 3 finds buildSerial_ at 4 and is dropped.
    const std::uint64_t serial = ++buildSerial_;
    worker_->build(output_, preview::sourceOrderOf(summary_, places_), triangleBudget_,
                   [this, serial](std::shared_ptr<const widgets::PreparedModel> model, double ms) {
                       // The callback only posts: the queued call runs on this window's own
                       // thread, where widgets may be touched. With this as its context, Qt
                       // discards the call if the window is gone by then.
                       QMetaObject::invokeMethod(
                           this,
                           [this, serial, model, ms] {
                               // A model of listings since changed is of no use.
                               if (serial == buildSerial_ && !waiting_) takeModel(model, ms);
                           },
                           Qt::QueuedConnection);
                   });
}

// Takes a finished build on the window's thread; a null model is reported as lack of memory, and
// the earlier model's counts and note are cleared with it.
void frmPreview::takeModel(std::shared_ptr<const widgets::PreparedModel> model, double ms) {
    if (!model) {
        model_.reset();
        for (QLabel* count : counts_) count->clear();
        note_->clear();
        QString notice =
            QString::fromStdString(text::translated("CoreTexts", text::kNotEnoughMemory));
        // The shared text is a fragment, so a capital and a full stop make it a sentence.
        notice[0] = notice[0].toUpper();
        return setNotice(notice + u'.');
    }
    model_ = std::move(model);
    figures_.buildMs = ms;
    figures_.modelBytes = model_->model.storageBytes();
    ++figures_.builds;
    camera_ = {};
    firstDrawing_ = true;
    // Starts at the full count, so the note says nothing of triangles left undrawn until a drawing
    // reports fewer. It must be set before showCounts(), which builds the note from it.
    figures_.drawnTriangles = model_->model.triangleCount();
    showCounts();
    redraw();
    emit built();
}

void frmPreview::showCounts() {
    for (const PreviewColumn& column : kColumns)
        counts_[column.view]->setText(countText(column.view));
    note_->setText(noteText());
    const preview::PreviewModel& model = model_->model;
    // An empty notice also removes "Reading the model...".
    setNotice(model.drawsNothing() ? tr("The model has no faces.") : QString());
}

QString frmPreview::countText(preview::View which) const {
    if (!model_) return {};
    // Parts are counted for each reading and may differ between the columns; the face count is
    // common to both.
    const preview::ModelCounts& counts = model_->model.counts;
    return counted(counts.readings[which].parts, QT_TR_N_NOOP("part"), QT_TR_N_NOOP("parts")) +
           QStringLiteral(", ") +
           counted(counts.faces, QT_TR_N_NOOP("face"), QT_TR_N_NOOP("faces"));
}

// Joins whatever needs saying about the model and its current drawing with semicolons; empty when
// nothing does. The first three cases exclude each other, lines being tested first.
QString frmPreview::noteText() const {
    if (!model_) return {};
    const preview::ModelCounts& counts = model_->model.counts;
    QStringList notes;
    const preview::PreviewModel& model = model_->model;
    if (counts.faces == 0 && !model.segments.empty())
        notes << (model.points.empty() ? tr("The model has no faces; its lines are drawn.")
                                       : tr("The model has no faces; its lines and points are "
                                            "drawn."));
    else if (counts.bareVertices)
        notes << tr("The model has no faces; its vertices are drawn as points.");
    else if (counts.faces == 0 && !model.points.empty())
        notes << tr("The model has no faces; its points are drawn.");
    if (model_->fit.leftOut > 0 && !model.drawsNothing())
        notes << tr("%1 that nothing drawn uses left out of the view's fit")
                     .arg(counted(model_->fit.leftOut, QT_TR_N_NOOP("vertex"),
                                  QT_TR_N_NOOP("vertices")));
    // Bad faces have their own note below, so they are not counted as missing here. Of 100 faces
    // with 10 bad, 90 drawn gives no note (90 + 10 is not below 100), while 60 drawn gives
    // "showing 60 of 100 faces".
    if (counts.drawnFaces + counts.badFaces < counts.faces)
        notes
            << tr("showing %1 of %2 faces").arg(grouped(counts.drawnFaces), grouped(counts.faces));
    const std::size_t triangles = model_->model.triangleCount();
    // Depends on the camera, unlike the other notes, which is why takeViews() rebuilds the text
    // when the number changes.
    if (figures_.drawnTriangles < triangles)
        notes << tr("%1 of %2 triangles in this view: its faces cover it many times over")
                     .arg(grouped(figures_.drawnTriangles), grouped(triangles));
    if (counts.badFaces > 0)
        notes << tr("%1 left out: an index names no vertex")
                     .arg(counted(counts.badFaces, QT_TR_N_NOOP("face"), QT_TR_N_NOOP("faces")));
    return notes.join(QStringLiteral("; "));
}

void frmPreview::redraw() {
    // A comparison takes precedence over the model and is drawn directly, without the worker.
    if (comparing()) return drawComparison();
    if (!model_ || !isVisible()) return;
    // One size serves both pictures, as the two columns have equal stretch.
    const QSize size = views_[AsRead]->size();
    worker_->render(camera_, size,
                    [this](PreviewWorker::Views views, double ms, std::size_t drawn) {
                        QMetaObject::invokeMethod(
                            this, [this, views, ms, drawn] { takeViews(views, ms, drawn); },
                            Qt::QueuedConnection);
                    });
}

void frmPreview::takeViews(PreviewWorker::Views views, double ms, std::size_t triangles) {
    for (const PreviewColumn& column : kColumns) views_[column.view]->setImage(views[column.view]);
    if (triangles != figures_.drawnTriangles) {
        figures_.drawnTriangles = triangles;
        note_->setText(noteText());
    }
    figures_.renderMs = ms;
    ++figures_.renders;
    // Only the first drawing after a new model sets readyMs, so it spans the request, the build
    // and the rendering; 250,000,000 ns gives 250 ms.
    if (std::exchange(firstDrawing_, false))
        figures_.readyMs = static_cast<double>(sinceAsked_.nsecsElapsed()) / 1e6;
    emit drawn();
}

void frmPreview::turn(QPoint delta) {
    camera_.turn += static_cast<float>(delta.x()) * kTurnPerPixel;
    // Only the tip is limited; the turn adds up freely. A drag of (50, 20) adds 0.5 to the turn
    // and 0.2 to the tip.
    camera_.tip = std::clamp(camera_.tip + static_cast<float>(delta.y()) * kTurnPerPixel, -kMostTip,
                             kMostTip);
    redraw();
}

void frmPreview::zoom(int steps) {
    // Negative steps divide: from 1, two steps give 1.44 and minus one about 0.83. The result is
    // held between 0.05 and 50.
    camera_.zoom =
        std::clamp(camera_.zoom * std::pow(kZoomStep, static_cast<float>(steps)), 0.05f, 50.0f);
    redraw();
}

void frmPreview::fit() {
    camera_ = {};
    redraw();
}

// Shows two texts side by side in place of the model, which stays in model_. The left text and
// heading go to the view whose value is 0, the right to the other.
void frmPreview::compare(const QString& leftHeading, std::string_view left,
                         const QString& rightHeading, std::string_view right) {
    const std::array<std::string_view, preview::kViews> texts{left, right};
    const std::array<QString, preview::kViews> headings{leftHeading, rightHeading};
    note_->clear();
    for (const PreviewColumn& column : kColumns) {
        // Both models must be in place before drawComparison(), which dereferences each without a
        // test.
        comparison_[column.view] = std::make_shared<const widgets::PreparedModel>(
            widgets::prepare(preview::readText(texts[column.view])));
        const preview::ModelCounts& counts = comparison_[column.view]->model.counts;
        headings_[column.view]->setText(headings[column.view]);
        counts_[column.view]->setText(
            counted(counts.readings[AsRead].parts, QT_TR_N_NOOP("part"), QT_TR_N_NOOP("parts")) +
            QStringLiteral(", ") +
            counted(counts.faces, QT_TR_N_NOOP("face"), QT_TR_N_NOOP("faces")));
    }
    camera_ = {};
    drawComparison();
}

// Each version drawn alone, as read, here: the comparison is asked for while a question waits
// for the user, and its models are small next to what the thread serves.
void frmPreview::drawComparison() {
    if (!isVisible()) return;
    for (const PreviewColumn& column : kColumns) {
        const widgets::PreparedModel& model = *comparison_[column.view];
        views_[column.view]->setNotice(model.model.drawsNothing() ? tr("The model has no faces.")
                                                                  : QString());
        // Both readings are rendered, and only the AsRead picture is kept.
        views_[column.view]->setImage(
            widgets::renderViews(model, camera_, views_[column.view]->size(), 0)[AsRead]);
    }
}

void frmPreview::endComparison() {
    // letGo() and listingsChanged() call this every time; without the test, it would wipe the
    // counts of a model shown normally.
    if (!comparing()) return;
    for (const PreviewColumn& column : kColumns) {
        comparison_[column.view].reset();
        headings_[column.view]->setText(tr(column.heading));
        counts_[column.view]->clear();
    }
}

void frmPreview::setNotice(const QString& text) {
    for (widgets::PreviewView* view : views_) view->setNotice(text);
}

void frmPreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Catches up on what was put off while hidden: a build if the listings changed, otherwise just
    // a drawing, since redraw() skips a hidden window.
    if (stale_)
        startBuild();
    else
        redraw();
}

void frmPreview::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The main window unticks its Preview item on this signal. Hiding the window with hide() sends
    // no close event, so the signal is not emitted then.
    emit closed();
}

void frmPreview::keyPressEvent(QKeyEvent* event) {
    // Home resets the camera and goes no further; other keys get the default handling.
    if (event->key() == Qt::Key_Home) return fit();
    QWidget::keyPressEvent(event);
}

}  // namespace meshfold::ui
