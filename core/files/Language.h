#pragma once

#include <QByteArray>
#include <QString>

class QCoreApplication;
class QIODevice;

enum Language { German = 1, English = 2 };

// Language chosen by the first line of sprache.dat: 1 German, 2 English.
int languageFromFirstLine(const QByteArray &line);

// Reads DATA/sprache.dat below the program folder; German when it is missing or unreadable.
int readLanguageFile(const QString &programFolder);
// The language of a language file open for reading: its first line (at most 4095 bytes), ended
// by CR, LF or CR LF.
int readLanguage(QIODevice &device);

// Installs the English texts of every area of the program. Call once, when Language is English.
void installEnglishTranslators(QCoreApplication &app);
