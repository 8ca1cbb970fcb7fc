#include "widgets/status_text.h"

#include <QLabel>
#include <QStatusBar>

namespace meshfold::widgets {

namespace {

QLabel* simpleText(const QStatusBar& bar) {
    return bar.findChild<QLabel*>(QStringLiteral("simpleText"), Qt::FindDirectChildrenOnly);
}

}  // namespace

void setStatusText(QStatusBar& bar, const QString& text) {
    if (QLabel* label = simpleText(bar)) label->setText(text);
}

QString statusText(const QStatusBar& bar) {
    const QLabel* label = simpleText(bar);
    return label ? label->text() : QString();
}

}  // namespace meshfold::widgets
