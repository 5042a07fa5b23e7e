#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Folder of the program file, ending with '/'.
QString programFolderFor(const QString &applicationDirPath);

// The common data folder below a documents folder ("" when the system has none):
// <documents>/Valdorn/Tavok/Daten/, or "Daten/" beside the program folder as a fallback.
QString dataFolderFor(const QString &documentsFolder, const QString &programFolder);

// Creates the folder and every missing folder above it, each readable by the account alone
// (see FileModes); false when that failed.
bool createFolder(const QString &folder);

// BasisPfad as start-up sets it: dataFolderFor(), and the folder below the documents folder
// created with every missing folder above it. The fallback beside the program is not created.
QString prepareBasisPfad(const QString &documentsFolder, const QString &programFolder);

// Dates and times are always written "dd.mm.yyyy" and "hh.mm", whatever the locale.
QString programDate(const QDate &date);
QString programTime(const QTime &time);
