/*
 * Builds a dialog from a layout table: the constructor sets title, icon, fixed size, font and
 * controls, scaled to the DPI of the owner's screen. Captions are fitted last, because that step
 * needs the finished buttons. The position waits for the first show, when setVisible centres the
 * dialog on its owner.
 */
#include "ui/convert_all/layout_dialog.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "ui/about/frm_about_dialog.h"
#include "widgets/app_icon.h"
#include "widgets/caption_fit.h"
#include "widgets/layout_text.h"
#include "widgets/twips_pixels.h"

namespace meshfold::ui::convert_all {

namespace {

constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// With no owner the primary screen decides, and with no screen 96 DPI is assumed, so the twips
// conversion has a value to work with.
qreal logicalDpiFor(const QWidget* owner) {
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

}  // namespace

LayoutDialog::LayoutDialog(const WindowLayout& layout, QWidget* owner)
    : QDialog(owner, kFixedDialogFlags) {
    setObjectName(QString::fromUtf8(layout.name));
    // Each window's texts are translated under its name (convert_all_layout.cpp).
    const QByteArray context(layout.name.data(), static_cast<qsizetype>(layout.name.size()));
    setWindowTitle(widgets::layoutText(context.constData(), layout.caption));
    setWindowIcon(widgets::applicationIcon());
    setSizeGripEnabled(false);
    const qreal dpi = logicalDpiFor(owner);
    setFixedSize(widgets::twipsToPixels(layout.clientWidth, layout.clientHeight, dpi));
    setFont(widgets::fittedFont(font(), layout.rows, dpi, context.constData()));
    controls_ = widgets::buildControls(layout.rows, *this, dpi, context.constData());
    // A translated caption may be longer than the English the layout was drawn for.
    QList<QWidget*> captioned;
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) captioned.append(button);
    widgets::fitCaptions(*this, captioned);
}

void LayoutDialog::setVisible(bool visible) {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    // placed_ limits this to the first show, so a dialog hidden and shown again keeps its place.
    // Its own frame cannot be measured yet; the owner's margins are used for it, or zero margins
    // if the owner has no native window.
    if (visible && !placed_ && owner) {
        placed_ = true;
        const QWindow* handle = owner->windowHandle();
        move(centredFramePosition(owner->frameGeometry(), size(),
                                  handle ? handle->frameMargins() : QMargins()));
    }
    QDialog::setVisible(visible);
}

}  // namespace meshfold::ui::convert_all
