#pragma once

#include "core/files/SafeFile.h"

#include <QString>

#include <chrono>

// A lock beside a file of the data folder ("<name>.lock", the file's name with its letter case:
// Anna.dat and anna.dat are two patients and never share anything; where the file server
// ignores case they are one file and so are their locks). Tavoks on several workstations that
// share the folder hold it while they write that file, and only so long.
//
// The lock is a small file made exclusively, holding the holder's process id, program name,
// computer name, machine id and boot id (the form QLockFile writes) and a number of its own. An
// entry of that name that is left behind is taken over:
// - at once when it names a process of this computer that no longer runs (or ran before the
//   computer was last started);
// - otherwise (another computer, a holder that still runs, an entry that cannot be read or is
//   no file at all: a FIFO, a folder, a link) only after this process has seen it unchanged for
//   the stale time, measured with its own monotonic clock across attempts, whatever the
//   entry's times say.
// The entry is never opened unless it is a regular file, so nothing blocks. An entry that
// cannot be removed when it is stale (a folder with something in it, no right to remove it)
// fails the lock with that entry named.
class FileLock {
public:
    enum class Result {
        Locked,
        Busy,   // another holder kept it for the whole wait
        Failed, // the lock cannot be made or a stale one not removed: error() says why
    };

    explicit FileLock(const QString &filePath);
    ~FileLock(); // lets go

    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    Result acquire(std::chrono::milliseconds wait = defaultWait());
    void release();
    bool isLocked() const { return m_held; }
    // Failed: the entry and why.
    const FileError &error() const { return m_error; }
    const QString &lockPath() const { return m_path; }

    static QString lockPathFor(const QString &filePath);

    // How long a writer waits for a lock held by another workstation before it says so.
    static constexpr std::chrono::milliseconds DefaultWait{5000};
    // A lock seen unchanged this long is taken for one whose holder has gone, wherever it ran.
    static constexpr std::chrono::milliseconds StaleAfter{30000};

    // The times in use (DefaultWait and StaleAfter unless a test set others for the process).
    static std::chrono::milliseconds defaultWait();
    static std::chrono::milliseconds staleAfter();
    static void setTimesForTests(std::chrono::milliseconds wait, std::chrono::milliseconds stale);

private:
    enum class Holder { Gone, Held, Vanished };
    Holder judgeHolder(EntryState &seen);

    QString m_path;
    FileIdentity m_identity; // of the lock this object made...
    QByteArray m_contents;   // ...and what it wrote into it
    bool m_held = false;
    FileError m_error;
};
