#include "core/files/FileLock.h"

#include "core/files/FileModes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace {
// Short, even steps: the holders write for milliseconds, and a waiter that backed off for
// seconds would lose the lock to every other writer of a busy practice.
constexpr std::chrono::milliseconds PollStep{15};
} // namespace

QString FileLock::lockPathFor(const QString &filePath)
{
    const QFileInfo info(filePath);
    return info.dir().filePath(info.fileName().toLower() + QStringLiteral(".lock"));
}

FileLock::FileLock(const QString &filePath)
    : m_lock(lockPathFor(filePath))
{
    m_lock.setStaleLockTime(StaleAfter);
}

FileLock::~FileLock()
{
    release();
}

FileLock::Result FileLock::acquire(std::chrono::milliseconds wait)
{
    if (m_lock.isLocked())
        return Result::Locked;
    const QDeadlineTimer deadline(wait);
    for (;;) {
        if (m_lock.tryLock(0)) {
            FileModes::settleNewFile(m_lock.fileName());
            return Result::Locked;
        }
        if (m_lock.error() != QLockFile::LockFailedError)
            return Result::Failed;
        if (deadline.hasExpired())
            return Result::Busy;
        QThread::msleep(std::min<qint64>(PollStep.count(), deadline.remainingTime()));
    }
}

void FileLock::release()
{
    if (m_lock.isLocked())
        m_lock.unlock();
}
