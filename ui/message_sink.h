#pragma once

#include <QPointer>
#include <QString>

class QMessageBox;
class QWidget;

namespace meshfold::ui {

// Where the main window's failure messages go: message boxes for people, a recorder in tests.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void warn(QWidget* owner, const QString& title, const QString& text) = 0;
    // A warning about what the user is typing: it must not take the keyboard, so the next
    // keystroke still reaches the field. Where a sink cannot tell the two apart, a warning.
    virtual void notify(QWidget* owner, const QString& title, const QString& text) {
        warn(owner, title, text);
    }
};

class MessageBoxSink final : public MessageSink {
public:
    ~MessageBoxSink() override;
    void warn(QWidget* owner, const QString& title, const QString& text) override;
    // A box beside the window that leaves the focus where it is; a later notice while it is
    // still open takes its place rather than stacking a second box.
    void notify(QWidget* owner, const QString& title, const QString& text) override;

private:
    QPointer<QMessageBox> notice_;
};

}  // namespace meshfold::ui
