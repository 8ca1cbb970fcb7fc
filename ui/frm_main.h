// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/converter.h"
#include "core/converter_window.h"
#include "core/listing.h"
#include "platform/folder_watcher.h"
#include "platform/settings_store.h"
#include "ui/folder_rereader.h"
#include "widgets/control_set.h"
#include "widgets/listing_view.h"

class QAction;
class QCheckBox;
class QMimeData;
class QComboBox;
class QFileInfo;
class QPushButton;
class QStatusBar;

namespace meshfold::widgets {
class DriveList;
class FileList;
class FolderList;
class ListingModel;
}  // namespace meshfold::widgets

namespace meshfold::ui {

namespace convert_all {
class ConvertAllRun;
}

class MessageSink;
class frmPreview;
struct CollectedModels;

// What the main window reaches outside itself. The settings and the messages, left null, are
// the real ones; the files and the clock the caller always gives (the program gives the disk's
// and the system's), and they outlive the window.
struct frmMainServices {
    platform::SettingsStore* settings = nullptr;
    MessageSink* messages = nullptr;
    FileSystem* files = nullptr;
    Clock* clock = nullptr;
};

// The main window: the file browser on the left, the listings on the right, and the handlers
// its events are wired to. The loader and the write-back run in the Converter it owns.
class frmMain final : public QMainWindow, public ConverterWindow {
    Q_OBJECT
public:
    explicit frmMain(frmMainServices services, QWidget* parent = nullptr);
    ~frmMain() override;

    const Converter& converter() const { return converter_; }

    // Showing the window the first time loads it first.
    void setVisible(bool visible) override;

    // ConverterWindow: the window values the loader and the write-back use.
    Listing& list1() override { return list1_; }
    Listing& list2() override { return list2_; }
    int check1Value() const override;
    bool mnuOptionsFoldObjectsChecked() const override;
    bool mnuOptionsKeepBackupChecked() const override;
    void setCommand1Enabled(bool enabled) override;
    void setStatusText(std::string_view text) override;
    std::string dir1Path() const override;
    int file1ListIndex() const override;
    std::string file1Entry(int index) const override;
    void refreshListings() override;
    void operationStarted(OperationKind kind) override;
    void operationEnded() override;
    void writeEnded(const std::string& path, const std::string& reason) override;
    SummaryPlaces* summaryPlaces() override { return &summaryPlaces_; }
    void loadStarting() override;

    // The Convert All run going on, or null.
    convert_all::ConvertAllRun* convertAllRun() const { return convertAll_; }
    // A file handed over from outside (the command line): the lists move to it and it is
    // loaded, as a file dropped on the window is; anything else is refused with a message.
    void openFile(const QString& path);

    // Whether the folder is being read again (F5, a change seen in it), off the window's thread.
    bool rereadingFolder() const { return rereader_.busy(); }

    // The preview window, once Options > Preview has opened it.
    frmPreview* preview() const { return preview_; }
    void processEvents() override;
    void showError(std::string_view title, std::string_view message) override;
    UnfinishedSaveChoice askAboutUnfinishedSave(const UnfinishedSaveQuestion& question) override;
    void unfinishedSaveSettled(const UnfinishedSaveQuestion& question,
                               UnfinishedSaveChoice choice) override;
    void closeNow() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void findControls();
    void buildMenus();
    void openStartFolder();
    void wireEvents();
    void showFocusFrames();
    void syncListings();
    void report(const QString& text);
    // The folder list and the file list read their folder again (F5, or a change seen in it):
    // read on a thread, then shown in one step.
    void followFolder();
    void showReread(const FolderReading& reading);
    void leaveUnreadableFolder(const QString& reason);

    // Event handlers.
    void Form_Load();
    void Form_Unload();
    void File1_Click();
    void Command1_Click();
    void Drive1_Change();
    void Dir1_Change();
    void Timer1_Timer();
    void mnufileexit_Click();
    void mnuHelpAbout_Click();
    void mnuOptionsPreview_Click(bool checked);
    // Options > Convert All Listed Files: the question, then the run.
    void mnuOptionsConvertAll_Click();
    void startConvertAll(CollectedModels models);
    void convertAllEnded(const QString& notice);
    void holdBrowsing(bool hold);
    // While a run goes on, the lists stay as they are: a click on a file or on Convert This
    // File waits for the run to end (true: it was put off), a change seen in the folder too.
    enum class PutOff { Load, Write };
    bool putOffDuringConvertAll(PutOff click);
    // Clean File or Fold Objects changed: the listing follows.
    void optionsChanged();
    void previewListings();
    void placePreview();
    // The preview on the two versions of a file whose save was stopped.
    void showBothVersions(const UnfinishedSaveQuestion& question);

    // Start-up and shutdown steps.
    void applyPlacement();
    void applyOuterGeometry(const QRect& outer);
    // `outer` grown, for a default height, to show the whole layout under the menu bar.
    QRect tallEnough(QRect outer) const;
    void savePlacement();
    void closeOtherWindows();
    // Drag and drop: the local file a drop would load, or empty.
    QString droppableFile(const QMimeData* mime) const;
    void openDropped(const QFileInfo& file);
    bool takeDroppedType(const QFileInfo& file);

    std::unique_ptr<platform::SettingsStore> ownSettings_;
    std::unique_ptr<MessageSink> ownMessages_;
    platform::SettingsStore& settings_;
    MessageSink& messages_;
    FileSystem& files_;
    Clock& clock_;

    Listing list1_;
    Listing list2_;
    Converter converter_;

    widgets::ControlSet controls_;
    widgets::ControlSet menus_;
    QStatusBar* sbStatusBar_ = nullptr;
    widgets::DriveList* Drive1_ = nullptr;
    widgets::FolderList* Dir1_ = nullptr;
    widgets::FileList* File1_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QPushButton* Command1_ = nullptr;
    widgets::ListingView* List1_ = nullptr;
    widgets::ListingView* List2_ = nullptr;
    QCheckBox* Check1_ = nullptr;
    QTimer* Timer1_ = nullptr;
    QAction* mnuOptionsFoldObjects_ = nullptr;
    QAction* mnuOptionsKeepBackup_ = nullptr;
    QAction* mnuOptionsPreview_ = nullptr;
    QAction* mnuOptionsConvertAll_ = nullptr;
    convert_all::ConvertAllRun* convertAll_ = nullptr;  // a child, while a run goes on
    std::vector<PutOff> putOff_;
    bool folderChangedDuringRun_ = false;
    bool closeAfterConvertAll_ = false;
    SummaryPlaces summaryPlaces_;
    frmPreview* preview_ = nullptr;  // a child window; deleted first, as it reads the listings
    widgets::ListingModel* model1_ = nullptr;
    widgets::ListingModel* model2_ = nullptr;

    bool loaded_ = false;
    struct {
        float left, top, width, height;
    } readTwips_{};               // the placement as the store held it
    QRect placement_;             // the outer geometry Form_Load chose
    bool defaultHeight_ = false;  // no height was stored: it grows to show every row
    QSize frameKnownAtShow_;
    bool framePending_ = false;    // the window manager may still report the frame
    bool showSummaryEnd_ = false;  // since the last write-back began, until a load begins
    // Where both lists stood when a reload began, put back when it ends.
    std::optional<std::pair<widgets::ListingView::Place, widgets::ListingView::Place>>
        reloadPlaces_;
    QString refusedPattern_;  // reported once, not on every tick
    QElapsedTimer lastSync_;
    QTimer syncTimer_;
    FolderRereader rereader_{[this](const FolderReading& reading) { showReread(reading); }};
    platform::FolderWatcher watcher_{[this] { followFolder(); }};
};

}  // namespace meshfold::ui
