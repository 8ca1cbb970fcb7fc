#include "ui/message_sink.h"

#include <QMessageBox>

namespace meshfold::ui {

void MessageBoxSink::warn(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox::warning(owner, title, text);
}

}  // namespace meshfold::ui
