// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/message_sink.h"

#include <QMessageBox>
#include <QPushButton>
#include <iostream>

namespace meshfold::ui {

// The box may already be gone, closed by the user or destroyed with its owner; the QPointer is
// then null and the delete does nothing.
MessageBoxSink::~MessageBoxSink() { delete notice_.data(); }

void MessageBoxSink::warn(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox::warning(owner, title, text);
}

void MessageBoxSink::notify(QWidget* owner, const QString& title, const QString& text) {
    // An open box is reused for the same owner only. Closing deletes it through WA_DeleteOnClose,
    // which clears notice_, so the next notice makes a new one.
    if (!notice_ || notice_->parentWidget() != owner) {
        delete notice_.data();
        notice_ = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
        notice_->setObjectName(QStringLiteral("notice"));
        notice_->setWindowModality(Qt::NonModal);
        notice_->setAttribute(Qt::WA_DeleteOnClose);
        notice_->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    notice_->setWindowTitle(title);
    notice_->setText(text);
    notice_->show();
}

void MessageBoxSink::note(const QString& text) {
    std::cerr << "meshfold: " << text.toStdString() << '\n';
}

int MessageBoxSink::ask(QWidget* owner, const QString& title, const QString& text,
                        const QStringList& choices) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("question"));
    QList<QAbstractButton*> buttons;
    for (const QString& choice : choices)
        buttons.append(box.addButton(choice, QMessageBox::AcceptRole));
    box.setEscapeButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    // Cancel is not in `buttons`, so Cancel, and Escape through it, give -1, while a choice gives
    // its position in `choices`.
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

}  // namespace meshfold::ui
