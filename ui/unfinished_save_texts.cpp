// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/unfinished_save_texts.h"

#include <QDateTime>
#include <QFileInfo>
#include <array>

namespace meshfold::ui {

namespace {

QString quoted(const std::string& path) {
    return QLatin1Char('"') + QString::fromStdString(path) + QLatin1Char('"');
}

QDateTime localTime(std::int64_t modifiedNs) {
    return QDateTime::fromMSecsSinceEpoch(modifiedNs / 1'000'000);
}

// 12998313 as "12,998,313".
QString grouped(std::uint64_t value) {
    QString digits = QString::number(value);
    for (auto at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    return digits;
}

// "12.4 MB, 13:53:20". Sizes that read the same rounded are given in bytes, and times of two
// days with their dates, so the two versions never look alike when they differ.
QString factsText(const FileFacts& facts, const FileFacts* other) {
    QString size = sizeText(facts.size);
    if (other && other->size != facts.size && sizeText(other->size) == size)
        size = grouped(facts.size) + QStringLiteral(" bytes");
    const bool withDate =
        other && localTime(other->modifiedNs).date() != localTime(facts.modifiedNs).date();
    return size + QStringLiteral(", ") + fileTimeText(facts.modifiedNs, withDate);
}

}  // namespace

QString sizeText(std::uint64_t bytes) {
    if (bytes < 1024) return QStringLiteral("%1 bytes").arg(bytes);
    constexpr std::array<const char*, 3> kUnits{"KB", "MB", "GB"};
    double value = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    while (value >= 1024 && unit + 1 < kUnits.size()) {
        value /= 1024;
        ++unit;
    }
    return QString::number(value, 'f', 1) + QLatin1Char(' ') + QLatin1String(kUnits[unit]);
}

QString fileTimeText(std::int64_t modifiedNs, bool withDate) {
    const QDateTime time = localTime(modifiedNs);
    return time.toString(withDate ? QStringLiteral("d MMM yyyy HH:mm:ss")
                                  : QStringLiteral("HH:mm:ss"));
}

UnfinishedSaveAsking unfinishedSaveAsking(const UnfinishedSaveQuestion& question) {
    const QString now =
        question.now ? factsText(*question.now, question.before ? &*question.before : nullptr)
                     : QStringLiteral("cannot be told");
    QString text =
        QStringLiteral("A save of %1 was stopped halfway, so the file may be incomplete.")
            .arg(quoted(question.path));
    if (!question.before) {
        text += QStringLiteral(
                    " Its content from before that save was to be kept in %1, which is "
                    "gone, so it cannot be put back.\n\nAs it is now: %2.\n\nKeep the "
                    "file as it is now?")
                    .arg(quoted(question.earlier), now);
        return {text, {QStringLiteral("&Keep As It Is")}, {UnfinishedSaveChoice::KeepAsItIs}};
    }
    const QString before = factsText(*question.before, question.now ? &*question.now : nullptr);
    text += QStringLiteral(
                " Its content from before that save is kept in %1.\n\nAs it is now: %2; "
                "before the stopped save: %3.\n\nPut that earlier content back, or "
                "keep the file as it is now?")
                .arg(quoted(question.earlier), now, before);
    UnfinishedSaveAsking asking{
        text,
        {QStringLiteral("&Restore Earlier Content"), QStringLiteral("&Keep As It Is")},
        {UnfinishedSaveChoice::Restore, UnfinishedSaveChoice::KeepAsItIs}};
    if (question.now) {
        asking.showBoth = static_cast<int>(asking.choices.size());
        asking.choices.append(QStringLiteral("Show &Both"));
    }
    return asking;
}

QString unfinishedSaveNotice(const UnfinishedSaveQuestion& question, UnfinishedSaveChoice choice) {
    const QString name = QFileInfo(QString::fromStdString(question.path)).fileName();
    if (choice == UnfinishedSaveChoice::LeaveAlone)
        return QStringLiteral("Did not load %1: it was left as it was").arg(name);
    if (choice == UnfinishedSaveChoice::Restore && question.before)
        return QStringLiteral("Restored %1 to its content of %2")
            .arg(name, fileTimeText(question.before->modifiedNs, false));
    return QStringLiteral("Kept %1 as it is").arg(name);
}

}  // namespace meshfold::ui
