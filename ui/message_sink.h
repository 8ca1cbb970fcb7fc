#pragma once

#include <QString>

class QWidget;

namespace meshfold::ui {

// Where the main window's failure messages go: message boxes for people, a recorder in tests.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void warn(QWidget* owner, const QString& title, const QString& text) = 0;
};

class MessageBoxSink final : public MessageSink {
public:
    void warn(QWidget* owner, const QString& title, const QString& text) override;
};

}  // namespace meshfold::ui
