#include "core/files/FileLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif

namespace {

// Short, even steps: the holders write for milliseconds, and a waiter that backed off for
// seconds would lose the lock to every other writer of a busy practice.
constexpr std::chrono::milliseconds PollStep{15};
constexpr qint64 MostLockBytes = 4096;

std::chrono::milliseconds &waitTime()
{
    static std::chrono::milliseconds wait = FileLock::DefaultWait;
    return wait;
}

std::chrono::milliseconds &staleTime()
{
    static std::chrono::milliseconds stale = FileLock::StaleAfter;
    return stale;
}

// The program file's name of a running process; empty when it cannot be told.
QString processName(qint64 pid)
{
#ifdef Q_OS_LINUX
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    return exe.isEmpty() ? QString() : QFileInfo(exe).fileName();
#else
    Q_UNUSED(pid);
    return {};
#endif
}

// The lines QLockFile writes, and a number of this lock alone: another lock of this process
// made after this one was taken away may get the same file number, but not the same bytes.
QByteArray lockContents()
{
    const qint64 pid = QCoreApplication::applicationPid();
    return QByteArray::number(pid) + '\n' + processName(pid).toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8()
           + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n'
           + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + '\n';
}

struct LockInfo {
    qint64 pid = 0;
    QString program;
    QString host;
    QByteArray machine;
    QByteArray boot;
};

bool parseLock(const QByteArray &bytes, LockInfo &info)
{
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 3)
        return false;
    bool ok = false;
    info.pid = lines[0].toLongLong(&ok);
    if (!ok || info.pid <= 0)
        return false;
    info.program = QString::fromUtf8(lines[1]);
    info.host = QString::fromUtf8(lines[2]);
    info.machine = lines.value(3);
    info.boot = lines.value(4);
    return true;
}

bool onThisComputer(const LockInfo &info)
{
    const QByteArray machine = QSysInfo::machineUniqueId();
    if (!info.machine.isEmpty() && !machine.isEmpty())
        return info.machine == machine;
    return info.host == QSysInfo::machineHostName();
}

// Whether the holder named by a lock of this computer has gone: it ran before the last start
// of the computer, no process of that number runs, or the one that does is another program.
bool holderHasGone(const LockInfo &info)
{
    const QByteArray boot = QSysInfo::bootUniqueId();
    if (!info.boot.isEmpty() && !boot.isEmpty() && info.boot != boot)
        return true;
#ifdef Q_OS_UNIX
    if (::kill(pid_t(info.pid), 0) != 0 && errno == ESRCH)
        return true;
    const QString running = processName(info.pid);
    return !running.isEmpty() && !info.program.isEmpty() && running != info.program;
#else
    return false;
#endif
}

// How long this process has seen each lock entry unchanged, by its own monotonic clock.
struct Sighting {
    EntryState state;
    QElapsedTimer since;
};

QMutex sightingsMutex;
QHash<QString, Sighting> &sightings()
{
    static QHash<QString, Sighting> map;
    return map;
}

bool seenUnchangedLongEnough(const QString &path, const EntryState &state)
{
    const QMutexLocker locker(&sightingsMutex);
    Sighting &sighting = sightings()[path];
    if (!sighting.since.isValid() || !(sighting.state == state)) {
        sighting.state = state;
        sighting.since.start();
        return false;
    }
    return sighting.since.elapsed() >= staleTime().count();
}

void forgetSighting(const QString &path)
{
    const QMutexLocker locker(&sightingsMutex);
    sightings().remove(path);
}

} // namespace

std::chrono::milliseconds FileLock::defaultWait()
{
    return waitTime();
}

std::chrono::milliseconds FileLock::staleAfter()
{
    return staleTime();
}

void FileLock::setTimesForTests(std::chrono::milliseconds wait, std::chrono::milliseconds stale)
{
    waitTime() = wait;
    staleTime() = stale;
}

QString FileLock::lockPathFor(const QString &filePath)
{
    return filePath + QStringLiteral(".lock");
}

FileLock::FileLock(const QString &filePath)
    : m_path(lockPathFor(filePath))
{
}

FileLock::~FileLock()
{
    release();
}

FileLock::Holder FileLock::judgeHolder(EntryState &seen)
{
    seen = entryState(m_path);
    if (seen.type == EntryState::None)
        return Holder::Vanished;
    if (seen.type == EntryState::File) {
        FileError unread;
        const QByteArray bytes = SafeFile::readAll(m_path, MostLockBytes, &unread);
        LockInfo info;
        if (!unread.failed() && parseLock(bytes, info) && onThisComputer(info)
            && info.pid != QCoreApplication::applicationPid() && holderHasGone(info))
            return Holder::Gone;
    }
    return seenUnchangedLongEnough(m_path, seen) ? Holder::Gone : Holder::Held;
}

FileLock::Result FileLock::acquire(std::chrono::milliseconds wait)
{
    if (m_held)
        return Result::Locked;
    m_error = {};
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        SafeFile lock = SafeFile::createNew(m_path);
        if (lock.isOpen()) {
            m_contents = lockContents();
            if (!lock.write(m_contents) || !lock.sync()) {
                m_error = lock.error();
                const FileIdentity made = lock.identity();
                lock.close();
                removeFile(m_path, made);
                return Result::Failed;
            }
            m_identity = lock.identity();
            m_held = true;
            forgetSighting(m_path);
            return Result::Locked;
        }
        const FileError::Kind kind = lock.error().kind;
        const bool entryThere = kind == FileError::Exists || kind == FileError::Link || kind == FileError::Folder
                                || kind == FileError::NotAFile;
        // An entry of the lock's name is there: whose is it? Anything else (no such folder, a
        // folder on the way that is a link, no right to write) fails.
        if (!entryThere || lock.error().path != m_path) {
            m_error = lock.error();
            return Result::Failed;
        }

        EntryState seen;
        switch (judgeHolder(seen)) {
        case Holder::Vanished:
            continue;
        case Holder::Gone: {
            const FileError removed = removeEntry(m_path, seen);
            if (removed.kind == FileError::Changed || removed.kind == FileError::Missing)
                continue; // another waiter took it over first
            if (removed.failed()) {
                m_error = removed;
                if (seen.type == EntryState::Folder)
                    m_error.kind = FileError::Folder;
                return Result::Failed;
            }
            qCInfo(lcFiles).noquote() << "took over the stale lock" << m_path;
            forgetSighting(m_path);
            continue;
        }
        case Holder::Held:
            break;
        }
        const qint64 left = wait.count() - waited.elapsed();
        if (left <= 0)
            return Result::Busy;
        QThread::msleep(std::min<qint64>(PollStep.count(), left));
    }
}

void FileLock::release()
{
    if (!m_held)
        return;
    m_held = false;
    // Only this lock: one that another workstation took over meanwhile stays its own.
    const EntryState now = entryState(m_path);
    if (now.type == EntryState::File && now.identity == m_identity
        && SafeFile::readAll(m_path, MostLockBytes) == m_contents)
        removeEntry(m_path, now);
}
