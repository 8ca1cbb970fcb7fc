/*
 * Words the question put to the user after a save was stopped halfway, and the notice that follows
 * the answer. The facts of the two versions of the file, as it is now and as it was before the
 * save, are each formatted with an eye to the other, so that differences hidden by rounding or by
 * a bare time of day show. Which versions exist decides the text and the choices offered. The
 * caller gets the buttons' texts and their meanings as parallel lists, so both must keep the same
 * order.
 */
#include "ui/unfinished_save_texts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <array>

#include "platform/translations.h"

namespace meshfold::ui {

// The question's words are translated under "UnfinishedSave"; its numbers and dates are
// written as the language of the translation writes them (platform::textLocale).

namespace {

QString quoted(const std::string& path) {
    return QLatin1Char('"') + QString::fromStdString(path) + QLatin1Char('"');
}

QDateTime localTime(std::int64_t modifiedNs) {
    return QDateTime::fromMSecsSinceEpoch(modifiedNs / 1'000'000);
}

// 12998313 as "12,998,313".
QString grouped(std::uint64_t value) {
    const QLocale locale = platform::textLocale();
    // The C locale writes no group separators, so they are put in by hand from the right: 12998313
    // gets a comma at 5, then at 2. Three digits or fewer get none.
    if (locale != QLocale::c()) return locale.toString(static_cast<qulonglong>(value));
    QString digits = QString::number(value);
    for (auto at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    return digits;
}

// "12.4 MB, 13:53:20". Sizes that read the same rounded are given in bytes, and times of two
// days with their dates, so the two versions never look alike when they differ.
QString factsText(const FileFacts& facts, const FileFacts* other) {
    QString size = sizeText(facts.size);
    // 12,998,313 and 12,998,400 bytes both read "12.4 MB", so each is written out in bytes.
    // Without another version there is nothing to tell apart, and the short form stays.
    if (other && other->size != facts.size && sizeText(other->size) == size) {
        const int count = platform::pluralCount(facts.size);
        size = QCoreApplication::translate("UnfinishedSave", "%1 bytes", nullptr, count)
                   .arg(grouped(facts.size));
    }
    // The days are compared in local time, the same time that is displayed.
    const bool withDate =
        other && localTime(other->modifiedNs).date() != localTime(facts.modifiedNs).date();
    return size + QStringLiteral(", ") + fileTimeText(facts.modifiedNs, withDate);
}

}  // namespace

QString sizeText(std::uint64_t bytes) {
    if (bytes < 1024) {
        const int count = platform::pluralCount(bytes);
        return QCoreApplication::translate("UnfinishedSave", "%1 bytes", nullptr, count).arg(bytes);
    }
    // The macro only marks the units for translation; the lookup is made at the end, with the
    // translation then in force.
    constexpr std::array<const char*, 3> kUnits{QT_TRANSLATE_NOOP("UnfinishedSave", "KB"),
                                                QT_TRANSLATE_NOOP("UnfinishedSave", "MB"),
                                                QT_TRANSLATE_NOOP("UnfinishedSave", "GB")};
    double value = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    // 1536 bytes give "1.5 KB" where the decimal sign is a point. GB is the last unit, so larger
    // sizes just grow: 5 TiB reads as 5120.0 GB.
    while (value >= 1024 && unit + 1 < kUnits.size()) {
        value /= 1024;
        ++unit;
    }
    return platform::textLocale().toString(value, 'f', 1) + QLatin1Char(' ') +
           QCoreApplication::translate("UnfinishedSave", kUnits[unit]);
}

QString fileTimeText(std::int64_t modifiedNs, bool withDate) {
    const QDateTime time = localTime(modifiedNs);
    return platform::textLocale().toString(
        time, withDate ? QCoreApplication::translate("UnfinishedSave", "d MMM yyyy HH:mm:ss")
                       : QStringLiteral("HH:mm:ss"));
}

UnfinishedSaveAsking unfinishedSaveAsking(const UnfinishedSaveQuestion& question) {
    // Each version is described against the other where both are known; a null `other` turns the
    // comparison off.
    const QString now =
        question.now ? factsText(*question.now, question.before ? &*question.before : nullptr)
                     : QCoreApplication::translate("UnfinishedSave", "cannot be told");
    // The path is filled in before more text is appended, because the next part numbers its own
    // places from %1 again.
    QString text =
        QCoreApplication::translate("UnfinishedSave",
                                    "A save of %1 was stopped halfway, so the file may be "
                                    "incomplete.")
            .arg(quoted(question.path));
    // With the earlier content gone there is nothing to restore or compare, so keeping the file is
    // the only choice.
    if (!question.before) {
        text += QCoreApplication::translate(
                    "UnfinishedSave",
                    " Its content from before that save was to be kept in %1, which is "
                    "gone, so it cannot be put back.\n\nAs it is now: %2.\n\nKeep the "
                    "file as it is now?")
                    .arg(quoted(question.earlier), now);
        return {text,
                {QCoreApplication::translate("UnfinishedSave", "&Keep As It Is")},
                {UnfinishedSaveChoice::KeepAsItIs}};
    }
    const QString before = factsText(*question.before, question.now ? &*question.now : nullptr);
    // One arg() call fills all three places at once, so a path that itself contains "%2" is left
    // as it is.
    text += QCoreApplication::translate(
                "UnfinishedSave",
                " Its content from before that save is kept in %1.\n\nAs it is now: %2; "
                "before the stopped save: %3.\n\nPut that earlier content back, or "
                "keep the file as it is now?")
                .arg(quoted(question.earlier), now, before);
    UnfinishedSaveAsking asking{
        text,
        {QCoreApplication::translate("UnfinishedSave", "&Restore Earlier Content"),
         QCoreApplication::translate("UnfinishedSave", "&Keep As It Is")},
        {UnfinishedSaveChoice::Restore, UnfinishedSaveChoice::KeepAsItIs}};
    // Showing both needs both versions. Its button gets index 2, kept in showBoth, but no entry in
    // the list of UnfinishedSaveChoice values, so a caller must test for showBoth before looking
    // an answer up there.
    if (question.now) {
        asking.showBoth = static_cast<int>(asking.choices.size());
        asking.choices.append(QCoreApplication::translate("UnfinishedSave", "Show &Both"));
    }
    return asking;
}

QString unfinishedSaveNotice(const UnfinishedSaveQuestion& question, UnfinishedSaveChoice choice) {
    const QString name = QFileInfo(QString::fromStdString(question.path)).fileName();
    if (choice == UnfinishedSaveChoice::LeaveAlone)
        return QCoreApplication::translate("UnfinishedSave",
                                           "Did not load %1: it was left as it was")
            .arg(name);
    // Restoring without an earlier version falls through to the "Kept" text, as there is no time
    // to name.
    if (choice == UnfinishedSaveChoice::Restore && question.before)
        return QCoreApplication::translate("UnfinishedSave", "Restored %1 to its content of %2")
            .arg(name, fileTimeText(question.before->modifiedNs, false));
    return QCoreApplication::translate("UnfinishedSave", "Kept %1 as it is").arg(name);
}

}  // namespace meshfold::ui
