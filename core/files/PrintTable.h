#pragma once

#include "core/files/SafeFile.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

// The print table of the overall statistics: a dBASE III file (code page mark 87,
// Windows-1252) with the eight character fields F1 C 10, F2 C 30, F3..F7 C 10 and F8 C 11,
// one record per list line in list order, filled by printTableFields().
namespace PrintTable {

using Record = std::array<QString, 8>;

// The table's file name inside the data folder.
QString fileName(); // "drucktmp.DBF"

enum Result {
    Created = 0,
    CannotCreate = 3,    // the file could not be replaced (why says why), or the table not be made
    CannotDefine = 4,    // the fields could not be defined
    CannotWrite = -1,    // a record could not be written in full
    InUse = 5,           // another workstation kept the table's lock for the whole wait
};

// Makes the table anew from the lines and replaces the file at path by it as a whole (see
// replaceFile: never through a link, never onto a FIFO or a folder). Texts are stored in
// Windows-1252 and cut to their field's width. The header carries `today` as the date of
// its last change. why (when given) names the entry that was refused or failed.
Result write(const QString &path, const QStringList &lines, const QDate &today, FileError *why = nullptr);

// write() under the table's lock (FileLock), then `use` (the print) before the lock is let go:
// workstations that share the data folder share its table, and none ever prints the table
// another has just written. `use` runs only when the table was Created.
Result writeAndUse(const QString &path, const QStringList &lines, const QDate &today,
                   const std::function<void()> &use, FileError *why = nullptr);

// The records of a table written by write(), in order; empty when it cannot be read (why,
// when given, says why: a link, a FIFO ... is not read).
QList<Record> read(const QString &path, FileError *why = nullptr);

} // namespace PrintTable
