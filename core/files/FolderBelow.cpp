/*
 * Checks, lists, creates and renames folders below a root, testing each step of the path on the
 * way down. The path is first split as text, so a folder that does not begin with the root is
 * turned away before the disk is touched. On Unix the walk ends in an open descriptor, and
 * listing, creating and renaming then name entries relative to it instead of resolving the path
 * again. Elsewhere check() runs first and the work is done by path. New folders are passed to
 * FileModes for their rights.
 */
#include "core/files/FolderBelow.h"

#include "core/files/FileModes.h"
#include "core/files/UserDirectory.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace FolderBelow {

namespace {

// cleanPath() resolves "." and ".." as text, so "/data/a/../b/" is compared as "/data/b".
QString clean(const QString &path)
{
    QString cleaned = QDir::cleanPath(QDir::fromNativeSeparators(path));
    // A lone "/" keeps its slash; without the size test it would turn into an empty path.
    if (cleaned.size() > 1 && cleaned.endsWith(QLatin1Char('/')))
        cleaned.chop(1);
    return cleaned;
}

// The steps from root down to folder; nothing when folder is neither root nor below it.
std::optional<QStringList> stepsBelow(const QString &root, const QString &folder)
{
    const QString top = clean(root);
    const QString target = clean(folder);
    if (top.isEmpty() || target.isEmpty())
        return std::nullopt;
    // An empty list means the root itself and is a valid answer, unlike nullopt.
    if (target == top)
        return QStringList();
    // The slash at the end of the prefix keeps "/data2/x" from counting as below "/data". A root
    // of "/" has it already and must not get a second one.
    const QString prefix = top.endsWith(QLatin1Char('/')) ? top : top + QLatin1Char('/');
    if (!target.startsWith(prefix))
        return std::nullopt;
    // With root "/data" and folder "/data/a/b" the prefix has 6 characters, "a/b" is left, and the
    // steps are "a" and "b".
    return target.mid(prefix.size()).split(QLatin1Char('/'));
}

void sortNames(QStringList &names)
{
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare by value, so "Gruppe 2" comes before "Gruppe 10".
    collator.setNumericMode(true);
    std::sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        const int order = collator.compare(a, b);
        // Names the collator holds equal, such as "Anna" and "anna", are ordered by their
        // characters, so the result does not depend on the order the disk returned them in.
        return order != 0 ? order < 0 : a < b;
    });
}

#ifdef Q_OS_UNIX

// The folder opened by walking down from root without following a link; -1 (and the entry
// that stopped it in refused, with missing set when it is not there at all) when that fails.
int walk(const QString &root, const QString &folder, QString *refused, bool *missing = nullptr)
{
    const std::optional<QStringList> steps = stepsBelow(root, folder);
    if (!steps) {
        if (refused)
            *refused = clean(folder);
        return -1;
    }
    QString reached = clean(root);
    // Only the root is opened without O_NOFOLLOW, because it may itself be a link; the steps below
    // it may not.
    int fd = ::open(QFile::encodeName(reached).constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    for (const QString &step : *steps) {
        // Stopping here, before reached grows, leaves it naming the very entry that could not be
        // opened.
        if (fd < 0)
            break;
        reached += QLatin1Char('/') + step;
        // openat() looks the step up in the folder already held open, so renaming a parent during
        // the walk does not lead it elsewhere.
        const int next = ::openat(fd, QFile::encodeName(step).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        // errno has to be read before close(), which may change it. A link or a plain file fails
        // with another code than ENOENT and so does not count as missing.
        if (next < 0 && missing)
            *missing = errno == ENOENT;
        ::close(fd);
        fd = next;
    }
    if (fd < 0 && refused)
        *refused = reached;
    // The caller owns this descriptor and has to close it.
    return fd;
}

// Some file systems do not fill in d_type and report DT_UNKNOWN; only then is the entry itself
// looked at. A link has its own type and is turned down even when it leads to a folder.
bool isFolderEntry(int folder, const dirent *entry)
{
    if (entry->d_type == DT_DIR)
        return true;
    if (entry->d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    return ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
}

#endif

} // namespace

#ifdef Q_OS_UNIX

Check check(const QString &root, const QString &folder)
{
    Check result;
    const int fd = walk(root, folder, &result.refused, &result.missing);
    result.inside = fd >= 0;
    if (fd >= 0)
        ::close(fd);
    return result;
}

std::optional<QStringList> subFolders(const QString &root, const QString &folder)
{
    const int fd = walk(root, folder, nullptr);
    if (fd < 0)
        return std::nullopt;
    // On success dir takes over fd, and closedir() closes both; only when this call fails must fd
    // be closed by hand.
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return std::nullopt;
    }
    QStringList names;
    while (const dirent *entry = ::readdir(dir)) {
        // Hidden folders (".", "..", ".git", a desktop's trash) are no users' folders.
        if (entry->d_name[0] == '.' || !isFolderEntry(::dirfd(dir), entry))
            continue;
        names << QFile::decodeName(entry->d_name);
    }
    ::closedir(dir);
    sortNames(names);
    return names;
}

bool makeSubFolder(const QString &root, const QString &folder, const QString &name)
{
    // mkdirat() would accept a relative path such as "../x", so the name is tested before anything
    // is opened.
    if (!UserDirectory::isSafeUserName(name))
        return false;
    const int fd = walk(root, folder, nullptr);
    if (fd < 0)
        return false;
    // The folder starts with rights for its owner alone; settling it afterwards can widen them for
    // a practice folder.
    const bool made = ::mkdirat(fd, QFile::encodeName(name).constData(), S_IRWXU) == 0;
    ::close(fd);
    if (made)
        FileModes::settleNewFolder(clean(folder) + QLatin1Char('/') + name);
    return made;
}

bool renameSubFolder(const QString &root, const QString &folder, const QString &from, const QString &to)
{
    if (!UserDirectory::isSafeUserName(from) || !UserDirectory::isSafeUserName(to))
        return false;
    const int fd = walk(root, folder, nullptr);
    if (fd < 0)
        return false;
    const QByteArray oldName = QFile::encodeName(from);
    const QByteArray newName = QFile::encodeName(to);
    struct stat info {};
    bool renamed = false;
    // The entry is examined without following links, so a link or a file called `from` is not
    // renamed.
    if (::fstatat(fd, oldName.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode)) {
#ifdef RENAME_NOREPLACE
        // The kernel tests for the new name and renames in one step, so no entry can appear under
        // that name in between.
        renamed = ::renameat2(fd, oldName.constData(), fd, newName.constData(), RENAME_NOREPLACE) == 0;
        // EINVAL means the file system does not know the flag, ENOSYS that the kernel lacks the
        // call. Other errors, such as EEXIST for a taken name, are final and must not reach the
        // second attempt.
        if (!renamed && (errno == EINVAL || errno == ENOSYS))
#endif
        {
            // Without a rename that refuses an existing name: look first (an empty folder of
            // that name would otherwise be replaced).
            struct stat taken {};
            // Only ENOENT shows that the name is free; a lookup that fails for another reason,
            // such as denied access, stops the rename.
            renamed = ::fstatat(fd, newName.constData(), &taken, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT
                      && ::renameat(fd, oldName.constData(), fd, newName.constData()) == 0;
        }
    }
    ::close(fd);
    return renamed;
}

#else

// Without descriptor-relative calls (Windows): each step is looked at before it is used.
Check check(const QString &root, const QString &folder)
{
    Check result;
    const std::optional<QStringList> steps = stepsBelow(root, folder);
    QString reached = clean(root);
    if (!steps || !QFileInfo(reached).isDir()) {
        result.refused = steps ? reached : clean(folder);
        return result;
    }
    for (const QString &step : *steps) {
        reached += QLatin1Char('/') + step;
        const QFileInfo info(reached);
        // isDir() follows a link to its target, so links and junctions need tests of their own.
        if (info.isSymLink() || info.isJunction() || !info.isDir()) {
            result.refused = reached;
            // exists() is also false for a link whose target is gone; such a link is there and is
            // not reported as missing.
            result.missing = !info.exists() && !info.isSymLink();
            return result;
        }
    }
    result.inside = true;
    return result;
}

std::optional<QStringList> subFolders(const QString &root, const QString &folder)
{
    if (!check(root, folder).inside)
        return std::nullopt;
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    sortNames(names);
    return names;
}

bool makeSubFolder(const QString &root, const QString &folder, const QString &name)
{
    if (!UserDirectory::isSafeUserName(name) || !check(root, folder).inside)
        return false;
    const QString path = clean(folder) + QLatin1Char('/') + name;
    if (!QDir().mkdir(path))
        return false;
    FileModes::settleNewFolder(path);
    return true;
}

bool renameSubFolder(const QString &root, const QString &folder, const QString &from, const QString &to)
{
    // Appending `from` to the path lets one walk check the parent folder and the entry to be
    // renamed.
    if (!UserDirectory::isSafeUserName(from) || !UserDirectory::isSafeUserName(to)
        || !check(root, clean(folder) + QLatin1Char('/') + from).inside)
        return false;
    const QString base = clean(folder) + QLatin1Char('/');
    return !QFileInfo::exists(base + to) && QDir().rename(base + from, base + to);
}

#endif

} // namespace FolderBelow
