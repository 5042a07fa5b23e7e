#include "core/startup/StartupPaths.h"

#include "core/files/FileModes.h"

#include <QDir>

namespace {

QString withSlash(QString folder)
{
    folder = folder.trimmed();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

QString programFolderFor(const QString &applicationDirPath)
{
    return withSlash(QDir::fromNativeSeparators(applicationDirPath));
}

QString dataFolderFor(const QString &documentsFolder, const QString &programFolder)
{
    const QString documents = QDir::fromNativeSeparators(documentsFolder).trimmed();
    if (!documents.isEmpty())
        return withSlash(documents) + QStringLiteral("Valdorn/Tavok/Daten/");

    // Without a documents folder: drop the seven characters in front of the program
    // folder's final slash, which for a folder name of six characters means "Daten"
    // beside the program folder.
    const int finalSlash = int(programFolder.size()) - 1;
    const int cut = std::max(0, finalSlash - 7);
    return programFolder.left(cut) + programFolder.mid(finalSlash) + QStringLiteral("Daten/");
}

bool createFolder(const QString &folder)
{
    // Patients' runs are kept below it: the folders made here are the account's alone.
    return FileModes::makeFolderPath(folder);
}

QString prepareBasisPfad(const QString &documentsFolder, const QString &programFolder)
{
    const QString folder = dataFolderFor(documentsFolder, programFolder);
    // When the folder cannot be created the program still runs; saving then fails visibly.
    if (!documentsFolder.trimmed().isEmpty())
        createFolder(folder);
    return folder;
}

QString programDate(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString programTime(const QTime &time)
{
    return time.toString(QStringLiteral("hh.mm"));
}
