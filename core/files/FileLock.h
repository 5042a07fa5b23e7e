#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>

// A lock beside a file of the data folder ("<name>.lock", the name in lower case so that names
// differing only in case share one lock, as they share one file on many file servers). Tavoks on
// several workstations that share the folder hold it while they write that file, and only so
// long. A lock left by a holder that ended without letting go is taken over: at once when the
// holder was a process of this computer that no longer runs, otherwise once the lock is older
// than any write takes.
class FileLock {
public:
    enum class Result {
        Locked,
        Busy,   // another holder kept it for the whole wait
        Failed, // the lock file cannot be made (no right to write the folder, no such folder)
    };

    explicit FileLock(const QString &filePath);
    ~FileLock(); // lets go

    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    Result acquire(std::chrono::milliseconds wait = DefaultWait);
    void release();
    bool isLocked() const { return m_lock.isLocked(); }

    static QString lockPathFor(const QString &filePath);

    // How long a writer waits for a lock held by another workstation before it says so.
    static constexpr std::chrono::milliseconds DefaultWait{5000};
    // A lock older than this is taken for one whose holder has gone, wherever it ran.
    static constexpr std::chrono::milliseconds StaleAfter{30000};

private:
    QLockFile m_lock;
};
