// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace meshfold::widgets {

// The order a user expects of file names: letters without regard to case, runs of digits by
// their value ("part2" before "part10"); names equal in that order fall back to plain order.
// Hand-written rather than QCollator: its numeric mode is ignored under the C and C.UTF-8
// locales, which desktops and containers often run in, and "part10" would sort before "part2".
bool naturalLess(const QString& a, const QString& b);
void sortNaturally(QStringList& names);

}  // namespace meshfold::widgets
