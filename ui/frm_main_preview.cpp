// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of Options > Preview: the preview window follows every load and write.
#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>
#include <array>
#include <string>

#include "ui/frm_main.h"
#include "ui/frm_preview.h"
#include "widgets/beside_placement.h"

namespace meshfold::ui {

void frmMain::mnuOptionsPreview_Click(bool checked) {
    if (!checked) {
        if (preview_) preview_->hide();
        return;
    }
    if (!preview_) {
        preview_ = new frmPreview(output_, summary_, summaryPlaces_, this);
        // Closed by its title bar, it is unticked in the menu.
        connect(preview_, &frmPreview::closed, mnuOptionsPreview_,
                [this] { mnuOptionsPreview_->setChecked(false); });
        if (converter_.busy()) preview_->waitForListings();
    }
    if (!preview_->isVisible()) placePreview();
    preview_->show();
    preview_->raise();
}

namespace {

// What a window's frame and title bar add around it; none until the window system framed it.
QMargins frameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// The least size worth opening the preview at beside the main window.
constexpr QSize kLeastPreview(320, 240);

}  // namespace

// Each time it opens, beside this window where its screen has room, so the lists and Convert
// stay in sight; its frame is taken to be like this window's until it has one of its own.
void frmMain::placePreview() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QMargins own = frameMargins(*preview_);
    const QMargins margins = own.isNull() ? frameMargins(*this) : own;
    // A size the user gave it is kept; one it was shrunk to for want of room is not.
    const QSize inner =
        own.isNull() ? preview_->sizeHint() : preview_->size().expandedTo(preview_->sizeHint());
    const QSize outside(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QRect convert(command1_->mapToGlobal(QPoint(0, 0)), command1_->size());
    const QRect outer = widgets::placeBeside({frameGeometry(), convert, screen->availableGeometry(),
                                              inner + outside, kLeastPreview + outside});
    preview_->setGeometry(outer.marginsRemoved(margins));
}

namespace {

// Each version is read whole to be drawn; beyond this it is not shown.
constexpr std::uint64_t kMostShownBytes = std::uint64_t{256} << 20;

// The bytes of the file as it is, marked or not; false with `error` when they cannot be had.
bool readToShow(FileSystem& files, const std::string& path, std::string& bytes,
                std::string& error) {
    Opened<ByteSource> opened = files.openBytesForViewing(path);
    if (!opened.file) {
        error = opened.error;
        return false;
    }
    if (opened.file->sizeHint().value_or(0) > kMostShownBytes) {
        error = QCoreApplication::translate("meshfold::ui::frmMain", "it is too large to show here")
                    .toStdString();
        return false;
    }
    std::array<char, 1 << 16> block{};
    for (;;) {
        const std::ptrdiff_t got = opened.file->read(block.data(), block.size());
        if (got == 0) return true;
        if (got < 0) {
            error = opened.file->error();
            return false;
        }
        bytes.append(block.data(), static_cast<std::size_t>(got));
    }
}

}  // namespace

void frmMain::showBothVersions(const UnfinishedSaveQuestion& question) {
    std::array<std::string, 2> bytes;
    const std::array<const std::string*, 2> paths{&question.path, &question.earlier};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::string error;
        if (readToShow(files_, *paths[i], bytes[i], error)) continue;
        report(tr("\"%1\" cannot be shown: %2.")
                   .arg(QString::fromStdString(*paths[i]), QString::fromStdString(error)));
        return;
    }
    mnuOptionsPreview_->setChecked(true);  // opens it, beside this window
    preview_->compare(tr("As it is now"), bytes[0], tr("Before the stopped save"), bytes[1]);
}

void frmMain::loadStarting() {
    if (preview_) preview_->letGo();
}

void frmMain::previewListings() {
    if (preview_) preview_->listingsChanged();
}

}  // namespace meshfold::ui
