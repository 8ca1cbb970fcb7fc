// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the loader and the write-back see it.
#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>
#include <chrono>

#include "core/clock.h"
#include "core/listing_place.h"
#include "core/preview/object_parts.h"
#include "core/window_texts.h"
#include "platform/event_queue.h"
#include "ui/frm_main.h"
#include "ui/message_sink.h"
#include "ui/unfinished_save_texts.h"
#include "widgets/file_list.h"
#include "widgets/folder_list.h"
#include "widgets/listing_model.h"
#include "widgets/listing_view.h"
#include "widgets/status_text.h"

namespace meshfold::ui {

namespace {

// Growing listings are shown this often; each showing costs a relayout and a repaint, so a
// long load spends its time reading rather than drawing.
constexpr int kListingRefreshMs = 40;

// A moment as the local time of day the notices give, "14:05:09".
QString timeOfDay(std::chrono::system_clock::time_point moment) {
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch());
    return QDateTime::fromMSecsSinceEpoch(sinceEpoch.count()).toString(u"HH:mm:ss");
}

}  // namespace

bool frmMain::cleanFileChecked() const { return check1_->isChecked(); }

bool frmMain::foldObjectsChecked() const { return mnuOptionsFoldObjects_->isChecked(); }

bool frmMain::keepBackupChecked() const { return mnuOptionsKeepBackup_->isChecked(); }

void frmMain::setWriteEnabled(bool enabled) { command1_->setEnabled(enabled); }

void frmMain::operationStarted(OperationKind kind) {
    updateUndoItem();
    lastOperation_ = kind;
    // A write-back appends its lines to the summary: they are shown, as the sign it happened.
    showSummaryEnd_ = kind == OperationKind::WriteBack;
    // A file read again for other options is still the file saved: its notice stays, and it
    // is shown where the user was reading it (noted by reloadStarting()).
    if (kind != OperationKind::Load) return;
    // The notice tells of the last write-back; a load of a file leaves nothing there. A load
    // cancels a reload, and starts from the first lines.
    widgets::setStatusNotice(*sbStatusBar_, {}, {});
    reloadPlaces_.reset();
}

namespace {

// Where a view stands, by the lines it shows: its top line and its selected line.
frmMain::ListingPlaces placesOf(const widgets::ListingView& view, const Listing& listing) {
    const widgets::ListingView::Place place = view.place();
    return {placeOf(listing, place.firstRow, Neighbours::Below),
            placeOf(listing, place.selectedRow, Neighbours::Above)};
}

// The same lines in the listing read again; a top line gone leaves the view at its top.
widgets::ListingView::Place placeIn(const Listing& listing, const frmMain::ListingPlaces& places) {
    return {std::max(0, rowOf(listing, places.top)), rowOf(listing, places.selected)};
}

}  // namespace

void frmMain::reloadStarting() {
    reloadPlaces_.emplace(placesOf(*list1_, summary_), placesOf(*list2_, output_));
}

void frmMain::setStatusText(std::string_view text) {
    widgets::setStatusText(*sbStatusBar_, QString::fromUtf8(text));
}

std::string frmMain::sourceFolder() const { return dir1_->path().toStdString(); }

int frmMain::selectedFileIndex() const { return file1_->listIndex(); }

std::string frmMain::listedFile(int index) const { return file1_->entry(index).toStdString(); }

void frmMain::refreshListings() {
    if (!model1_->behind() && !model2_->behind()) return;
    // A cleared listing is shown at once, so no view ever holds rows of the previous file;
    // growth is shown a few times a second.
    const bool refilled = model1_->refilled() || model2_->refilled();
    if (refilled || !converter_.busy() || !lastSync_.isValid() ||
        lastSync_.elapsed() >= kListingRefreshMs) {
        syncListings();
        return;
    }
    if (!syncTimer_.isActive())
        syncTimer_.start(std::max<int>(1, kListingRefreshMs - int(lastSync_.elapsed())));
}

// The last lines of an operation are shown at once.
void frmMain::operationEnded() {
    // Looked at once the converter is idle again, which it is only after this returns.
    QTimer::singleShot(0, this, &frmMain::updateUndoItem);
    if (model1_->behind() || model2_->behind()) syncListings();
    if (reloadPlaces_) {
        list1_->restorePlace(placeIn(summary_, reloadPlaces_->first));
        list2_->restorePlace(placeIn(output_, reloadPlaces_->second));
        reloadPlaces_.reset();
    }
    if (lastOperation_ != OperationKind::WriteBack) tellObjectParts();
    previewListings();
}

void frmMain::tellObjectParts() {
    const QString shown = widgets::statusNotice(*sbStatusBar_);
    const bool told = !shown.isEmpty() && shown == objectPartsTold_;
    if (mnuOptionsFoldObjects_->isChecked() || !converter_.listingComplete()) {
        if (told) widgets::setStatusNotice(*sbStatusBar_, {}, {});
        return;
    }
    // Read again for other options, a file keeps the word it had (that it was saved).
    if (!told && !shown.isEmpty()) return;
    const preview::ObjectParts counted = preview::objectPartsOf(output_);
    if (counted.objectLines == 0 || counted.parts < 2) return;
    const QString name = file1_->entry(file1_->listIndex());
    const QString lines = counted.objectLines == 1
                              ? tr("%1 has 1 object line").arg(name)
                              : tr("%1 has %2 object lines").arg(name).arg(counted.objectLines);
    objectPartsTold_ = tr("%1: most readers see %2 parts; Options > Fold Objects makes it one")
                           .arg(lines)
                           .arg(counted.parts);
    widgets::setStatusNotice(
        *sbStatusBar_, objectPartsTold_,
        QString::fromStdString(summary_.count() > 0 ? std::string(summary_.at(0)) : std::string()));
}

void frmMain::syncListings() {
    syncTimer_.stop();
    model1_->sync();
    model2_->sync();
    if (showSummaryEnd_) list1_->scrollToBottom();
    lastSync_.start();
}

void frmMain::writeEnded(const std::string& path, const std::string& reason) {
    const QString file = QString::fromStdString(path);
    const QString notice =
        reason.empty()
            ? tr("Saved %1 at %2").arg(QFileInfo(file).fileName(), timeOfDay(clock_.wallTime()))
            : tr("Not saved: %1").arg(QString::fromStdString(reason));
    widgets::setStatusNotice(*sbStatusBar_, notice, file);
}

void frmMain::processEvents() { platform::processPendingEvents(); }

void frmMain::showError(std::string_view title, std::string_view message) {
    messages_.warn(this, QString::fromUtf8(title), QString::fromUtf8(message));
}

UnfinishedSaveChoice frmMain::askAboutUnfinishedSave(const UnfinishedSaveQuestion& question) {
    const UnfinishedSaveAsking asking = unfinishedSaveAsking(question);
    const auto ask = [&] {
        return messages_.ask(this, QString::fromUtf8(text::kCaption), asking.text, asking.choices);
    };
    int choice = ask();
    // Show Both opens the preview on the two versions and asks again.
    for (; asking.showBoth >= 0 && choice == asking.showBoth; choice = ask())
        showBothVersions(question);
    if (choice < 0 || choice >= static_cast<int>(asking.meaning.size()))
        return UnfinishedSaveChoice::LeaveAlone;
    return asking.meaning[static_cast<std::size_t>(choice)];
}

void frmMain::unfinishedSaveSettled(const UnfinishedSaveQuestion& question,
                                    UnfinishedSaveChoice choice) {
    widgets::setStatusNotice(*sbStatusBar_, unfinishedSaveNotice(question, choice),
                             QString::fromStdString(question.path));
}

void frmMain::closeNow() { QTimer::singleShot(0, this, &QWidget::close); }

}  // namespace meshfold::ui
