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
#include "core/listing_place.h"
#include "core/undo/undo_store.h"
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
    friend class frmMainTestPeer;

public:
    explicit frmMain(frmMainServices services, QWidget* parent = nullptr);
    ~frmMain() override;

    // Showing the window the first time loads it first.
    void setVisible(bool visible) override;

    // ConverterWindow: the window values the loader and the write-back use.
    Listing& summaryListing() override { return summary_; }
    Listing& outputListing() override { return output_; }
    bool cleanFileChecked() const override;
    bool foldObjectsChecked() const override;
    bool keepBackupChecked() const override;
    void setWriteEnabled(bool enabled) override;
    void setStatusText(std::string_view text) override;
    std::string sourceFolder() const override;
    int selectedFileIndex() const override;
    std::string listedFile(int index) const override;
    void refreshListings() override;
    void operationStarted(OperationKind kind) override;
    void operationEnded() override;
    void writeEnded(const std::string& path, const std::string& reason) override;
    SummaryPlaces* summaryPlaces() override { return &summaryPlaces_; }
    void loadStarting() override;
    void reloadStarting() override;
    // Where a listing's view stood when a reload began, by content.
    struct ListingPlaces {
        LinePlace top;
        LinePlace selected;
    };

    // A file handed over from outside (the command line): the lists move to it and it is
    // loaded, as a file dropped on the window is; anything else is refused with a message.
    void openFile(const QString& path);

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
    // Exit > Undo Convert: the last conversion of this run put back.
    void mnufileundo_Click();
    // Puts back every model of `conversion` and says what could not be; false, told, while
    // another operation runs, which it does not wait for.
    bool undoConversion(std::uint64_t conversion);
    void showUndone(const std::vector<UndoStore::Undone>& undone);
    // Undo Convert is offered while there is a conversion to undo and nothing runs.
    void updateUndoItem();
    void mnuHelpAbout_Click();
    void mnuOptionsPreview_Click(bool checked);
    // Options > Convert All Listed Files: the question, then the run.
    void mnuOptionsConvertAll_Click();
    void startConvertAll(CollectedModels models);
    void convertAllEnded(const QString& notice);
    void holdBrowsing(bool hold);
    // While a run goes on, or conversions are undone, the converter holds the clicks on a file
    // or on Convert This File; a change seen in the folder waits for the run too. The clicks
    // held run once the end has been told.
    void releaseHeldClicks();
    // Clean File or Fold Objects changed: the listing follows.
    void optionsChanged();
    void previewListings();
    // A model loaded with object lines that leave it several parts says so, while Fold
    // Objects is off; the word goes once it is ticked.
    void tellObjectParts();
    void placePreview();
    // The preview on the two versions of a file whose save was stopped.
    void showBothVersions(const UnfinishedSaveQuestion& question);

    // Start-up and shutdown steps.
    void applyPlacement();
    void applyOuterGeometry(const QRect& outer);
    // `outer` grown, for a default height, to show the whole layout under the menu bar.
    QRect tallEnough(QRect outer) const;
    bool savePlacement();  // false, with a note, when it could not be stored
    // The options the last run left, and this run's for the next (frm_main_options.cpp).
    void restoreOptions();
    void saveOptions();
    void closeOtherWindows();
    // Drag and drop: the local files a drop would take, or none.
    QStringList droppableFiles(const QMimeData* mime) const;
    // Whether the type box offers a type the file is of (hidden files never).
    bool isOfferedType(const QFileInfo& file) const;
    // Convert All's question for the models among `paths`, dropped together on the window.
    void offerConvertAllFor(const QStringList& paths);
    void openDropped(const QFileInfo& file);
    // The drive, folder and file lists moved together to `folder`; false, told, when they
    // could not be.
    bool moveListsTo(const QString& folder);
    bool takeDroppedType(const QFileInfo& file);

    std::unique_ptr<platform::SettingsStore> ownSettings_;
    std::unique_ptr<MessageSink> ownMessages_;
    platform::SettingsStore& settings_;
    MessageSink& messages_;
    FileSystem& files_;
    Clock& clock_;

    Listing summary_;
    Listing output_;
    // Before the converter and any run, which keep their copies in it.
    UndoStore undo_;
    Converter converter_;

    widgets::ControlSet controls_;
    widgets::ControlSet menus_;
    QStatusBar* sbStatusBar_ = nullptr;
    widgets::DriveList* drive1_ = nullptr;
    widgets::FolderList* dir1_ = nullptr;
    widgets::FileList* file1_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QPushButton* command1_ = nullptr;
    widgets::ListingView* list1_ = nullptr;
    widgets::ListingView* list2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QTimer* timer1_ = nullptr;
    QAction* mnuOptionsFoldObjects_ = nullptr;
    QAction* mnuOptionsKeepBackup_ = nullptr;
    QAction* mnuOptionsPreview_ = nullptr;
    QAction* mnuOptionsConvertAll_ = nullptr;
    QAction* mnufileundo_ = nullptr;
    bool undoing_ = false;
    bool closeAfterUndo_ = false;
    bool includeSubfolders_ = false;                    // as Convert All's question was last left
    convert_all::ConvertAllRun* convertAll_ = nullptr;  // a child, while a run goes on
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
    OperationKind lastOperation_ = OperationKind::Load;
    QString objectPartsTold_;  // the notice that told of the object lines, until replaced
    // Where both lists stood when a reload began, put back on the same lines when it ends.
    std::optional<std::pair<ListingPlaces, ListingPlaces>> reloadPlaces_;
    QString refusedPattern_;  // reported once, not on every tick
    QElapsedTimer lastSync_;
    QTimer syncTimer_;
    FolderRereader rereader_{files_, [this](const FolderReading& reading) { showReread(reading); }};
    platform::FolderWatcher watcher_{[this] { followFolder(); }};
};

}  // namespace meshfold::ui
