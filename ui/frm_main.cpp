// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>

#include "core/window_texts.h"
#include "platform/system_memory.h"
#include "ui/accessible_names.h"
#include "ui/convert_all/convert_all_run.h"
#include "ui/frm_main_layout.h"
#include "ui/frm_preview.h"
#include "ui/load_limit.h"
#include "ui/message_sink.h"
#include "widgets/accessible/accessible_factory.h"
#include "widgets/app_icon.h"
#include "widgets/caption_fit.h"
#include "widgets/drive_list.h"
#include "widgets/file_list.h"
#include "widgets/folder_list.h"
#include "widgets/listing_model.h"
#include "widgets/listing_view.h"
#include "widgets/menu_bar.h"
#include "widgets/twips_pixels.h"

namespace meshfold::ui {

namespace {

const QString kCaption = QString::fromUtf8(text::kCaption);

// Picks the service the caller passed in, or makes an Owned one and leaves it in `owned`, which
// must outlive the returned reference. Members are initialised in declaration order, so
// ownSettings_ and ownMessages_ have to be declared before settings_ and messages_; declared
// later, they would be constructed after they had been assigned to.
template <typename Owned, typename Given>
Given& given(Given* service, std::unique_ptr<Given>& owned) {
    if (!service) owned = std::make_unique<Owned>();
    return service ? *service : *owned;
}

}  // namespace

// Settings and messages may be null and then get defaults, but files and clock are dereferenced at
// once and must be given. The caller keeps the services it passes, which have to outlive the
// window. The steps in the body depend on each other: findControls needs the built controls, the
// models need the list pointers, and openStartFolder needs the file system that findControls hands
// to the lists.
frmMain::frmMain(frmMainServices services, QWidget* parent)
    : QMainWindow(parent),
      settings_(given<platform::QtSettingsStore>(services.settings, ownSettings_)),
      messages_(given<MessageBoxSink>(services.messages, ownMessages_)),
      files_(*services.files),
      clock_(*services.clock),
      undo_(files_),
      converter_(*this, files_, clock_) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kCaption);
    setWindowIcon(widgets::applicationIcon());
    setAcceptDrops(true);
    widgets::installAccessibleInterfaces();
    buildMenus();
    controls_ = widgets::buildControls(frmMainLayout(), *this, widgets::logicalDpi(), "frmMain");
    widgets::applyAccessibleNames(accessibleNames(), "frmMain", controls_);
    findControls();
    widgets::fitCaptions(*centralWidget(), {check1_, controls_.get<QWidget>("Frame1"),
                                            controls_.get<QWidget>("Frame2")});
    // The status bar lies outside the client area: it takes the same font.
    sbStatusBar_->setFont(centralWidget()->font());
    // Each model reads from a member of the window, summary_ or output_, and is a child of the
    // window, so Qt deletes it.
    model1_ = new widgets::ListingModel(summary_, this);
    model2_ = new widgets::ListingModel(output_, this);
    list1_->setModel(model1_);
    list2_->setModel(model2_);
    converter_.setKeeper(&undo_);
    converter_.setLockWaitOnOtherThreads(&BatchRun::lockWaitOnThisThread);
    // Both limits are worked out from the physical memory of this machine, once, when the window
    // is created.
    converter_.setLoadLimit(loadLimitFor(platform::physicalMemoryBytes()));
    converter_.setHoldLimit(holdLimitFor(platform::physicalMemoryBytes()));
    openStartFolder();
    wireEvents();
    showFocusFrames();
}

// Styles draw the focus frame only once the keyboard has moved the focus; a window used with
// the mouse, or just started, would show no sign of where keys go. The window starts with the
// focus in Drive1, first in the tab order.
void frmMain::showFocusFrames() {
    setAttribute(Qt::WA_KeyboardFocusChange);
    // Qt changes this attribute by itself as the focus moves, so it is set again after each focus
    // change in the application. Passing `this` as the context ends the connection when the window
    // is destroyed.
    connect(qApp, &QApplication::focusChanged, this,
            [this] { setAttribute(Qt::WA_KeyboardFocusChange); });
    drive1_->setFocus();
}

frmMain::~frmMain() {
    // The explicit deletes run while the window's members still exist. Child objects left to Qt
    // would go only in the base class destructor, after those members. Deleting a null pointer
    // does nothing, so neither object needs to have been created.
    delete preview_;
    // A run still going (a window destroyed without a close) stops before the store it keeps
    // its copies in goes.
    delete convertAll_;
}

void frmMain::findControls() {
    sbStatusBar_ = controls_.get<QStatusBar>(QStringLiteral("sbStatusBar"));
    drive1_ = controls_.get<widgets::DriveList>(QStringLiteral("Drive1"));
    dir1_ = controls_.get<widgets::FolderList>(QStringLiteral("Dir1"));
    file1_ = controls_.get<widgets::FileList>(QStringLiteral("File1"));
    // Has to come before openStartFolder, so that the first listing already goes through the
    // window's file system.
    dir1_->useFileSystem(files_);
    file1_->useFileSystem(files_);
    combo1_ = controls_.get<QComboBox>(QStringLiteral("Combo1"));
    command1_ = controls_.get<QPushButton>(QStringLiteral("Command1"));
    // static_cast checks nothing at run time: the layout must create List1 and List2 as
    // ListingView, or these pointers are invalid.
    list1_ = static_cast<widgets::ListingView*>(controls_.find(QStringLiteral("List1")));
    list2_ = static_cast<widgets::ListingView*>(controls_.find(QStringLiteral("List2")));
    check1_ = controls_.get<QCheckBox>(QStringLiteral("Check1"));
    timer1_ = controls_.get<QTimer>(QStringLiteral("Timer1"));
}

void frmMain::buildMenus() {
    menus_ = widgets::buildMenuBar(frmMainMenus(), *this, "frmMain");
    connect(menus_.get<QAction>(QStringLiteral("mnufileexit")), &QAction::triggered, this,
            &frmMain::mnufileexit_Click);
    connect(menus_.get<QAction>(QStringLiteral("mnuHelpAbout")), &QAction::triggered, this,
            &frmMain::mnuHelpAbout_Click);
    mnufileundo_ = menus_.get<QAction>(QStringLiteral("mnufileundo"));
    // The window starts with nothing to undo, so the entry starts disabled.
    mnufileundo_->setEnabled(false);
    connect(mnufileundo_, &QAction::triggered, this, &frmMain::mnufileundo_Click);
    mnuOptionsFoldObjects_ = menus_.get<QAction>(QStringLiteral("mnuOptionsFoldObjects"));
    mnuOptionsKeepBackup_ = menus_.get<QAction>(QStringLiteral("mnuOptionsKeepBackup"));
    mnuOptionsPreview_ = menus_.get<QAction>(QStringLiteral("mnuOptionsPreview"));
    // toggled is also raised when code changes the check mark, while triggered, used for the plain
    // commands, is raised only when the action is activated.
    connect(mnuOptionsPreview_, &QAction::toggled, this, &frmMain::mnuOptionsPreview_Click);
    mnuOptionsConvertAll_ = menus_.get<QAction>(QStringLiteral("mnuOptionsConvertAll"));
    connect(mnuOptionsConvertAll_, &QAction::triggered, this, &frmMain::mnuOptionsConvertAll_Click);
}

// The lists start at the working folder, before any handler is wired: creating the window
// raises no change event. A working folder that cannot be listed gives way to home, then root.
void frmMain::openStartFolder() {
    QString error;
    for (const QString& folder : {QDir::currentPath(), QDir::homePath(), QDir::rootPath()}) {
        // The first folder that opens ends the search. The error text is not shown, since the next
        // folder is tried instead; if none opens, the function returns with no folder watched.
        if (!dir1_->setPath(folder, error)) continue;
        // The drive list, file list and watcher all take the path from dir1_, not the folder asked
        // for, so the four agree on one path.
        drive1_->showDriveOf(dir1_->path());
        file1_->setFolder(dir1_->path(), error);
        watcher_.watch(dir1_->path());
        return;
    }
}

void frmMain::wireEvents() {
    connect(file1_, &widgets::FileList::entryClicked, this, &frmMain::File1_Click);
    connect(command1_, &QPushButton::clicked, this, &frmMain::Command1_Click);
    connect(drive1_, &widgets::DriveList::changed, this, &frmMain::Drive1_Change);
    connect(dir1_, &widgets::FolderList::changed, this, &frmMain::Dir1_Change);
    connect(dir1_, &widgets::FolderList::openFailed, this,
            [this](const QString& path, const QString& reason) {
                report(tr("The folder \"%1\" cannot be opened: %2.").arg(path, reason));
            });
    connect(timer1_, &QTimer::timeout, this, &frmMain::Timer1_Timer);
    connect(check1_, &QCheckBox::toggled, this, &frmMain::optionsChanged);
    connect(mnuOptionsFoldObjects_, &QAction::toggled, this, &frmMain::optionsChanged);
    // F5 goes through followFolder, for changes the user wants to see at once.
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this,
            &frmMain::followFolder);
    // Convert This File from the keyboard, wherever the focus is; its caption stays as laid out.
    const QKeySequence convertKey(Qt::CTRL | Qt::Key_S);
    connect(new QShortcut(convertKey, this), &QShortcut::activated, this, [this] {
        // The shortcut belongs to the window and knows nothing of the button's state, so a
        // disabled button has to be respected here.
        if (command1_->isEnabled()) Command1_Click();
    });
    // NativeText spells the key as the platform does, for example Ctrl+S on Windows.
    command1_->setToolTip(
        tr("Convert This File (%1)").arg(convertKey.toString(QKeySequence::NativeText)));
    // Single shot: one start leads to one syncListings call, and starting the timer again while it
    // is pending begins the wait anew.
    syncTimer_.setSingleShot(true);
    connect(&syncTimer_, &QTimer::timeout, this, &frmMain::syncListings);
}

void frmMain::optionsChanged() { converter_.optionsChanged(); }

// Warnings go through messages_, so a sink passed in by the caller receives them in place of the
// default message box.
void frmMain::report(const QString& text) { messages_.warn(this, kCaption, text); }

}  // namespace meshfold::ui
