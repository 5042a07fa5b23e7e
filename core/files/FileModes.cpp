#include "core/files/FileModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace FileModes {

namespace {

QString &practiceRoot()
{
    static QString root;
    return root;
}

QString cleanFolder(const QString &folder)
{
    QString clean = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(folder)).absoluteFilePath());
    if (!clean.endsWith(QLatin1Char('/')))
        clean += QLatin1Char('/');
    return clean;
}

bool belowPracticeFolder(const QString &path)
{
    const QString &root = practiceRoot();
    if (root.isEmpty())
        return false;
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(root);
}

#ifdef Q_OS_UNIX
// Rights of the folder a new entry lies in, group as given by gid: for a file the read and
// write rights of each class that the folder grants, for a folder the folder's own bits.
// Group rights count only when the entry really has the folder's group.
bool followFolder(const QString &path, bool isFolder)
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray parent = QFile::encodeName(QFileInfo(path).absolutePath());
    struct stat folder {};
    struct stat entry {};
    if (::stat(parent.constData(), &folder) != 0 || ::stat(name.constData(), &entry) != 0)
        return false;
    if (entry.st_gid != folder.st_gid) {
        // A folder without the set-group-id bit: the group is handed on by hand where the
        // account belongs to it; where it does not, the entry gets no group rights at all.
        if (::chown(name.constData(), uid_t(-1), folder.st_gid) == 0)
            entry.st_gid = folder.st_gid;
    }
    const bool sameGroup = entry.st_gid == folder.st_gid;
    mode_t mode = 0;
    if (isFolder) {
        mode = folder.st_mode & (S_IRWXU | S_IRWXO);
        if (sameGroup)
            mode |= folder.st_mode & (S_IRWXG | S_ISGID);
        mode |= S_IRWXU;
    } else {
        mode = folder.st_mode & (S_IRUSR | S_IWUSR | S_IROTH | S_IWOTH);
        if (sameGroup)
            mode |= folder.st_mode & (S_IRGRP | S_IWGRP);
        mode |= S_IRUSR | S_IWUSR;
    }
    return ::chmod(name.constData(), mode) == 0;
}
#endif

bool settle(const QString &path, bool isFolder)
{
#ifdef Q_OS_UNIX
    if (belowPracticeFolder(path))
        return followFolder(path, isFolder);
    const mode_t mode = isFolder ? S_IRWXU : (S_IRUSR | S_IWUSR);
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
#else
    Q_UNUSED(path);
    Q_UNUSED(isFolder);
    return true;
#endif
}

} // namespace

void setPracticeFolder(const QString &folder)
{
    practiceRoot() = folder.isEmpty() ? QString() : cleanFolder(folder);
}

QString practiceFolder()
{
    return practiceRoot();
}

bool settleNewFile(const QString &path)
{
    return settle(path, false);
}

bool settleNewFolder(const QString &path)
{
    return settle(path, true);
}

bool makeFolderPath(const QString &folder)
{
    const QString target = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(folder)).absoluteFilePath());
    // The missing folders, outermost first.
    QStringList missing;
    for (QString path = target; !QFileInfo::exists(path);) {
        missing.prepend(path);
        const QString parent = QFileInfo(path).absolutePath();
        if (parent == path)
            break;
        path = parent;
    }
    for (const QString &path : std::as_const(missing)) {
        if (!QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
            && !QFileInfo(path).isDir())
            return false;
        settleNewFolder(path);
    }
    return QFileInfo(target).isDir();
}

} // namespace FileModes
