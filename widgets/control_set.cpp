/*
 * Turns a table of control rows into live widgets and timers. buildControls() takes the rows in
 * order; makeControl() gives status bars and timers to their own makers, has makeWidget() build
 * the rest, and then sets place, enabled state and font. Each result goes into the ControlSet
 * under its row's name, where later rows look up their parent, so a frame must come before the
 * controls inside it. The tab order is set last, once all controls exist.
 */
#include "widgets/control_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

#include "widgets/drive_list.h"
#include "widgets/elided_text.h"
#include "widgets/file_list.h"
#include "widgets/fitted_indicator_style.h"
#include "widgets/folder_list.h"
#include "widgets/frame_box.h"
#include "widgets/layout_text.h"
#include "widgets/listing_view.h"
#include "widgets/twips_pixels.h"

namespace meshfold::widgets {

namespace {

QWidget* makeResultTable(const std::array<std::string_view, 4>& titles, const char* context,
                         QWidget* parent) {
    auto* table = new QTreeWidget(parent);
    QStringList headers;
    for (const std::string_view title : titles)
        if (!title.empty()) headers.append(layoutText(context, title));
    // Empty places of the array are skipped above, so the count is that of the titles in use:
    // three titles and one empty place make three columns.
    table->setColumnCount(static_cast<int>(headers.size()));
    table->setHeaderLabels(headers);
    table->setRootIsDecorated(false);
    // With equal row heights the view need not measure every row to lay out a long table.
    table->setUniformRowHeights(true);
    table->setSortingEnabled(true);
    table->header()->setStretchLastSection(true);
    return table;
}

QWidget* makeWidget(const ControlRow& row, const char* context, QWidget* parent) {
    const ControlSettings& s = row.settings;
    const QString text = layoutText(context, row.text);
    switch (row.kind) {
        case ControlKind::DriveList:
            return new DriveList(parent);
        case ControlKind::FolderList:
            return new FolderList(parent);
        case ControlKind::FileList:
            return new FileList(parent);
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            // The text stays as typed: no completion, and with no completer the box matches
            // its items by exact case, so leaving it never turns "obj" into "OBJ".
            combo->setCompleter(nullptr);
            for (const std::string_view item : s.items)
                if (!item.empty()) combo->addItem(QString::fromUtf8(item));
            // Has to follow the items: the first one added becomes current and puts its text in
            // the field, which this replaces. Items and text are used as they stand in the table,
            // untranslated.
            combo->setEditText(QString::fromUtf8(row.text));
            return combo;
        }
        case ControlKind::CommandButton:
            return new QPushButton(text, parent);
        case ControlKind::ListBox:
            return new ListingView(parent);
        case ControlKind::Frame:
            return new FrameBox(text, parent);
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(text, parent);
            box->setChecked(s.checked);
            auto* style = new FittedIndicatorStyle;
            // setStyle() does not take ownership, so the box is made the style's parent and the
            // style is deleted along with it.
            style->setParent(box);
            box->setStyle(style);
            return box;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(text, parent);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            return label;
        }
        case ControlKind::ProgressBar: {
            auto* bar = new QProgressBar(parent);
            bar->setRange(0, 100);
            bar->setTextVisible(false);
            return bar;
        }
        case ControlKind::ResultTable:
            return makeResultTable(s.items, context, parent);
        // makeControl() handles these two kinds before it calls here; it uses the result
        // unchecked, so a new kind needs a case of its own above.
        case ControlKind::StatusBar:
        case ControlKind::Timer:
            break;
    }
    return nullptr;
}

void applyFont(QWidget& widget, const FontSetting& setting) {
    // Without a family the whole setting is ignored, points and bold included, and the control
    // keeps the font it inherits.
    if (setting.family.empty()) return;
    QFont font(QString::fromUtf8(setting.family), setting.points,
               setting.bold ? QFont::Bold : QFont::Normal);
    widget.setFont(font);
}

QStatusBar* makeStatusBar(const ControlRow& row, QMainWindow& window, qreal dotsPerInch,
                          const char* context) {
    auto* bar = new QStatusBar(&window);
    bar->setFixedHeight(twipsToPixels(row.height, dotsPerInch));
    window.setStatusBar(bar);  // docked: the window keeps it along its bottom edge
    // One text over the whole bar. A label keeps it where a menu's status tip would wipe a
    // plain status message.
    auto* text = new QLabel(layoutText(context, row.text), bar);
    text->setObjectName(QStringLiteral("simpleText"));
    // The stretch factors, 1 here and 3 for the notice, share out the bar's spare width.
    bar->addWidget(text, 1);
    // Right of it, the notice of what the last operation did; a long one is cut, never
    // widening the window.
    auto* notice = new ElidedText(bar);
    notice->setObjectName(QStringLiteral("notice"));
    bar->addPermanentWidget(notice, 3);
    return bar;
}

QTimer* makeTimer(const ControlRow& row, QWidget& window) {
    auto* timer = new QTimer(&window);
    timer->setInterval(row.settings.intervalMs);
    timer->setTimerType(Qt::PreciseTimer);
    // Runs from here on, but timeouts are delivered by the event loop, so a caller can still
    // connect to the timer after buildControls() returns.
    timer->start();
    return timer;
}

// What stays the same for all rows of one buildControls() call. It only refers to its parts and
// must not outlive that call.
struct Form {
    QWidget& window;
    QMainWindow* mainWindow;  // null unless the window is a QMainWindow: no status bar then
    QWidget& client;
    qreal dotsPerInch;
    const char* context;
};

QObject* makeControl(const ControlRow& row, const Form& form, const ControlSet& built) {
    if (row.kind == ControlKind::StatusBar) {
        Q_ASSERT(form.mainWindow);
        return makeStatusBar(row, *form.mainWindow, form.dotsPerInch, form.context);
    }
    if (row.kind == ControlKind::Timer) return makeTimer(row, form.window);
    QWidget* parent =
        row.parent.empty() ? &form.client : built.get<QWidget>(QString::fromUtf8(row.parent));
    // `built` holds only the rows before this one, so a parent that stands later in the table is
    // not found.
    Q_ASSERT(parent);
    QWidget* widget = makeWidget(row, form.context, parent);
    widget->setGeometry(twipsToPixels(row.left, row.top, row.width, row.height, form.dotsPerInch));
    widget->setEnabled(row.settings.enabled);
    applyFont(*widget, row.settings.font);
    // Puts the frame behind its siblings, so a control that lies over it without being its child
    // stays visible and can be clicked, whichever was built first.
    if (row.kind == ControlKind::Frame) widget->lower();
    // A child added to a window that is already showing stays hidden until it is shown itself.
    widget->show();
    return widget;
}

void setTabOrder(std::span<const ControlRow> rows, const ControlSet& controls) {
    std::vector<const ControlRow*> ordered;
    for (const ControlRow& row : rows)
        if (row.tabIndex >= 0) ordered.push_back(&row);
    // Stable, so rows with the same tab index keep their order in the table.
    std::ranges::stable_sort(ordered, {}, &ControlRow::tabIndex);
    QWidget* previous = nullptr;
    for (const ControlRow* row : ordered) {
        auto* widget = controls.get<QWidget>(QString::fromUtf8(row->name));
        // Controls that take no focus are left out of the chain and `previous` stays where it was:
        // for a button, a label and a check box, the pair set is button and check box.
        if (!widget || widget->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

}  // namespace

ControlSet buildControls(std::span<const ControlRow> rows, QWidget& window, qreal dotsPerInch,
                         const char* context) {
    auto* mainWindow = qobject_cast<QMainWindow*>(&window);
    QWidget* client = &window;
    if (mainWindow) {
        // A main window arranges its docked bars around a central widget, so the controls go into
        // one and their positions count from its corner. Any other window is itself the parent.
        client = new QWidget(mainWindow);
        mainWindow->setCentralWidget(client);
    }
    const Form form{window, mainWindow, *client, dotsPerInch, context};
    ControlSet controls;
    for (const ControlRow& row : rows) {
        QObject* control = makeControl(row, form, controls);
        control->setObjectName(QString::fromUtf8(row.name));
        controls.add(QString::fromUtf8(row.name), control);
    }
    setTabOrder(rows, controls);
    return controls;
}

}  // namespace meshfold::widgets
