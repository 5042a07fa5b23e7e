/*
 * Builds the installer's path from a folder and starts it detached, so that it can outlive the
 * launcher.
 */
#include "SetupProgram.h"

#include <QProcess>

namespace {

// On Windows the installer carries its extension; elsewhere it is the plain executable.
#ifdef Q_OS_WIN
const QString SetupFileName = QStringLiteral("Setup_Tavok.exe");
#else
const QString SetupFileName = QStringLiteral("Setup_Tavok");
#endif

QString withSlash(const QString &folder)
{
    // Either separator counts as an ending: "/media/cd" gains a slash, "D:\" stays unchanged.
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    return folder + u'/';
}

} // namespace

QString setupProgramFor(const QString &folder)
{
    const QString base = withSlash(folder);
    return (base.isEmpty() ? QStringLiteral("./") : base) + SetupFileName;
}

void startSetupProgram(const QString &folder)
{
    // With an empty folder the installer inherits the launcher's working directory.
    QProcess::startDetached(setupProgramFor(folder), {}, folder.isEmpty() ? QString() : folder);
}
