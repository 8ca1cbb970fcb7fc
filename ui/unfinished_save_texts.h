// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/converter_window.h"

namespace meshfold::ui {

// "812 bytes", "4.2 KB", "12.4 MB", "3.1 GB" (of 1,024 each).
QString sizeText(std::uint64_t bytes);
// The local time of day of a file time, "13:53:20", with the date before it when `withDate`.
QString fileTimeText(std::int64_t modifiedNs, bool withDate);

// The question about a file whose save was stopped halfway, for a person: both versions' sizes
// and times, or that the earlier content is gone; and the choices it offers, in order.
struct UnfinishedSaveAsking {
    QString text;
    QStringList choices;
    std::vector<UnfinishedSaveChoice> meaning;  // of each choice but Show Both
    int showBoth = -1;  // the choice that shows both versions, and asks again; -1 for none
};
UnfinishedSaveAsking unfinishedSaveAsking(const UnfinishedSaveQuestion& question);

// The status bar's note of what was done: "Restored NAME to its content of HH:MM:SS", "Kept
// NAME as it is", or for Cancel "Did not load NAME: it was left as it was".
QString unfinishedSaveNotice(const UnfinishedSaveQuestion& question, UnfinishedSaveChoice choice);

}  // namespace meshfold::ui
