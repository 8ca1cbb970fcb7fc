#pragma once

class QWidget;

namespace meshfold::ui {

// Builds the about box, shows it modal with `owner` as its owner, and returns once it has closed.
void showAboutBox(QWidget* owner);

}  // namespace meshfold::ui
