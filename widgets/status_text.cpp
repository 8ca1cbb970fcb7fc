// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/status_text.h"

#include <QLabel>
#include <QStatusBar>

#include "widgets/elided_text.h"

namespace meshfold::widgets {

namespace {

// Reads and writes the two text parts of a status bar, finding them on each call by type and
// object name among its direct children, so no pointer is kept that could outlive them. Where a
// bar lacks the part, setters do nothing and getters return an empty string.
QLabel* simpleText(const QStatusBar& bar) {
    return bar.findChild<QLabel*>(QStringLiteral("simpleText"), Qt::FindDirectChildrenOnly);
}

ElidedText* notice(const QStatusBar& bar) {
    return bar.findChild<ElidedText*>(QStringLiteral("notice"), Qt::FindDirectChildrenOnly);
}

}  // namespace

void setStatusText(QStatusBar& bar, const QString& text) {
    if (QLabel* label = simpleText(bar)) label->setText(text);
}

QString statusText(const QStatusBar& bar) {
    const QLabel* label = simpleText(bar);
    return label ? label->text() : QString();
}

void setStatusNotice(QStatusBar& bar, const QString& text, const QString& toolTip) {
    ElidedText* part = notice(bar);
    if (!part) return;
    part->setText(text);
    part->setToolTip(toolTip);
}

QString statusNotice(const QStatusBar& bar) {
    const ElidedText* part = notice(bar);
    return part ? part->text() : QString();
}

}  // namespace meshfold::widgets
