/*
 * Builds the display name of a run's exercise type from its key and the word tables.
 */
#include "core/statistics/RunTypeText.h"

#include "core/statistics/RunResult.h"
#include "core/statistics/WordTables.h"

#include <QCoreApplication>

QString RunTypeText(const RunResult &run, const WordTables &words)
{
    const QString key = run.prtkey.trimmed();
    const char16_t digit = key.size() >= 4 ? key.at(3).unicode() : u'0';
    // A short key arrives here as '0' and is rejected too, so key.at(2) below is in range.
    if (digit < u'1' || digit > u'4')
        return QCoreApplication::translate("RunTypeText", "Unbekannt");
    const WordTables::Four &names = key.at(2) == u'1' ? words.VersionNamesGroup1 : words.VersionNamesGroup2;
    return run.info1 + QStringLiteral(" - ") + WordTables::at(names, digit - u'0');
}
