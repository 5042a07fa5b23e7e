#include "core/startup/DataFolder.h"

#include "core/startup/StartupPaths.h"
#include "core/files/FileModes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The account's own home for files of the given kind, with "Valdorn/Tavok/" appended.
QString accountFolder(const char *xdgVariable, const char *belowHome)
{
    QString home;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    home = qEnvironmentVariable(xdgVariable);
    // Only an absolute path counts (as the XDG rules say).
    if (!QDir::isAbsolutePath(home))
        home = QDir::homePath() + QLatin1Char('/') + QLatin1String(belowHome);
#else
    Q_UNUSED(xdgVariable);
    Q_UNUSED(belowHome);
    home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    return withSlash(QDir::cleanPath(home)) + QStringLiteral("Valdorn/Tavok/");
}

} // namespace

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
                                  const QString &programFolder, const QString &privateFolder)
{
    DataFolderChoice choice;
    if (!configured.isEmpty()) {
        const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(configured));
        if (isUsableDataFolder(folder)) {
            choice.folder = withSlash(folder);
            choice.practice = true;
            return choice;
        }
        choice.unusable = configured;
    }
    choice.folder = prepareBasisPfad(documentsFolder, programFolder);
    if (isUsableDataFolder(choice.folder))
        return choice;
    // A documents folder that is a file, cannot be made or cannot be written: the users are
    // kept in a folder of the account's own instead, never in whatever lies above it.
    const QString documents = QDir::fromNativeSeparators(documentsFolder).trimmed();
    choice.unusableDocuments = documents.isEmpty() ? choice.folder : documents;
    choice.folder = withSlash(QDir::cleanPath(QDir::fromNativeSeparators(privateFolder)));
    FileModes::makeFolderPath(choice.folder);
    return choice;
}

QString unusableDataFolderMessage(const QString &configured, const QString &used)
{
    return QCoreApplication::translate("DataFolder",
                                       "Der eingestellte Datenordner\n%1\nfehlt oder kann nicht beschrieben werden.\n\n"
                                       "Tavok verwendet stattdessen den Ordner\n%2")
        .arg(QDir::toNativeSeparators(configured), QDir::toNativeSeparators(used));
}

QString unusableDocumentsFolderMessage(const QString &documents, const QString &used)
{
    return QCoreApplication::translate("DataFolder",
                                       "Der Dokumente-Ordner\n%1\nfehlt oder kann nicht beschrieben werden.\n\n"
                                       "Tavok verwendet stattdessen den Ordner\n%2")
        .arg(QDir::toNativeSeparators(documents), QDir::toNativeSeparators(used));
}

QStringList dataFolderNotices(const DataFolderChoice &choice)
{
    QStringList notices;
    // Each names the folder that is used in the end.
    if (!choice.unusable.isEmpty())
        notices << unusableDataFolderMessage(choice.unusable, choice.folder);
    if (!choice.unusableDocuments.isEmpty())
        notices << unusableDocumentsFolderMessage(choice.unusableDocuments, choice.folder);
    return notices;
}

QString privateDataFolder()
{
    return accountFolder("XDG_DATA_HOME", ".local/share") + QStringLiteral("Daten/");
}

QString recoveryFolder()
{
    return accountFolder("XDG_STATE_HOME", ".local/state") + QStringLiteral("Ungespeichert/");
}
