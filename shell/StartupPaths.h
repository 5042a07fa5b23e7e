#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Folder of the program file, ending with '/'.
QString programFolderFor(const QString &applicationDirPath);

// The common data folder below a documents folder ("" when the system has none):
// <documents>/Valdorn/Tavok/Daten/, or "Daten/" beside the program folder as a fallback.
QString basisPfadFor(const QString &documentsFolder, const QString &programFolder);

// Creates the folder and every missing folder above it; false when that failed.
bool createFolder(const QString &folder);

// Dates and times are always written "dd.mm.yyyy" and "hh.mm", whatever the locale.
QString programDate(const QDate &date);
QString programTime(const QTime &time);
