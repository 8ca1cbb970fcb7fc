/*
 * Turns a layout table into live widgets in one pass, then links their tab order in a second. Each
 * new widget goes into the result under its row's name, which is how later rows find their parent
 * and chainTabOrder finds its pairs. Qt parents own the widgets; the result only points to them.
 */
#include "ui/about/about_layout_builder.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "widgets/twips_pixels.h"

namespace meshfold::ui::about {

using platform::twipsToPixels;

namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* makeWidget(ControlKind kind, const QString& text, QWidget* parent) {
    switch (kind) {
        case ControlKind::CommandButton:
            return new QPushButton(text, parent);
        case ControlKind::Frame:
            return new QGroupBox(text, parent);
        case ControlKind::Label: {
            auto* label = new QLabel(text, parent);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            return label;
        }
    }
    return nullptr;
}

void chainTabOrder(std::span<const ControlRow> rows, const BuiltControls& built) {
    std::vector<const ControlRow*> byTabIndex;
    for (const auto& row : rows) byTabIndex.push_back(&row);
    // The sort is stable, so rows with equal tab indices keep their table order.
    std::ranges::stable_sort(byTabIndex, {}, &ControlRow::tabIndex);
    for (std::size_t i = 1; i < byTabIndex.size(); ++i)
        QWidget::setTabOrder(built.value(toQString(byTabIndex[i - 1]->name)),
                             built.value(toQString(byTabIndex[i]->name)));
}

}  // namespace

BuiltControls buildControls(QWidget* window, std::span<const ControlRow> rows, qreal dotsPerInch) {
    BuiltControls built;
    for (const auto& row : rows) {
        // A parent name not built yet falls back to the window, and the row's position would then
        // count from the window's corner instead of the frame's.
        QWidget* parent = row.parent.empty() ? window : built.value(toQString(row.parent), window);
        QWidget* widget = makeWidget(row.kind, toQString(row.text), parent);
        widget->setObjectName(toQString(row.name));
        widget->setGeometry(twipsToPixels(row.left, row.top, row.width, row.height, dotsPerInch));
        built.insert(widget->objectName(), widget);
    }
    // Runs after the loop because setTabOrder needs both widgets of a pair to exist.
    chainTabOrder(rows, built);
    return built;
}

}  // namespace meshfold::ui::about
