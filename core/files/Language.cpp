/*
 * Determines the program's language from the first line of a file and loads the English texts.
 * Both readers end in languageFromFirstLine(), so a file on disk and an open device are judged
 * alike, and whatever is not recognised as English gives German.
 */
#include "core/files/Language.h"

#include "core/files/ProgramFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTranslator>

int languageFromFirstLine(const QByteArray &line)
{
    const QByteArray word = line.trimmed().toLower();
    // "English" and " ENG " both match, as the letters may stand anywhere in the line.
    if (word.size() >= 3 && word.contains("eng"))
        return English;
    return German;
}

int readLanguageFile(const QString &programFolder)
{
    QFile file(programFolder + QStringLiteral("DATA/sprache.dat"));
    if (!openProgramFile(file))
        return German;
    return readLanguage(file);
}

int readLanguage(QIODevice &device)
{
    // The first line ends at CR, LF or CR LF, as the lines of a statistics file do.
    const QByteArray start = device.read(4095);
    qsizetype end = 0;
    // Without a line end the whole block counts as the first line.
    while (end < start.size() && start[end] != '\r' && start[end] != '\n')
        ++end;
    return languageFromFirstLine(start.first(end));
}

void installEnglishTranslators(QCoreApplication &app)
{
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &name : files) {
        // The application is the parent and deletes the loaded translators; one that fails to load
        // is deleted at once.
        auto *translator = new QTranslator(&app);
        if (translator->load(name, QStringLiteral(":/i18n")))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}
