// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace meshfold::widgets {

// One line of text that takes whatever width its layout gives it and ends in an ellipsis
// where it is cut, so a long text never widens its window.
class ElidedText final : public QWidget {
    Q_OBJECT
public:
    explicit ElidedText(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace meshfold::widgets
