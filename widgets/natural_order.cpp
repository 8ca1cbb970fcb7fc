// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/natural_order.h"

#include <algorithm>

namespace meshfold::widgets {

namespace {

// Only ASCII digits count: compareNumbers() strips '0' and compares character codes, which would
// not give values across other scripts' digits.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

qsizetype digitRunEnd(const QString& s, qsizetype i) {
    while (i < s.size() && isDigit(s[i])) ++i;
    return i;
}

// Compares the digit runs s[a, aEnd) and t[b, bEnd) by value; equal values by run length.
int compareNumbers(const QString& s, qsizetype a, qsizetype aEnd, const QString& t, qsizetype b,
                   qsizetype bEnd) {
    const qsizetype aStart = a;
    const qsizetype bStart = b;
    while (a < aEnd - 1 && s[a] == QLatin1Char('0')) ++a;
    while (b < bEnd - 1 && t[b] == QLatin1Char('0')) ++b;
    // With leading zeros gone, the longer run is the larger number: "10" beats "9". Nothing is
    // converted to an integer, so no run is too long.
    if (aEnd - a != bEnd - b) return aEnd - a < bEnd - b ? -1 : 1;
    for (; a < aEnd; ++a, ++b)
        if (s[a] != t[b]) return s[a] < t[b] ? -1 : 1;
    // Same value: fewer zeros first, "7" before "007".
    if (aEnd - aStart != bEnd - bStart) return aEnd - aStart < bEnd - bStart ? -1 : 1;
    return 0;
}

// For "part2" and "part10" the letters match one by one, then the runs "2" and "10" are compared
// whole and decide.
int compareNaturally(const QString& s, const QString& t) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < s.size() && j < t.size()) {
        if (isDigit(s[i]) && isDigit(t[j])) {
            const qsizetype iEnd = digitRunEnd(s, i);
            const qsizetype jEnd = digitRunEnd(t, j);
            if (const int c = compareNumbers(s, i, iEnd, t, j, jEnd)) return c;
            i = iEnd;
            j = jEnd;
            continue;
        }
        const QChar a = s[i].toCaseFolded();
        const QChar b = t[j].toCaseFolded();
        if (a != b) return a < b ? -1 : 1;
        ++i;
        ++j;
    }
    // One name is the beginning of the other, and the shorter goes first.
    if (i < s.size()) return 1;
    if (j < t.size()) return -1;
    return 0;
}

}  // namespace

// The fallback separates names such as "A" and "a", so only identical strings tie and std::sort,
// which is not stable, still gives one definite order.
bool naturalLess(const QString& a, const QString& b) {
    if (const int c = compareNaturally(a, b)) return c < 0;
    return a < b;
}

void sortNaturally(QStringList& names) { std::sort(names.begin(), names.end(), naturalLess); }

}  // namespace meshfold::widgets
