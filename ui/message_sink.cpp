#include "ui/message_sink.h"

#include <QMessageBox>

namespace meshfold::ui {

MessageBoxSink::~MessageBoxSink() { delete notice_.data(); }

void MessageBoxSink::warn(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox::warning(owner, title, text);
}

void MessageBoxSink::notify(QWidget* owner, const QString& title, const QString& text) {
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

}  // namespace meshfold::ui
