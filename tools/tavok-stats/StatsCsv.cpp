/*
 * Produces two kinds of CSV: one row per trial, streamed from a statistics file, and one row per
 * line of an already formatted list. Text fields pass through csvField, and isoDate supplies the
 * extra date column in both. The trial output is gathered in a buffer and handed to the caller's
 * write function in pieces. The header functions fix the column order, so a change to the rows has
 * to be matched there.
 */
#include "StatsCsv.h"

#include "core/files/UserStatisticsFile.h"
#include "core/statistics/RunEvaluation.h"

#include <QDate>
#include <QFileInfo>

namespace {

QByteArray csvField(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\r') || bytes.contains('\n')) {
        // Inner quotes are doubled before the outer ones are added, otherwise the enclosing pair
        // would be doubled too: a"b becomes "a""b".
        bytes.replace("\"", "\"\"");
        bytes = '"' + bytes + '"';
    }
    return bytes;
}

// The key character at index as a digit, or empty.
QByteArray keyDigit(const QString &key, int index)
{
    // The explicit range admits ASCII digits only, which keeps the narrowing to char lossless; a
    // key too short for index gives an empty field.
    if (index < key.size() && key.at(index) >= u'0' && key.at(index) <= u'9')
        return QByteArray(1, char(key.at(index).unicode()));
    return {};
}

const char *className(TrialClass kind)
{
    switch (kind) {
    case TrialClass::Correct:
        return "correct";
    case TrialClass::Incorrect:
        return "incorrect";
    case TrialClass::Timeout:
        return "timeout";
    case TrialClass::Interference:
        return "interference";
    case TrialClass::Eliminated:
        return "eliminated";
    case TrialClass::Invalid:
        break;
    }
    return "invalid";
}

} // namespace

QString userOfFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.endsWith(u".dat", Qt::CaseInsensitive) ? name.chopped(4) : name;
}

QString isoDate(const QString &programDate)
{
    // Text that does not parse yields an empty string, so the ISO column stays in place but blank.
    const QDate date = QDate::fromString(programDate.trimmed(), QStringLiteral("dd.MM.yyyy"));
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QByteArray statsCsvHeader()
{
    return "user,run,date,date_iso,time,prtkey,group,version,position_mode,trial,correct_value,given_value,"
           "reaction_time_ms,other_value,class\r\n";
}

StatsCsvResult writeStatsCsv(QIODevice &input, const QString &user, const std::function<bool(const QByteArray &)> &write)
{
    StatsCsvResult result;
    constexpr qsizetype FlushSize = 256 * 1024;
    const QByteArray userField = csvField(user) + ',';
    QByteArray out;

    RunBlockReader reader(input);
    RunResult run;
    int runNumber = 0;
    for (;;) {
        const RunBlockReader::Item item = reader.next(run);
        if (item == RunBlockReader::Item::End)
            break;
        // Items other than blocks are passed over without raising runNumber, so the run column
        // counts blocks only, starting at 1.
        if (item != RunBlockReader::Item::Block)
            continue;
        ++runNumber;
        // Only the first run at which the flag is seen is kept; 0 means none so far, which works
        // because runNumber is already at least 1 here.
        if (reader.dataError() && result.firstDamagedRun == 0)
            result.firstDamagedRun = runNumber;

        const QString key = run.prtkey.trimmed();
        // These columns are the same for every trial of the run, so they are built once. The
        // digits come from the trimmed key, while the prtkey column keeps the text as read.
        const QByteArray runPart = userField + QByteArray::number(runNumber) + ',' + csvField(run.svdate) + ','
                                   + csvField(isoDate(run.svdate)) + ',' + csvField(run.svtime)
                                   + ',' + csvField(run.prtkey) + ',' + keyDigit(key, 2) + ',' + keyDigit(key, 3) + ','
                                   + keyDigit(key, 4) + ',';
        for (int i = 0; i < run.trialCount; ++i) {
            const TrialRecord &trial = run.trials[i];
            out += runPart;
            out += QByteArray::number(i + 1) + ',' + QByteArray::number(trial.correctValue) + ','
                   + QByteArray::number(trial.givenValue) + ',' + QByteArray::number(trial.reactionTimeMs) + ','
                   + QByteArray::number(trial.otherValue) + ',' + className(classifyTrial(trial)) + "\r\n";
        }
        // Checked between runs, so a piece always ends on a complete row and may exceed FlushSize
        // by up to one run.
        if (out.size() >= FlushSize) {
            // After a failed write the short circuit stops further calls to write, though the
            // input is still read to its end.
            result.written = result.written && write(out);
            out.clear();
        }
    }
    result.written = result.written && write(out);
    result.readFailed = reader.readError();
    return result;
}

QByteArray summaryCsvHeader()
{
    return "user,number,date,date_iso,type,trials,correct,mean_ms,deviation_ms,incorrect,interference\r\n";
}

QByteArray summaryCsvRows(const QString &user, const QStringList &listLines)
{
    QByteArray out;
    const QByteArray userField = csvField(user);
    for (const QString &line : listLines) {
        const QStringList fields = line.split(u';');
        out += userField;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            out += ',' + csvField(fields.at(i));
            // Field 1 is the date; its ISO form is inserted right after it, which shifts the later
            // fields one column on.
            if (i == 1)
                out += ',' + csvField(isoDate(fields.at(i)));
        }
        out += "\r\n";
    }
    return out;
}
