#pragma once

// File steps for the data folder. The folder may be shared by every account of a practice, and
// any of them can put a symbolic link, a FIFO, a device or a folder under a name Tavok uses.
// These steps never follow a link at the name they work on, never block on an entry that is no
// regular file, change rights on the open file itself (never by name), make new files only
// where no entry of that name exists, and replace a file only by renaming a finished new one
// over it. Every refusal and failure names the entry and says why (FileError).
//
// Below the data folder (setDataFolder) no sub-folder that is a link is followed either, so a
// path given there can never lead out of the folder.

#include "core/files/FileIdentity.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcFiles)

// Why a step on an entry was refused or failed.
struct FileError {
    enum Kind {
        None,
        Missing,    // no entry of that name
        Exists,     // an entry of that name is there already
        Link,       // a symbolic link (at the name, or a sub-folder on the way to it)
        Folder,     // a folder where a file is expected
        NotAFile,   // a FIFO, a socket or a device
        NotAFolder, // something else where a folder is expected
        Changed,    // no longer the entry that was checked: replaced, moved or changed meanwhile
        NoAccess,   // the account may not do it
        Failed,     // the system refused: a full disk, an I/O error, ... (code)
    };
    Kind kind = None;
    QString path; // the entry concerned
    int code = 0; // the system's error number, when there was one

    bool failed() const { return kind != None; }
    // One sentence for the user in the current language, naming the entry.
    QString text() const;
    // A message with text() on a line of its own when an entry stood in the way; a missing
    // entry (or no error) leaves the message as it is.
    QString addedTo(const QString &message) const;
    bool addsToMessages() const { return kind != None && kind != Missing; }
};

// How an entry looks from outside, without following a link: enough to tell whether it
// changed between two looks.
struct EntryState {
    enum Type { None, File, Link, Folder, Other };
    Type type = None; // None: no entry of that name (or its folder cannot be reached)
    FileIdentity identity;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0; // the inode's last change; a new file of a reused number differs here
    unsigned owner = 0;

    friend bool operator==(const EntryState &a, const EntryState &b)
    {
        return a.type == b.type && a.identity.valid == b.identity.valid && a.identity.device == b.identity.device
               && a.identity.file == b.identity.file && a.size == b.size && a.modifiedNs == b.modifiedNs
               && a.changedNs == b.changedNs && a.owner == b.owner;
    }
};

// An open regular file of the data folder. Closed when destroyed.
class SafeFile {
public:
    enum class Access {
        Read,
        ReadWrite,
        Append, // read and write; every write goes to the end
    };

    SafeFile() = default;
    SafeFile(SafeFile &&other) noexcept;
    SafeFile &operator=(SafeFile &&other) noexcept;
    SafeFile(const SafeFile &) = delete;
    SafeFile &operator=(const SafeFile &) = delete;
    ~SafeFile();

    // Opens the regular file at path. Refuses a link, a folder, a FIFO, a socket or a device
    // (without opening it, so without blocking or side effects).
    static SafeFile openExisting(const QString &path, Access access);
    // Creates path as a new, empty file open for reading and writing; refuses when any entry
    // of that name exists (also a link that leads nowhere). The new file gets the rights
    // FileModes gives new files.
    static SafeFile createNew(const QString &path);

    // Reads the whole regular file at path, refused as openExisting refuses; a file larger than
    // maxBytes is read for its first maxBytes.
    static QByteArray readAll(const QString &path, qint64 maxBytes, FileError *error = nullptr);

    bool isOpen() const { return m_fd >= 0; }
    // Why it did not open, or why the last step on it failed.
    const FileError &error() const { return m_error; }
    const QString &path() const { return m_path; }
    // The system's descriptor (for QFile::open(int, ...)); -1 when not open.
    int handle() const { return m_fd; }

    FileIdentity identity() const;
    qint64 size(); // -1 on failure
    // Writes all of bytes (at the end with Access::Append, else at the current position).
    bool write(QByteArrayView bytes);
    // At most maxBytes from offset (fewer at the end of the file); empty with error() on failure.
    QByteArray readAt(qint64 offset, qint64 maxBytes);
    // Cuts the file to length bytes.
    bool cut(qint64 length);
    // Puts what was written onto the disk.
    bool sync();
    // Whether path still names this very file (not replaced, moved or deleted).
    bool isStillAtPath() const;
    void close();

private:
    SafeFile(int fd, const QString &path);
    bool fail(int code);

    int m_fd = -1;
    QString m_path;
    FileError m_error;
};

// Replaces the file at path by bytes: they go into a new file of a name of its own beside it
// (made exclusively), are put onto the disk, and only then is that file renamed over path.
// On any failure the old file stays as it was. Refuses when path is a link, a folder or any
// other entry that is no regular file. A replaced file keeps its rights and group; a new one
// gets those FileModes gives new files.
FileError replaceFile(const QString &path, QByteArrayView bytes);

// Removes the regular file at path only when it is still the file of that identity.
FileError removeFile(const QString &path, const FileIdentity &expected);

// The entry at path as it is, without following a link.
EntryState entryState(const QString &path);
// Removes the entry at path (a file, a link itself, a FIFO, an empty folder) only when it is
// still exactly as seen.
FileError removeEntry(const QString &path, const EntryState &seen);

// The data folder: below it no sub-folder that is a link is followed (the folder itself may
// be reached through links). Empty: no such check.
void setDataFolder(const QString &folder);
