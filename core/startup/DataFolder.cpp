#include "core/startup/DataFolder.h"

#include "core/startup/StartupPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

QString configuredDataFolder()
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Valdorn"),
                             QStringLiteral("Tavok"));
    return settings.value(QStringLiteral("DataFolder")).toString().trimmed();
}

bool isUsableDataFolder(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // The rights alone do not tell (a read-only file server, the super user): a file is made.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tavok-probe-XXXXXX")));
    return probe.open();
}

DataFolderChoice chooseDataFolder(const QString &configured, const QString &documentsFolder,
                                  const QString &programFolder)
{
    DataFolderChoice choice;
    if (!configured.isEmpty()) {
        const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(configured));
        if (isUsableDataFolder(folder)) {
            choice.folder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
            choice.practice = true;
            return choice;
        }
        choice.unusable = configured;
    }
    choice.folder = prepareBasisPfad(documentsFolder, programFolder);
    return choice;
}

QString unusableDataFolderMessage(const QString &configured, const QString &used)
{
    return QCoreApplication::translate("DataFolder",
                                       "Der eingestellte Datenordner\n%1\nfehlt oder kann nicht beschrieben werden.\n\n"
                                       "Tavok verwendet stattdessen den Ordner\n%2")
        .arg(QDir::toNativeSeparators(configured), QDir::toNativeSeparators(used));
}
