#include "widgets/control_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "widgets/drive_list.h"
#include "widgets/file_list.h"
#include "widgets/folder_list.h"
#include "widgets/listing_view.h"
#include "widgets/twips_pixels.h"

namespace meshfold::platform {

namespace {

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* makeWidget(const ControlRow& row, QWidget* parent) {
    const ControlSettings& s = row.settings;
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
            for (const std::string_view item : s.items)
                if (!item.empty()) combo->addItem(qt(item));
            combo->setEditText(qt(row.text));
            return combo;
        }
        case ControlKind::CommandButton:
            return new QPushButton(qt(row.text), parent);
        case ControlKind::ListBox:
            return new ListingView(parent);
        case ControlKind::Frame:
            return new QGroupBox(qt(row.text), parent);
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(qt(row.text), parent);
            box->setChecked(s.checked);
            return box;
        }
        case ControlKind::StatusBar:
        case ControlKind::Timer:
            break;
    }
    return nullptr;
}

void applyFont(QWidget& widget, const FontSetting& setting) {
    if (setting.family.empty()) return;
    QFont font(qt(setting.family), setting.points, setting.bold ? QFont::Bold : QFont::Normal);
    widget.setFont(font);
}

QStatusBar* makeStatusBar(const ControlRow& row, QMainWindow& window) {
    auto* bar = new QStatusBar(&window);
    bar->setFixedHeight(twipsToPixels(row.height));
    window.setStatusBar(bar);  // docked: the window keeps it along its bottom edge
    // Simple style: one text over the whole bar. A label keeps it where a menu's status tip
    // would wipe a plain status message.
    auto* text = new QLabel(qt(row.text), bar);
    text->setObjectName(QStringLiteral("simpleText"));
    bar->addWidget(text, 1);
    return bar;
}

QTimer* makeTimer(const ControlRow& row, QMainWindow& window) {
    auto* timer = new QTimer(&window);
    timer->setInterval(row.settings.intervalMs);
    timer->setTimerType(Qt::PreciseTimer);
    timer->start();
    return timer;
}

QObject* makeControl(const ControlRow& row, QMainWindow& window, QWidget& client) {
    if (row.kind == ControlKind::StatusBar) return makeStatusBar(row, window);
    if (row.kind == ControlKind::Timer) return makeTimer(row, window);
    QWidget* widget = makeWidget(row, &client);
    widget->setGeometry(twipsToPixels(row.left, row.top, row.width, row.height));
    widget->setEnabled(row.settings.enabled);
    applyFont(*widget, row.settings.font);
    if (row.kind == ControlKind::Frame) widget->lower();
    widget->show();
    return widget;
}

void setTabOrder(std::span<const ControlRow> rows, const ControlSet& controls) {
    std::vector<const ControlRow*> ordered;
    for (const ControlRow& row : rows)
        if (row.tabIndex >= 0) ordered.push_back(&row);
    std::sort(ordered.begin(), ordered.end(),
              [](const ControlRow* a, const ControlRow* b) { return a->tabIndex < b->tabIndex; });
    QWidget* previous = nullptr;
    for (const ControlRow* row : ordered) {
        auto* widget = qobject_cast<QWidget*>(controls.find(qt(row->name)));
        if (!widget || widget->focusPolicy() == Qt::NoFocus) continue;
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

}  // namespace

ControlSet buildControls(std::span<const ControlRow> rows, QMainWindow& window) {
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    ControlSet controls;
    for (const ControlRow& row : rows) {
        QObject* control = makeControl(row, window, *client);
        control->setObjectName(qt(row.name));
        controls.add(qt(row.name), control);
    }
    setTabOrder(rows, controls);
    return controls;
}

}  // namespace meshfold::platform
