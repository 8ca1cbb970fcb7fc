#pragma once

#include <QStringList>

namespace meshfold::widgets {

// The order a user expects of file names: letters without regard to case, runs of digits by
// their value ("part2" before "part10"); names equal in that order fall back to plain order.
bool naturalLess(const QString& a, const QString& b);
void sortNaturally(QStringList& names);

}  // namespace meshfold::widgets
