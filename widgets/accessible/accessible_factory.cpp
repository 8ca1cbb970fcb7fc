// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/accessible/accessible_factory.h"

#include <QAccessible>
#include <QComboBox>

#include "widgets/accessible/combo_accessible.h"
#include "widgets/accessible/listing_accessible.h"
#include "widgets/accessible/text_accessible.h"
#include "widgets/elided_text.h"
#include "widgets/listing_view.h"
#include "widgets/preview/preview_view.h"

namespace meshfold::widgets {

namespace {

QString noticeText(const QWidget& widget) { return static_cast<const ElidedText&>(widget).text(); }

QString previewNotice(const QWidget& widget) {
    return static_cast<const PreviewView&>(widget).notice();
}

// Asked for each class of an object, the most derived first; nothing leaves it to Qt.
QAccessibleInterface* programInterface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String(ListingView::staticMetaObject.className()))
        return new ListingAccessible(static_cast<ListingView*>(widget));
    if (className == QLatin1String(ElidedText::staticMetaObject.className()))
        return new TextAccessible(widget, noticeText);
    if (className == QLatin1String(PreviewView::staticMetaObject.className()))
        return new PictureAccessible(widget, previewNotice);
    // Every combo box: its interface is made as its first items go in, before it is named.
    if (className == QLatin1String("QComboBox"))
        return new ComboAccessible(static_cast<QComboBox*>(widget));
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
    static const bool kInstalled = [] {
        QAccessible::installFactory(programInterface);
        return true;
    }();
    static_cast<void>(kInstalled);
}

}  // namespace meshfold::widgets
