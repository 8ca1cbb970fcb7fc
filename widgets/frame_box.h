// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

namespace meshfold::widgets {

// A frame as the layouts were drawn for: its outline runs through the middle of its caption,
// and the caption stands on the outline near the left. (The toolkit's group box of some styles
// sets the outline below the caption, where it crosses controls placed under the caption.)
class FrameBox final : public QGroupBox {
public:
    explicit FrameBox(const QString& title, QWidget* parent = nullptr);

    // Where the outline is drawn, in the frame's own coordinates.
    QRect outlineRect() const;
    // Where the caption is drawn; the outline leaves a gap for it.
    QRect captionRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace meshfold::widgets
