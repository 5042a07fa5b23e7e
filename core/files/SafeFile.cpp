/*
 * Opens, creates and replaces regular files, refusing links, folders and other entries, and
 * removes entries only when they are still the ones the caller saw. On Unix OpenFolder first opens
 * the folder of a path, and the steps then name the entry relative to that descriptor, so a folder
 * renamed meanwhile does not lead them elsewhere; Windows works by full path. Both halves supply
 * the same small descriptor functions, on which the shared SafeFile methods at the end rest. The
 * folder given to setDataFolder() decides where links among the sub-folders are refused too.
 */
#include "core/files/SafeFile.h"

#include "core/files/FileModes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <utility>

#ifdef Q_OS_WIN
#include <QSaveFile>
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The file errors' translation context, written out where lupdate reads it.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(FileError)
};

} // namespace

// Debug messages of this category stay off unless logging rules turn them on.
Q_LOGGING_CATEGORY(lcFiles, "tavok.files", QtInfoMsg)

namespace {

// Empty while no data folder is set. A static inside a function exists from its first use on,
// whatever the order of start-up.
QString &dataFolderRoot()
{
    static QString root;
    return root;
}

// Absolute, with forward slashes, without "." or ".." and without a closing slash (but for the
// root itself), so that paths can be compared as text. Links are not resolved.
QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

// Code 0 is for refusals decided here and not by a system call.
FileError errorOf(FileError::Kind kind, const QString &path, int code = 0)
{
    return FileError{kind, path, code};
}

// ELOOP is what an open with O_NOFOLLOW gives for a link; ENXIO comes from entries such as
// sockets, which cannot be opened like files.
FileError::Kind kindOfErrno(int code)
{
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return FileError::Missing;
    case EEXIST:
        return FileError::Exists;
    case EACCES:
    case EPERM:
        return FileError::NoAccess;
    case ELOOP:
        return FileError::Link;
    case EISDIR:
        return FileError::Folder;
    case ENXIO:
        return FileError::NotAFile;
    default:
        return FileError::Failed;
    }
}

// What the steps need of the system, defined for each platform below: one read at an offset,
// one write, cutting, syncing and closing an open file, its identity and size. Failures return
// -1 (false) with errno set.
qint64 readSomeAt(int fd, char *data, qint64 n, qint64 offset);
// This and readSomeAt() may handle fewer than n bytes; writeAll() and readAt() go on from there.
qint64 writeSome(int fd, const char *data, qint64 n);
// A length past the end extends the file with zero bytes.
bool cutDescriptor(int fd, qint64 length);
bool syncDescriptor(int fd);
void closeDescriptor(int fd);
// The path is used on Windows only, where the identity is looked up by name.
FileIdentity identityOf(int fd, const QString &path);
qint64 sizeOf(int fd);

// Writes all of bytes; false with *code on failure.
bool writeAll(int fd, QByteArrayView bytes, int *code)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const qint64 put = writeSome(fd, data, left);
        // A write of 0 bytes sets no errno; it is reported as a full disk instead of being tried
        // for ever.
        if (put <= 0) {
            *code = put < 0 ? errno : ENOSPC;
            return false;
        }
        data += put;
        left -= put;
    }
    return true;
}

// A name for a new file beside `name` that no one is likely to use: ".<name>.<random>".
QString temporaryName(const QString &name)
{
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    // sizeof counts the closing zero too, hence the - 1: each of the eight characters is drawn
    // from 62.
    for (int i = 0; i < 8; ++i)
        suffix += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
    return QLatin1Char('.') + name + QLatin1Char('.') + suffix;
}

} // namespace

// Only Failed looks at the code, since the switch returns for the other kinds. The system's own
// wording is the last resort, for codes without a text here.
QString FileError::text() const
{
    const QString name = QDir::toNativeSeparators(path);
    switch (kind) {
    case None:
        return {};
    case Missing:
        return Text::tr("\"%1\" ist nicht vorhanden.").arg(name);
    case Exists:
        return Text::tr("\"%1\" ist bereits vorhanden.").arg(name);
    case Link:
        return Text::tr("\"%1\" ist eine Verknüpfung. Tavok folgt im Datenordner keiner Verknüpfung.").arg(name);
    case Folder:
        return Text::tr("\"%1\" ist ein Ordner und keine Datei.").arg(name);
    case NotAFile:
        return Text::tr("\"%1\" ist keine gewöhnliche Datei.").arg(name);
    case NotAFolder:
        return Text::tr("\"%1\" ist kein Ordner.").arg(name);
    case Changed:
        return Text::tr("\"%1\" wurde inzwischen ersetzt, verschoben oder geändert.").arg(name);
    case NoAccess:
        return Text::tr("Für \"%1\" fehlt die Berechtigung.").arg(name);
    case Failed:
        break;
    }
#ifdef EDQUOT
    // A used-up quota reads the same to the user as a full disk.
    if (code == EDQUOT)
        return Text::tr("Auf dem Datenträger von \"%1\" ist kein Platz mehr.").arg(name);
#endif
    if (code == ENOSPC)
        return Text::tr("Auf dem Datenträger von \"%1\" ist kein Platz mehr.").arg(name);
    if (code == EFBIG)
        return Text::tr("\"%1\" ist zu groß.").arg(name);
    return Text::tr("Fehler bei \"%1\" (%2).").arg(name, qt_error_string(code));
}

QString FileError::addedTo(const QString &message) const
{
    return addsToMessages() ? message + QLatin1Char('\n') + text() : message;
}

// An empty folder switches the check of sub-folders off. A relative one is resolved against the
// current folder now, not at each later use.
void setDataFolder(const QString &folder)
{
    dataFolderRoot() = folder.isEmpty() ? QString() : cleanAbsolute(folder);
}

SafeFile::SafeFile(int fd, const QString &path)
    : m_fd(fd)
    , m_path(path)
{
}

// The source is left with -1, so only one of the two closes the descriptor.
SafeFile::SafeFile(SafeFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_path(std::move(other.m_path))
    , m_error(std::move(other.m_error))
{
}

SafeFile &SafeFile::operator=(SafeFile &&other) noexcept
{
    // Moving a file onto itself must not close it; otherwise the file held so far is closed before
    // the new one is taken over.
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
        m_error = std::move(other.m_error);
    }
    return *this;
}

SafeFile::~SafeFile()
{
    close();
}

// Records why a step on the open file failed and returns false, so that callers can write "done ||
// fail(errno)".
bool SafeFile::fail(int code)
{
    m_error = errorOf(code == EACCES || code == EPERM ? FileError::NoAccess : FileError::Failed, m_path, code);
    return false;
}

// A file longer than maxBytes is cut there without an error. When error is given it is written in
// any case, so an earlier failure does not linger in it.
QByteArray SafeFile::readAll(const QString &path, qint64 maxBytes, FileError *error)
{
    SafeFile file = openExisting(path, Access::Read);
    QByteArray bytes;
    if (file.isOpen()) {
        // readAt() allocates before it reads; the size keeps a small file from taking a buffer of
        // maxBytes.
        const qint64 size = file.size();
        bytes = file.readAt(0, size < 0 ? maxBytes : std::min(size, maxBytes));
    }
    if (error)
        *error = file.error();
    return bytes;
}

#ifndef Q_OS_WIN

namespace {

// Widened to 64 bits before multiplying; such a count of nanoseconds since 1970 lasts until the
// year 2262.
qint64 nanoseconds(const struct timespec &t)
{
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The stat must come from a call that does not follow links, or the type could never be Link.
EntryState stateOf(const struct stat &st)
{
    EntryState state;
    if (S_ISREG(st.st_mode))
        state.type = EntryState::File;
    else if (S_ISLNK(st.st_mode))
        state.type = EntryState::Link;
    else if (S_ISDIR(st.st_mode))
        state.type = EntryState::Folder;
    else
        state.type = EntryState::Other;
    // The inode number alone repeats across file systems, so the device belongs to the identity.
    state.identity = {true, std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
    state.size = qint64(st.st_size);
#ifdef Q_OS_DARWIN
    state.modifiedNs = nanoseconds(st.st_mtimespec);
    state.changedNs = nanoseconds(st.st_ctimespec);
#else
    state.modifiedNs = nanoseconds(st.st_mtim);
    state.changedNs = nanoseconds(st.st_ctim);
#endif
    state.owner = unsigned(st.st_uid);
    return state;
}

// The kind of refusal for an entry that is there but no regular file.
FileError::Kind kindOfType(mode_t mode)
{
    if (S_ISLNK(mode))
        return FileError::Link;
    if (S_ISDIR(mode))
        return FileError::Folder;
    return FileError::NotAFile;
}

// Why the entry `name` in the folder open as dirFd could not be opened or made.
FileError::Kind classify(int dirFd, const QByteArray &name, int code)
{
    // The code alone is not enough: O_EXCL gives EEXIST for a link or a folder as well. The entry
    // is looked at again and its type decides, with the code counting only for a regular file.
    struct stat st {};
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return code == EEXIST ? FileError::Exists : kindOfErrno(errno); // gone again meanwhile
    if (S_ISREG(st.st_mode))
        return code == EEXIST ? FileError::Exists : kindOfErrno(code);
    return kindOfType(st.st_mode);
}

// O_DIRECTORY makes the open fail for anything but a folder, and O_CLOEXEC keeps the descriptor
// out of programs started later.
constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// Why a folder could not be opened.
FileError::Kind folderKindOfErrno(int code)
{
    // For a file ENOTDIR counts as Missing, but here the folder's own name leads to something
    // else. Exists and Folder would be no reason for a folder that cannot be opened, so they
    // become Failed.
    const FileError::Kind kind = code == ENOTDIR ? FileError::NotAFolder : kindOfErrno(code);
    return kind == FileError::Exists || kind == FileError::Folder ? FileError::Failed : kind;
}

// The folder a path lies in, open, and the path's last name.
class OpenFolder {
public:
    // Leaves either an open fd or an error. With the data folder "/d/tavok", the path
    // "/d/tavok/a/b.dat" gives the name "b.dat"; "/d/tavok" is opened first and then "a" relative
    // to it.
    explicit OpenFolder(const QString &path)
    {
        const QString clean = cleanAbsolute(path);
        const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
        // For "/x" the slash is at 0 and left(0) would be empty, so the root is named outright.
        const QString folder = slash <= 0 ? QStringLiteral("/") : clean.left(slash);
        name = QFile::encodeName(clean.mid(slash + 1));
        // cleanAbsolute() drops a closing slash, so the path as given is asked: "x/" means a
        // folder.
        if (name.isEmpty() || path.endsWith(QLatin1Char('/'))) {
            error = errorOf(FileError::Folder, path);
            return;
        }
        const QString &root = dataFolderRoot();
        // The added slash keeps "/d/tavok2" from counting as below "/d/tavok". Outside the data
        // folder the whole path is opened at once, and links on the way to it are followed.
        if (root.isEmpty() || (folder != root && !folder.startsWith(root + QLatin1Char('/')))) {
            fd = ::open(QFile::encodeName(folder).constData(), FolderFlags);
            if (fd < 0)
                error = errorOf(folderKindOfErrno(errno), folder, errno);
            return;
        }
        // Below the data folder every sub-folder is opened by itself, never through a link.
        fd = ::open(QFile::encodeName(root).constData(), FolderFlags);
        if (fd < 0) {
            error = errorOf(folderKindOfErrno(errno), root, errno);
            return;
        }
        QString reached = root;
        const QStringList parts = folder.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            reached += QLatin1Char('/') + part;
            const QByteArray encoded = QFile::encodeName(part);
            // Each step starts from the folder opened just before, and O_NOFOLLOW refuses a
            // sub-folder that has become a link.
            const int next = ::openat(fd, encoded.constData(), FolderFlags | O_NOFOLLOW);
            if (next < 0) {
                // Kept now, because fstatat() below may overwrite errno.
                const int code = errno;
                struct stat st {};
                FileError::Kind kind = folderKindOfErrno(code);
                // With O_DIRECTORY a link can fail with ENOTDIR just as a file does, so the
                // entry's type tells them apart. For a real folder the reason taken from errno
                // stands.
                if (::fstatat(fd, encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                    kind = S_ISLNK(st.st_mode) ? FileError::Link : S_ISDIR(st.st_mode) ? kind : FileError::NotAFolder;
                error = errorOf(kind, reached, code);
                ::close(fd);
                fd = -1;
                return;
            }
            ::close(fd);
            fd = next;
        }
    }
    ~OpenFolder()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // A copy would close the same descriptor twice.
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;

    int fd = -1;
    QByteArray name;
    FileError error;
};

// pread() takes the offset along and leaves the file's position alone. A call interrupted by a
// signal is repeated.
qint64 readSomeAt(int fd, char *data, qint64 n, qint64 offset)
{
    ssize_t got;
    do
        got = ::pread(fd, data, size_t(n), off_t(offset));
    while (got < 0 && errno == EINTR);
    return got;
}

// Writes at the file's current position, or at its end when it was opened for Append.
qint64 writeSome(int fd, const char *data, qint64 n)
{
    ssize_t put;
    do
        put = ::write(fd, data, size_t(n));
    while (put < 0 && errno == EINTR);
    return put;
}

bool cutDescriptor(int fd, qint64 length)
{
    return ::ftruncate(fd, off_t(length)) == 0;
}

bool syncDescriptor(int fd)
{
    // A file that cannot be synced (no storage behind it) is as synced as it gets.
    return ::fsync(fd) == 0 || errno == EINVAL;
}

void closeDescriptor(int fd)
{
    ::close(fd);
}

// Taken from the descriptor, so it tells of the open file even after its name was given to another
// one.
FileIdentity identityOf(int fd, const QString &)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return {};
    return {true, std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
}

qint64 sizeOf(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? qint64(st.st_size) : -1;
}

} // namespace

// Checks three times: the entry by name before opening, the open itself with O_NOFOLLOW, and the
// open descriptor afterwards, which must be the file seen first.
SafeFile SafeFile::openExisting(const QString &path, Access access)
{
    SafeFile file;
    file.m_path = path;
    const OpenFolder folder(path);
    if (folder.error.failed()) {
        file.m_error = folder.error;
        return file;
    }
    // Looked at first, so that a FIFO or a device is never opened at all.
    struct stat before {};
    if (::fstatat(folder.fd, folder.name.constData(), &before, AT_SYMLINK_NOFOLLOW) != 0) {
        file.m_error = errorOf(kindOfErrno(errno), path, errno);
        return file;
    }
    if (!S_ISREG(before.st_mode)) {
        file.m_error = errorOf(kindOfType(before.st_mode), path);
        return file;
    }
    // Append can read as well; each of its writes goes to the end, wherever that is by then.
    int flags = access == Access::Read ? O_RDONLY : O_RDWR;
    if (access == Access::Append)
        flags |= O_APPEND;
    // Should a FIFO have taken the name since the look above, O_NONBLOCK keeps this from waiting
    // for a writer.
    const int fd = ::openat(folder.fd, folder.name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int code = errno;
        file.m_error = errorOf(classify(folder.fd, folder.name, code), path, code);
        return file;
    }
    struct stat after {};
    // Another device or inode means that the entry was exchanged between the look and the open.
    if (::fstat(fd, &after) != 0 || !S_ISREG(after.st_mode) || after.st_dev != before.st_dev
        || after.st_ino != before.st_ino) {
        ::close(fd);
        file.m_error = errorOf(FileError::Changed, path);
        return file;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.m_fd = fd;
    return file;
}

// O_EXCL makes the system check and create in one step, so of two programs that try the same name
// only one gets the file.
SafeFile SafeFile::createNew(const QString &path)
{
    SafeFile file;
    file.m_path = path;
    const OpenFolder folder(path);
    if (folder.error.failed()) {
        file.m_error = folder.error;
        return file;
    }
    const int fd = ::openat(folder.fd, folder.name.constData(),
                            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        const int code = errno;
        file.m_error = errorOf(classify(folder.fd, folder.name, code), path, code);
        return file;
    }
    // The file was made with rights for its owner alone; this is where they are settled.
    FileModes::settleNewFile(fd, folder.fd, path);
    file.m_fd = fd;
    return file;
}

// Writes a temporary file beside the old one, syncs it and renames it over the name, so whoever
// opens the path finds either the whole old file or the whole new one. The new file is another
// inode: an identity or a descriptor taken earlier still means the old one.
FileError replaceFile(const QString &path, QByteArrayView bytes)
{
    const OpenFolder folder(path);
    if (folder.error.failed())
        return folder.error;
    struct stat old {};
    const bool hadFile = ::fstatat(folder.fd, folder.name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    // ENOENT only means that there is nothing to replace; any other failure ends the work before a
    // byte is written.
    if (!hadFile && errno != ENOENT)
        return errorOf(kindOfErrno(errno), path, errno);
    // Renaming onto a link would replace the link itself without an error, so it is refused here.
    if (hadFile && !S_ISREG(old.st_mode))
        return errorOf(kindOfType(old.st_mode), path);

    QByteArray temporary;
    int fd = -1;
    // A name that is taken leads to another draw, up to 100 of them; any other error would come
    // again with each name.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = QFile::encodeName(temporaryName(QFile::decodeName(folder.name)));
        fd = ::openat(folder.fd, temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                      S_IRUSR | S_IWUSR);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    // Missing or Exists would speak of the temporary name while the message shows the user's path,
    // so only NoAccess keeps its kind.
    if (fd < 0)
        return errorOf(kindOfErrno(errno) == FileError::NoAccess ? FileError::NoAccess : FileError::Failed, path, errno);

    int code = 0;
    bool ok = writeAll(fd, bytes, &code);
    // Synced before the rename: after a crash the name could otherwise stand for contents that
    // never reached the disk.
    if (ok && !syncDescriptor(fd)) {
        code = errno;
        ok = false;
    }
    if (ok) {
        // The group comes before the mode, because changing the group may clear mode bits. The uid
        // -1 leaves the owner as it is.
        if (hadFile) {
            // The file keeps who may read it.
            if (::fchown(fd, uid_t(-1), old.st_gid) != 0) {
                // Not a member of its group: the file takes the account's group, as any new one.
            }
            ::fchmod(fd, old.st_mode & 07777);
        } else {
            FileModes::settleNewFile(fd, folder.fd, path);
        }
        // Both names lie in one folder and so on one file system, which a rename needs.
        if (::renameat(folder.fd, temporary.constData(), folder.fd, folder.name.constData()) != 0) {
            code = errno;
            ok = false;
        }
    }
    ::close(fd);
    // The old file still stands under its name; only the temporary one goes.
    if (!ok) {
        ::unlinkat(folder.fd, temporary.constData(), 0);
        return errorOf(code == EACCES || code == EPERM ? FileError::NoAccess : FileError::Failed, path, code);
    }
    syncDescriptor(folder.fd); // the new name on the disk too
    return {};
}

// Removes a regular file only. Another file that has taken the name since expected was noted gives
// Changed and stays.
FileError removeFile(const QString &path, const FileIdentity &expected)
{
    const OpenFolder folder(path);
    if (folder.error.failed())
        return folder.error;
    struct stat st {};
    if (::fstatat(folder.fd, folder.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errorOf(kindOfErrno(errno), path, errno);
    if (!S_ISREG(st.st_mode))
        return errorOf(kindOfType(st.st_mode), path);
    if (!(stateOf(st).identity == expected))
        return errorOf(FileError::Changed, path);
    if (::unlinkat(folder.fd, folder.name.constData(), 0) != 0)
        return errorOf(kindOfErrno(errno) == FileError::NoAccess ? FileError::NoAccess : FileError::Failed, path, errno);
    return {};
}

// Gives no reason for a failure: a folder that cannot be opened and an entry that is missing both
// come back as the default state.
EntryState entryState(const QString &path)
{
    const OpenFolder folder(path);
    struct stat st {};
    if (folder.error.failed() || ::fstatat(folder.fd, folder.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    return stateOf(st);
}

// Unlike removeFile(), takes entries of other types too and compares the EntryState, not only the
// identity. A link is removed itself, never what it leads to.
FileError removeEntry(const QString &path, const EntryState &seen)
{
    const OpenFolder folder(path);
    if (folder.error.failed())
        return folder.error;
    struct stat st {};
    if (::fstatat(folder.fd, folder.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errorOf(kindOfErrno(errno), path, errno);
    if (!(stateOf(st) == seen))
        return errorOf(FileError::Changed, path);
    // A folder goes only with this flag, and only when it is empty.
    const int flags = S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0;
    if (::unlinkat(folder.fd, folder.name.constData(), flags) != 0)
        return errorOf(kindOfErrno(errno) == FileError::NoAccess ? FileError::NoAccess : FileError::Failed, path, errno);
    return {};
}

#else // Q_OS_WIN

// Windows has no links or FIFOs a practice member could plant in the same way; the entry's type
// is checked by name before it is opened.

namespace {

// None means a regular file. Links are asked for first because exists() and isDir() follow them: a
// link to a folder would come out as Folder, a dangling one as Missing.
FileError::Kind kindOfInfo(const QFileInfo &info)
{
    if (info.isSymLink() || info.isJunction())
        return FileError::Link;
    if (!info.exists())
        return FileError::Missing;
    if (info.isDir())
        return FileError::Folder;
    if (!info.isFile())
        return FileError::NotAFile;
    return FileError::None;
}

// Unlike pread() this moves the file's position, so a later write lands behind the bytes read
// unless the file was opened for Append. _read() cannot report more than an int holds, hence at
// most 1 GiB per call.
qint64 readSomeAt(int fd, char *data, qint64 n, qint64 offset)
{
    if (_lseeki64(fd, offset, SEEK_SET) < 0)
        return -1;
    return _read(fd, data, unsigned(std::min<qint64>(n, 1 << 30)));
}

qint64 writeSome(int fd, const char *data, qint64 n)
{
    return _write(fd, data, unsigned(std::min<qint64>(n, 1 << 30)));
}

bool cutDescriptor(int fd, qint64 length)
{
    return _chsize_s(fd, length) == 0;
}

bool syncDescriptor(int fd)
{
    return _commit(fd) == 0;
}

void closeDescriptor(int fd)
{
    _close(fd);
}

FileIdentity identityOf(int, const QString &path)
{
    return fileIdentity(path);
}

qint64 sizeOf(int fd)
{
    return _filelengthi64(fd);
}

} // namespace

SafeFile SafeFile::openExisting(const QString &path, Access access)
{
    SafeFile file;
    file.m_path = path;
    const FileError::Kind kind = kindOfInfo(QFileInfo(path));
    if (kind != FileError::None) {
        file.m_error = errorOf(kind, path);
        return file;
    }
    // _O_BINARY keeps line ends and the byte 0x1A as they are in the file; _O_NOINHERIT keeps the
    // descriptor out of started programs.
    int flags = _O_BINARY | _O_NOINHERIT | (access == Access::Read ? _O_RDONLY : _O_RDWR);
    if (access == Access::Append)
        flags |= _O_APPEND;
    int fd = -1;
    const QString native = QDir::toNativeSeparators(path);
    // _SH_DENYNO lets other programs open the file at the same time.
    if (_wsopen_s(&fd, reinterpret_cast<const wchar_t *>(native.utf16()), flags, _SH_DENYNO, _S_IREAD | _S_IWRITE) != 0) {
        file.m_error = errorOf(kindOfErrno(errno), path, errno);
        return file;
    }
    file.m_fd = fd;
    return file;
}

SafeFile SafeFile::createNew(const QString &path)
{
    SafeFile file;
    file.m_path = path;
    int fd = -1;
    const QString native = QDir::toNativeSeparators(path);
    if (_wsopen_s(&fd, reinterpret_cast<const wchar_t *>(native.utf16()),
                  _O_BINARY | _O_NOINHERIT | _O_RDWR | _O_CREAT | _O_EXCL, _SH_DENYNO, _S_IREAD | _S_IWRITE) != 0) {
        const int code = errno;
        // Looked at after the failure: a regular file there means that the name is taken, anything
        // else is reported as what it is.
        const FileError::Kind kind = kindOfInfo(QFileInfo(path));
        file.m_error = errorOf(kind == FileError::None ? FileError::Exists : kind, path, code);
        return file;
    }
    file.m_fd = fd;
    return file;
}

FileError replaceFile(const QString &path, QByteArrayView bytes)
{
    const QFileInfo info(path);
    const FileError::Kind kind = kindOfInfo(info);
    // Missing is no obstacle: the file is then made anew.
    if (kind != FileError::None && kind != FileError::Missing)
        return errorOf(kind, path);
    // QSaveFile writes to a temporary file and puts it in place in commit(), so a failure before
    // that leaves the old file alone.
    QSaveFile file(path);
    // QSaveFile passes no errno on, so EIO is given as the code.
    if (!file.open(QIODevice::WriteOnly))
        return errorOf(FileError::Failed, path, EIO);
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        file.cancelWriting();
        return errorOf(FileError::Failed, path, EIO);
    }
    if (!file.commit())
        return errorOf(FileError::Failed, path, EIO);
    return {};
}

FileError removeFile(const QString &path, const FileIdentity &expected)
{
    const FileError::Kind kind = kindOfInfo(QFileInfo(path));
    if (kind != FileError::None)
        return errorOf(kind, path);
    if (!(fileIdentity(path) == expected))
        return errorOf(FileError::Changed, path);
    if (!QFile::remove(path))
        return errorOf(FileError::Failed, path, EIO);
    return {};
}

EntryState entryState(const QString &path)
{
    const QFileInfo info(path);
    EntryState state;
    // exists() follows a link, so without the second question a dangling link would count as no
    // entry.
    if (!info.exists() && !info.isSymLink())
        return state;
    state.type = info.isSymLink() ? EntryState::Link
                 : info.isDir()   ? EntryState::Folder
                 : info.isFile()  ? EntryState::File
                                  : EntryState::Other;
    state.identity = fileIdentity(path);
    state.size = info.size();
    // Milliseconds brought to the unit used on Unix; the last six digits are zero.
    state.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1'000'000;
    state.changedNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1'000'000;
    return state;
}

FileError removeEntry(const QString &path, const EntryState &seen)
{
    if (!(entryState(path) == seen))
        return errorOf(FileError::Changed, path);
    // rmdir() refuses a folder that is not empty.
    const bool removed = seen.type == EntryState::Folder ? QDir().rmdir(path) : QFile::remove(path);
    return removed ? FileError{} : errorOf(FileError::Failed, path, EIO);
}

#endif

FileIdentity SafeFile::identity() const
{
    return m_fd < 0 ? FileIdentity{} : identityOf(m_fd, m_path);
}

// Gives -1 with the error recorded. For a closed file no system call has set errno, so EBADF is
// named outright.
qint64 SafeFile::size()
{
    const qint64 size = m_fd < 0 ? -1 : sizeOf(m_fd);
    if (size < 0)
        fail(m_fd < 0 ? EBADF : errno);
    return size;
}

bool SafeFile::write(QByteArrayView bytes)
{
    int code = 0;
    // The reason comes through code and not errno, since a write of 0 bytes sets none.
    return writeAll(m_fd, bytes, &code) || fail(code);
}

// Reads on until maxBytes are there or the file ends, so a shorter result without an error means
// the end. A failure part way drops what was read and gives an empty array. A negative maxBytes
// counts as 0.
QByteArray SafeFile::readAt(qint64 offset, qint64 maxBytes)
{
    QByteArray bytes(qsizetype(std::max<qint64>(maxBytes, 0)), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const qint64 n = readSomeAt(m_fd, bytes.data() + got, bytes.size() - got, offset + got);
        if (n < 0) {
            fail(errno);
            return {};
        }
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

bool SafeFile::cut(qint64 length)
{
    return cutDescriptor(m_fd, length) || fail(errno);
}

bool SafeFile::sync()
{
    return syncDescriptor(m_fd) || fail(errno);
}

// Compares the open file with what now stands under its name. An identity that could not be found
// out counts as no match.
bool SafeFile::isStillAtPath() const
{
    const FileIdentity mine = identity();
    return mine.valid && entryState(m_path).identity == mine;
}

// May be called again: with -1 in place the descriptor is closed once only.
void SafeFile::close()
{
    if (m_fd >= 0)
        closeDescriptor(m_fd);
    m_fd = -1;
}
