// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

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
    // A failure that needs no answer and must not hold up what the window does (its close):
    // one line for the user's log.
    virtual void note(const QString& text) = 0;
    // Asks the user to pick one of `choices`; gives its index, or -1 when the question was
    // closed without one. A sink that cannot ask picks none.
    virtual int ask(QWidget* owner, const QString& title, const QString& text,
                    const QStringList& choices) {
        static_cast<void>(owner);
        static_cast<void>(title);
        static_cast<void>(text);
        static_cast<void>(choices);
        return -1;
    }
};

class MessageBoxSink final : public MessageSink {
public:
    ~MessageBoxSink() override;
    void warn(QWidget* owner, const QString& title, const QString& text) override;
    // A box beside the window that leaves the focus where it is; a later notice while it is
    // still open takes its place rather than stacking a second box.
    void notify(QWidget* owner, const QString& title, const QString& text) override;
    // On standard error, after the program's name.
    void note(const QString& text) override;
    int ask(QWidget* owner, const QString& title, const QString& text,
            const QStringList& choices) override;

private:
    QPointer<QMessageBox> notice_;
};

}  // namespace meshfold::ui
