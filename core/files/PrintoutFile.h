#pragma once

// A printout kept in the data folder as a PDF file when no printer is set up:
// "<base>_<yyyy-MM-dd>_<HH-mm>.pdf", the base being the user's file name without ".dat"
// ("Tavok" when there is none; characters that are no good in file names become '_'), and
// " (2)", " (3)" ... before ".pdf" when that name is taken.

#include "core/files/SafeFile.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

// The name of the n-th choice (n = 1: without a number).
QString printoutFileName(const QString &baseName, const QDateTime &at, int n);

struct SavedPrintout {
    QString path;    // the file written
    FileError error = {}; // why none was
};

// Writes bytes as a new file under the first of these names in folder (ending with '/') that
// no entry of any kind has: never over an older printout, never through a link. The file gets
// the rights FileModes gives new files. A file that could not be written whole is removed.
SavedPrintout savePrintout(const QString &folder, const QString &baseName, const QDateTime &at, QByteArrayView bytes);
