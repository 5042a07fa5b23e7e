#include "core/files/UnsavedRunStore.h"

#include "core/files/FileModes.h"
#include "core/files/UserStatisticsFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

Q_LOGGING_CATEGORY(lcRecovery, "tavok.recovery", QtInfoMsg)

namespace {

const QByteArray Magic = QByteArrayLiteral("Tavok: ungespeicherter Durchgang");
const QByteArray FolderKey = QByteArrayLiteral("Ordner: ");
const QByteArray FileKey = QByteArrayLiteral("Datei: ");
const QByteArray IdentityKey = QByteArrayLiteral("Kennung: ");
const QByteArray LineEnd = QByteArrayLiteral("\r\n");
const QString Prefix = QStringLiteral("durchgang-");
const QString Suffix = QStringLiteral(".run");
const QString SetAside = QStringLiteral(".kaputt");
// A recovery file holds one run: a few kilobytes. Anything much larger is no such file.
constexpr qint64 LargestFile = 1 << 20;

QString newFileName()
{
    // The time first, so that the names sort in the order the runs were kept.
    return Prefix
           + QStringLiteral("%1-%2-%3")
                 .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
                 .arg(QCoreApplication::applicationPid())
                 .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'))
           + Suffix;
}

bool isRecoveryName(const QString &name)
{
    return name.startsWith(Prefix) && name.endsWith(Suffix);
}

QByteArray valueOf(const QByteArray &line, const QByteArray &key, bool &ok)
{
    if (!line.startsWith(key)) {
        ok = false;
        return {};
    }
    return line.mid(key.size());
}

#ifdef Q_OS_UNIX
QByteArray encoded(const QString &name)
{
    return QFile::encodeName(name);
}

// The folder, opened without following a link in its last part, made (the account's alone)
// when missing; it must belong to this account, and only to it. -1 when it cannot be used.
int openFolder(const QString &folder, bool create)
{
    if (folder.isEmpty())
        return -1;
    if (create && !FileModes::makeFolderPath(folder))
        return -1;
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    if ((info.st_mode & 077) != 0)
        ::fchmod(fd, S_IRWXU);
    return fd;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

// Renames without replacing an entry of the new name.
bool renameNew(int folder, const QByteArray &from, const QByteArray &to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    if (::linkat(folder, from.constData(), folder, to.constData(), 0) != 0)
        return false;
    ::unlinkat(folder, from.constData(), 0);
    return true;
}

QByteArray readAll(int fd)
{
    QByteArray bytes;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {};
        if (n == 0)
            return bytes;
        bytes.append(chunk, n);
        if (bytes.size() > LargestFile)
            return {};
    }
}

QStringList entriesOf(int folder)
{
    QStringList names;
    const int copy = ::dup(folder);
    if (copy < 0)
        return names;
    DIR *dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return names;
    }
    while (const dirent *entry = ::readdir(dir))
        names << QFile::decodeName(entry->d_name);
    ::closedir(dir);
    return names;
}
#endif

} // namespace

UnsavedRunStore::UnsavedRunStore(const QString &folder)
    : m_folder(folder)
{
}

UnsavedRunStore::~UnsavedRunStore()
{
    letGoOfAll();
}

void UnsavedRunStore::letGoOfAll()
{
#ifdef Q_OS_UNIX
    for (const int fd : std::as_const(m_held)) {
        if (fd >= 0)
            ::close(fd);
    }
#endif
    m_held.clear();
}

void UnsavedRunStore::setFolder(const QString &folder)
{
    letGoOfAll();
    m_folder = folder;
}

QByteArray UnsavedRunStore::fileBytes(const RunResult &run, const RunOwner &owner)
{
    QByteArray out = Magic + LineEnd;
    out += FolderKey + QUrl::toPercentEncoding(owner.folder) + LineEnd;
    out += FileKey + QUrl::toPercentEncoding(owner.fileName) + LineEnd;
    out += IdentityKey;
    if (owner.identity.valid)
        out += QByteArray::number(quint64(owner.identity.device)) + ' ' + QByteArray::number(quint64(owner.identity.file));
    else
        out += '-';
    out += LineEnd + LineEnd;
    out += runBlockBytes(run);
    return out;
}

std::optional<KeptRun> UnsavedRunStore::parse(const QByteArray &bytes)
{
    const qsizetype headEnd = bytes.indexOf(LineEnd + LineEnd);
    if (headEnd < 0)
        return std::nullopt;
    const QList<QByteArray> lines = bytes.left(headEnd).split('\n');
    if (lines.size() != 4)
        return std::nullopt;
    QList<QByteArray> values;
    for (const QByteArray &line : lines)
        values << (line.endsWith('\r') ? line.chopped(1) : line);
    bool ok = values[0] == Magic;
    KeptRun kept;
    kept.owner.folder = QUrl::fromPercentEncoding(valueOf(values[1], FolderKey, ok));
    kept.owner.fileName = QUrl::fromPercentEncoding(valueOf(values[2], FileKey, ok));
    const QByteArray identity = valueOf(values[3], IdentityKey, ok);
    if (!ok || kept.owner.folder.isEmpty() != kept.owner.fileName.isEmpty())
        return std::nullopt;
    if (identity != "-") {
        const QList<QByteArray> parts = identity.split(' ');
        bool deviceOk = false, fileOk = false;
        if (parts.size() == 2) {
            kept.owner.identity.device = parts[0].toULongLong(&deviceOk);
            kept.owner.identity.file = parts[1].toULongLong(&fileOk);
        }
        if (!deviceOk || !fileOk)
            return std::nullopt;
        kept.owner.identity.valid = true;
    }

    // Exactly one whole block, and nothing else.
    QByteArray block = bytes.mid(headEnd + 2 * LineEnd.size());
    QBuffer device(&block);
    device.open(QIODevice::ReadOnly);
    RunBlockReader reader(device);
    if (reader.next(kept.run) != RunBlockReader::Item::Block || reader.dataError())
        return std::nullopt;
    RunResult more;
    if (reader.next(more) != RunBlockReader::Item::End || reader.unfinishedBlock() || reader.readError())
        return std::nullopt;
    return kept;
}

#ifdef Q_OS_UNIX

QString UnsavedRunStore::keep(const RunResult &run, const RunOwner &owner)
{
    const int folder = openFolder(m_folder, true);
    if (folder < 0) {
        qCWarning(lcRecovery).noquote() << "no recovery file: the folder" << m_folder << "cannot be used";
        return {};
    }
    const QString name = newFileName();
    const QByteArray temporary = encoded(QLatin1Char('.') + name + QStringLiteral(".tmp"));
    const int fd = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            S_IRUSR | S_IWUSR);
    bool written = false;
    if (fd >= 0) {
        // Held from the start, so that another start never takes it for one left behind.
        written = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && writeAll(fd, fileBytes(run, owner)) && ::fsync(fd) == 0
                  && renameNew(folder, temporary, encoded(name));
        if (written)
            ::fsync(folder);
        else
            ::unlinkat(folder, temporary.constData(), 0);
    }
    ::close(folder);
    if (!written) {
        if (fd >= 0)
            ::close(fd);
        qCWarning(lcRecovery).noquote() << "no recovery file: writing into" << m_folder << "failed";
        return {};
    }
    m_held.insert(name, fd);
    qCInfo(lcRecovery).noquote() << "kept" << name << "owner" << (owner.nobody() ? QStringLiteral("-") : owner.path());
    return name;
}

bool UnsavedRunStore::drop(const QString &name)
{
    if (name.isEmpty() || !isRecoveryName(name) || name.contains(QLatin1Char('/')))
        return true;
    const int folder = openFolder(m_folder, false);
    bool removed = folder < 0;
    if (folder >= 0) {
        removed = ::unlinkat(folder, encoded(name).constData(), 0) == 0 || errno == ENOENT;
        ::fsync(folder);
        ::close(folder);
    }
    if (const int fd = m_held.take(name); fd > 0)
        ::close(fd);
    qCInfo(lcRecovery).noquote() << (removed ? "dropped" : "could not remove") << name;
    return removed;
}

QList<KeptRun> UnsavedRunStore::leftBehind()
{
    QList<KeptRun> found;
    const int folder = openFolder(m_folder, false);
    if (folder < 0)
        return found;
    QStringList names = entriesOf(folder);
    std::sort(names.begin(), names.end());
    for (const QString &name : std::as_const(names)) {
        const bool temporary = name.startsWith(QLatin1Char('.') + Prefix) && name.endsWith(QStringLiteral(".tmp"));
        if ((!temporary && !isRecoveryName(name)) || m_held.contains(name))
            continue;
        const QByteArray entry = encoded(name);
        const int fd = ::openat(folder, entry.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // Not a file, or held by a Tavok that still runs.
            ::close(fd);
            continue;
        }
        if (temporary) {
            // A program that ended while it wrote this one: the run was never kept by it.
            ::unlinkat(folder, entry.constData(), 0);
            ::close(fd);
            continue;
        }
        std::optional<KeptRun> kept;
        if (info.st_size <= LargestFile)
            kept = parse(readAll(fd));
        if (!kept) {
            ::renameat(folder, entry.constData(), folder, encoded(name + SetAside).constData());
            ::close(fd);
            qCWarning(lcRecovery).noquote() << "set aside" << name << "in" << m_folder << ": no recovery file";
            continue;
        }
        kept->recoveryFile = name;
        m_held.insert(name, fd);
        found << *kept;
        qCInfo(lcRecovery).noquote() << "left behind" << name;
    }
    ::close(folder);
    return found;
}

#else

// Without the calls above (Windows): the same files, written through a temporary file; one
// Tavok runs per account there, so no file is held.
QString UnsavedRunStore::keep(const RunResult &run, const RunOwner &owner)
{
    if (m_folder.isEmpty() || !FileModes::makeFolderPath(m_folder))
        return {};
    const QString name = newFileName();
    QSaveFile file(QDir(m_folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(fileBytes(run, owner)) < 0 || !file.commit())
        return {};
    m_held.insert(name, -1);
    return name;
}

bool UnsavedRunStore::drop(const QString &name)
{
    if (name.isEmpty() || !isRecoveryName(name) || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return true;
    m_held.remove(name);
    const QString path = QDir(m_folder).filePath(name);
    return !QFile::exists(path) || QFile::remove(path);
}

QList<KeptRun> UnsavedRunStore::leftBehind()
{
    QList<KeptRun> found;
    if (m_folder.isEmpty())
        return found;
    const QDir dir(m_folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (!isRecoveryName(name) || m_held.contains(name))
            continue;
        QFile file(dir.filePath(name));
        if (file.size() > LargestFile || !file.open(QIODevice::ReadOnly))
            continue;
        std::optional<KeptRun> kept = parse(file.readAll());
        file.close();
        if (!kept) {
            QFile::rename(file.fileName(), file.fileName() + SetAside);
            continue;
        }
        kept->recoveryFile = name;
        m_held.insert(name, -1);
        found << *kept;
    }
    return found;
}

#endif
