/*
 * Turns the results and progress of a run into the words the user reads. After a run, resultRows
 * makes one row for each result; countRows and runNotice reduce the rows to a status line, and
 * rowsAsText lists them for the clipboard. During a run, convertingLine gives the current model,
 * and timeLeft passes its estimate to timeLeftText for wording. No state is kept between calls.
 */
#include "ui/convert_all/run_report.h"

#include <QObject>
#include <algorithm>

#include "platform/translations.h"

namespace meshfold::ui::convert_all {

namespace {

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The file's own name, the last part of a path of either separator.
QString lastPart(const QString& path) {
    // lastIndexOf gives -1 for a separator that is absent, so the larger index is the last one of
    // either kind. With neither present, mid(0) returns the whole name.
    const qsizetype cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return path.mid(cut + 1);
}

// Why a model was not saved, in the words the single Convert uses for the same refusal.
QString notSavedReason(const JobResult& job) {
    const QString reason = fromUtf8(job.reason);
    switch (job.outcome) {
        case JobOutcome::CannotOpen:
        case JobOutcome::ReadFailed:
            return QObject::tr("cannot read: %1").arg(reason);
        case JobOutcome::InputIsProcessStream:
        case JobOutcome::OutputIsProcessStream:
            return QObject::tr("names a stream of a process, not a model");
        case JobOutcome::OutOfMemory:
            return QObject::tr("out of memory");
        case JobOutcome::SaveFailed:
            return job.leftAsItWas ? reason
                                   : QObject::tr("%1; the file may not be as it was").arg(reason);
        case JobOutcome::Unfinished:
            return QObject::tr("%1; click it in the file list to settle it").arg(reason);
        case JobOutcome::Cancelled:
            return QObject::tr("cancelled, left as it was");
        default:
            return reason;
    }
}

QString savedText(const JobResult& job, const QString& name, bool backup) {
    QString text =
        backup ? QObject::tr("saved, backup kept as %1.bak").arg(name) : QObject::tr("saved");
    if (!job.notice.empty()) text += QObject::tr(", but %1").arg(fromUtf8(job.notice));
    return text;
}

ResultRow rowFor(const BatchFileResult& result, const QString& name, bool backup) {
    // Tested first, so the job of a file the run did not come to is not read at all.
    if (!result.reached)
        return {name, QObject::tr("not reached: cancelled"), ResultGroup::NotReached};
    if (result.sameFileAs)
        return {name,
                QObject::tr("not saved again: the same file as %1")
                    .arg(lastPart(fromUtf8(*result.sameFileAs))),
                ResultGroup::Saved};
    if (result.job.done())
        return {name, savedText(result.job, lastPart(name), backup), ResultGroup::Saved};
    return {name, QObject::tr("not saved: %1").arg(notSavedReason(result.job)),
            ResultGroup::NotSaved};
}

}  // namespace

std::vector<ResultRow> resultRows(const std::vector<BatchFileResult>& results,
                                  const QStringList& shownNames, bool backup) {
    std::vector<ResultRow> rows;
    rows.reserve(results.size());
    // Names are matched to results by index, so both lists must be in the same order. value()
    // gives an empty name past the end of shownNames instead of asserting.
    for (std::size_t i = 0; i < results.size(); ++i)
        rows.push_back(rowFor(results[i], shownNames.value(static_cast<qsizetype>(i)), backup));
    return rows;
}

RunCounts countRows(const std::vector<ResultRow>& rows) {
    RunCounts counts;
    counts.models = rows.size();
    for (const ResultRow& row : rows) {
        if (row.group == ResultGroup::Saved) ++counts.saved;
        if (row.group == ResultGroup::NotSaved) ++counts.notSaved;
        if (row.group == ResultGroup::NotReached) ++counts.notReached;
    }
    return counts;
}

QString runNotice(const RunCounts& counts) {
    // The count of models chooses the plural form (in English, always "models").
    QString notice =
        QObject::tr("Converted %1 of %n models", nullptr, platform::pluralCount(counts.models))
            .arg(counts.saved);
    if (counts.notSaved > 0) notice += QObject::tr("; %1 not saved").arg(counts.notSaved);
    if (counts.notReached > 0) notice += QObject::tr("; %1 not reached").arg(counts.notReached);
    return notice;
}

QString rowsAsText(const std::vector<ResultRow>& rows) {
    QString text;
    for (const ResultRow& row : rows) text += row.name + QStringLiteral(": ") + row.result + '\n';
    return text;
}

QString convertingLine(std::size_t index, std::size_t count, const QString& name) {
    // The name goes in last, since a further arg() would take a "%1" inside a file name for a
    // placeholder.
    return QObject::tr("Converting %1 of %2: %3").arg(index + 1).arg(count).arg(name);
}

std::optional<std::chrono::seconds> timeLeft(std::chrono::steady_clock::duration elapsed,
                                             std::uint64_t bytesDone, std::uint64_t bytesTotal) {
    using namespace std::chrono;
    // bytesDone is a divisor below, and the unsigned subtraction would wrap if more bytes were
    // done than the total.
    if (elapsed < seconds(1) || bytesDone == 0 || bytesDone > bytesTotal) return std::nullopt;
    const double rest =
        static_cast<double>(bytesTotal - bytesDone) / static_cast<double>(bytesDone);
    // 25 of 100 bytes in 10 seconds leave 75 / 25 = 3 times that, 30 seconds. The cast drops
    // fractions, so a second is added: 31.
    return duration_cast<seconds>(duration<double>(elapsed) * rest) + seconds(1);
}

QString timeLeftText(std::optional<std::chrono::seconds> left) {
    if (!left) return {};
    const auto s = left->count();
    if (s < 5) return QObject::tr("Less than 5 seconds left");
    // Rounded up to a multiple of 5: 31 becomes 35, and 56 to 59 become 60.
    if (s < 60) return QObject::tr("About %1 seconds left").arg((s + 4) / 5 * 5);
    // Rounded to the nearest minute: 89 seconds make 1, 90 make 2.
    const auto minutes = (s + 30) / 60;
    if (minutes < 2) return QObject::tr("About a minute left");
    if (minutes < 120) return QObject::tr("About %1 minutes left").arg(minutes);
    // Reached from 120 minutes on, so the number is at least 2; 150 minutes make 3.
    return QObject::tr("About %1 hours left").arg((minutes + 30) / 60);
}

}  // namespace meshfold::ui::convert_all
