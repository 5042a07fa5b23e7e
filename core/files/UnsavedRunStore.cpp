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
#include <QUrl>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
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
const QString TemporarySuffix = QStringLiteral(".tmp");
const QString SetAside = QStringLiteral(".kaputt");
// A recovery file holds one run: a few kilobytes. Anything much larger is no such file.
constexpr qint64 LargestFile = 1 << 20;

QString newFileName()
{
    // The time first, so that the names sort in the order the runs were kept; two runs kept
    // within one millisecond get times a millisecond apart, or their random parts would decide.
    static QDateTime last;
    QDateTime now = QDateTime::currentDateTime();
    if (last.isValid() && now <= last)
        now = last.addMSecs(1);
    last = now;
    return Prefix
           + QStringLiteral("%1-%2-%3")
                 .arg(now.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
                 .arg(QCoreApplication::applicationPid())
                 .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'))
           + Suffix;
}

bool isRecoveryName(const QString &name)
{
    return name.startsWith(Prefix) && name.endsWith(Suffix) && !name.contains(QLatin1Char('/'))
           && !name.contains(QLatin1Char('\\'));
}

bool isTemporaryName(const QString &name)
{
    return name.startsWith(QLatin1Char('.') + Prefix) && name.endsWith(Suffix + TemporarySuffix);
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QByteArray valueOf(const QByteArray &line, const QByteArray &key, bool &ok)
{
    if (!line.startsWith(key)) {
        ok = false;
        return {};
    }
    return line.mid(key.size());
}

// The folder, made when missing; on Unix it must be a folder of this account itself (not a
// link), and nobody else may enter it.
bool prepareFolder(const QString &folder)
{
    if (folder.isEmpty() || !FileModes::makeFolderPath(folder))
        return false;
#ifdef Q_OS_UNIX
    // Without the folder's trailing slash: with it the system resolves a link at the end of the
    // path whatever O_NOFOLLOW says.
    const QString path = QDir::cleanPath(folder);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool own = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
    if (own && (info.st_mode & 077) != 0)
        ::fchmod(fd, S_IRWXU);
    ::close(fd);
    return own;
#else
    return true;
#endif
}

// Puts the folder's entries (a rename) onto the disk.
void syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

// The lock that tells other starts this file is in use; false when another program holds it.
bool hold(const SafeFile &file)
{
#ifdef Q_OS_UNIX
    return ::flock(file.handle(), LOCK_EX | LOCK_NB) == 0;
#else
    Q_UNUSED(file);
    return true;
#endif
}

// Renames without replacing an entry of the new name.
bool renameNew(const QString &from, const QString &to)
{
#ifdef Q_OS_UNIX
    const QByteArray oldPath = QFile::encodeName(from);
    const QByteArray newPath = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, oldPath.constData(), AT_FDCWD, newPath.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    if (::link(oldPath.constData(), newPath.constData()) != 0)
        return false;
    ::unlink(oldPath.constData());
    return true;
#else
    return QFile::rename(from, to);
#endif
}

} // namespace

UnsavedRunStore::UnsavedRunStore(const QString &folder)
    : m_folder(folder)
{
}

void UnsavedRunStore::setFolder(const QString &folder)
{
    m_held.clear();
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

QString UnsavedRunStore::keep(const RunResult &run, const RunOwner &owner)
{
    if (!prepareFolder(m_folder)) {
        qCWarning(lcRecovery).noquote() << "no recovery file: the folder" << m_folder << "cannot be used";
        return {};
    }
    const QString folder = withSlash(m_folder);
    const QString name = newFileName();
    // Written under a name of its own and renamed when complete: a recovery file is whole or
    // not there. It is held from the start, so another start never takes it for one left behind.
    const QString temporary = folder + QLatin1Char('.') + name + TemporarySuffix;
    SafeFile file = SafeFile::createNew(temporary);
    const bool written = file.isOpen() && hold(file) && file.write(fileBytes(run, owner)) && file.sync()
                         && renameNew(temporary, folder + name);
    if (!written) {
        const FileError why = file.error();
        if (file.isOpen())
            removeFile(temporary, file.identity());
        qCWarning(lcRecovery).noquote() << "no recovery file in" << m_folder << ":" << why.text();
        return {};
    }
    syncFolder(folder);
    m_held.emplace(name, std::move(file));
    qCInfo(lcRecovery).noquote() << "kept" << name << "owner" << (owner.nobody() ? QStringLiteral("-") : owner.path());
    return name;
}

bool UnsavedRunStore::drop(const QString &name)
{
    if (!isRecoveryName(name) || m_folder.isEmpty())
        return true;
    const QString path = withSlash(m_folder) + name;
    const auto held = m_held.find(name);
    const FileIdentity identity = held != m_held.end() ? held->second.identity() : entryState(path).identity;
    const FileError error = removeFile(path, identity);
    const bool removed = !error.failed() || error.kind == FileError::Missing;
    if (held != m_held.end())
        m_held.erase(held);
    syncFolder(m_folder);
    if (removed)
        qCInfo(lcRecovery).noquote() << "dropped" << name;
    else
        qCWarning(lcRecovery).noquote() << "could not remove" << name << ":" << error.text();
    return removed;
}

QList<KeptRun> UnsavedRunStore::leftBehind()
{
    QList<KeptRun> found;
    if (m_folder.isEmpty())
        return found;
    const QString folder = withSlash(m_folder);
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const bool temporary = isTemporaryName(name);
        if ((!temporary && !isRecoveryName(name)) || m_held.count(name))
            continue;
        // A link, a FIFO or a device is refused without being opened.
        SafeFile file = SafeFile::openExisting(folder + name, SafeFile::Access::Read);
        if (!file.isOpen() || !hold(file))
            continue; // no file of this program, or held by a Tavok that still runs
        if (temporary) {
            // A program that ended while it wrote this one: the run was never kept by it.
            removeFile(folder + name, file.identity());
            continue;
        }
        std::optional<KeptRun> kept;
        const QByteArray bytes = file.readAt(0, LargestFile + 1);
        if (bytes.size() <= LargestFile)
            kept = parse(bytes);
        if (!kept) {
            renameNew(folder + name, folder + name + SetAside);
            qCWarning(lcRecovery).noquote() << "set aside" << name << "in" << folder << ": no recovery file";
            continue;
        }
        kept->recoveryFile = name;
        m_held.emplace(name, std::move(file));
        found << *kept;
        qCInfo(lcRecovery).noquote() << "left behind" << name;
    }
    return found;
}
