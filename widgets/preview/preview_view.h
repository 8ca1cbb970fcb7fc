// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace meshfold::widgets {

// One view of the preview: shows the drawing it is given, or a line of text in its place, and
// reports the mouse: a drag turns, the wheel zooms, a double-click fits the model again.
class PreviewView final : public QWidget {
    Q_OBJECT
public:
    explicit PreviewView(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    // Shown instead of the drawing while it is not empty.
    void setNotice(const QString& text);
    const QImage& image() const { return image_; }
    const QString& notice() const { return notice_; }

    QSize sizeHint() const override { return {360, 360}; }

signals:
    void turned(QPoint delta);  // pixels dragged
    void zoomed(int steps);     // wheel notches, away from the user positive
    void fitAsked();
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage image_;
    QString notice_;
    QPoint lastDrag_;
    int wheelRest_ = 0;  // eighths of a degree short of a notch
};

}  // namespace meshfold::widgets
