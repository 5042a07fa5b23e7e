#include "core/files/FileModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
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
// Rights of the folder a new entry lies in: for a file the read and write rights of each class
// that the folder grants, for a folder the folder's own bits. Group rights count only when the
// entry really has the folder's group. Everything is done on the open entry, never by name.
bool followFolder(int fd, int folderFd, bool isFolder)
{
    struct stat folder {};
    struct stat entry {};
    if (::fstat(folderFd, &folder) != 0 || ::fstat(fd, &entry) != 0)
        return false;
    if (entry.st_gid != folder.st_gid) {
        // A folder without the set-group-id bit: the group is handed on by hand where the
        // account belongs to it; where it does not, the entry gets no group rights at all.
        if (::fchown(fd, uid_t(-1), folder.st_gid) == 0)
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
    return ::fchmod(fd, mode) == 0;
}

bool settleOpen(int fd, int folderFd, const QString &path, bool isFolder)
{
    if (belowPracticeFolder(path))
        return followFolder(fd, folderFd, isFolder);
    return ::fchmod(fd, isFolder ? S_IRWXU : (S_IRUSR | S_IWUSR)) == 0;
}

// Opens the entry at path itself (never through a link, never blocking) and its folder.
bool settleByName(const QString &path, bool isFolder)
{
    const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (isFolder ? O_DIRECTORY : 0);
    // A trailing slash would make the system follow a link at the end of the path.
    const int fd = ::open(QFile::encodeName(QDir::cleanPath(path)).constData(), flags);
    if (fd < 0)
        return false;
    const int folderFd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    bool ok = folderFd >= 0 && ::fstat(fd, &st) == 0 && (isFolder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode))
              && settleOpen(fd, folderFd, path, isFolder);
    if (folderFd >= 0)
        ::close(folderFd);
    ::close(fd);
    return ok;
}
#endif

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
#ifdef Q_OS_UNIX
    return settleByName(path, false);
#else
    Q_UNUSED(path);
    return true;
#endif
}

bool settleNewFile(int fd, int folderFd, const QString &path)
{
#ifdef Q_OS_UNIX
    return settleOpen(fd, folderFd, path, false);
#else
    Q_UNUSED(fd);
    Q_UNUSED(folderFd);
    Q_UNUSED(path);
    return true;
#endif
}

bool settleNewFolder(const QString &path)
{
#ifdef Q_OS_UNIX
    return settleByName(path, true);
#else
    Q_UNUSED(path);
    return true;
#endif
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
