#pragma once

// A data folder with hostile entries, for the tests of every step Tavok takes in its data
// folder: links to a private file outside, links that lead nowhere, links to folders, FIFOs,
// sockets, devices and folders, each put under a name a step uses. Beside the data folder lies
// the "outside" tree the links lead to; its fingerprint before and after a step shows that
// nothing outside was created, written, cut, chmod-ed or removed. A Watchdog ends the test
// process with a message when a step hangs, instead of freezing the test run.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace hostile {

enum class Entry {
    LinkToPrivateFile, // a link to the account's own private file outside the folder
    DanglingLink,      // a link to a path outside that does not exist
    LinkToFolder,      // a link to a folder outside
    LinkToDevZero,     // /dev/zero through a link
    Fifo,
    Socket,
    Device, // a character device (made only by the super user)
    Folder, // a folder holding a file
};

inline const char *entryName(Entry entry)
{
    switch (entry) {
    case Entry::LinkToPrivateFile:
        return "link to a private file";
    case Entry::DanglingLink:
        return "dangling link";
    case Entry::LinkToFolder:
        return "link to a folder";
    case Entry::LinkToDevZero:
        return "/dev/zero through a link";
    case Entry::Fifo:
        return "FIFO";
    case Entry::Socket:
        return "socket";
    case Entry::Device:
        return "device";
    case Entry::Folder:
        return "folder";
    }
    return "?";
}

inline const QList<Entry> &allEntries()
{
    static const QList<Entry> entries = {Entry::LinkToPrivateFile, Entry::DanglingLink, Entry::LinkToFolder,
                                         Entry::LinkToDevZero,     Entry::Fifo,         Entry::Socket,
                                         Entry::Device,            Entry::Folder};
    return entries;
}

} // namespace hostile

Q_DECLARE_METATYPE(hostile::Entry)

namespace hostile {

// One row "entry" per hostile entry, for a test's _data function.
inline void addEntryRows()
{
    QTest::addColumn<Entry>("entry");
    for (const Entry entry : allEntries())
        QTest::newRow(entryName(entry)) << entry;
}

// Ends the process with a message when it is not disarmed (destroyed) within the time: a step
// that blocks fails its test instead of freezing it. A guard against hanging, not a measure.
class Watchdog {
public:
    explicit Watchdog(QString what, std::chrono::seconds limit = std::chrono::seconds(20))
        : m_what(std::move(what))
        , m_thread([this, limit] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_done.wait_for(lock, limit, [this] { return m_disarmed; })) {
                std::fprintf(stderr, "FAIL! hung for %lld s: %s\n", static_cast<long long>(limit.count()),
                             qPrintable(m_what));
                std::fflush(stderr);
                std::_Exit(3);
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_disarmed = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    QString m_what;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_disarmed = false;
    std::thread m_thread;
};

class Folder {
public:
    Folder()
    {
        QDir(m_tmp.path()).mkpath(QStringLiteral("data"));
        QDir(m_tmp.path()).mkpath(QStringLiteral("outside/folder"));
        write(outside(QStringLiteral("private.txt")), "the account's private notes\n");
        ::chmod(QFile::encodeName(outside(QStringLiteral("private.txt"))).constData(), 0600);
        write(outside(QStringLiteral("folder/inside.txt")), "below a folder outside\n");
    }

    QString data() const { return m_tmp.path() + QStringLiteral("/data/"); }
    QString data(const QString &name) const { return data() + name; }
    QString outside(const QString &name) const { return m_tmp.path() + QStringLiteral("/outside/") + name; }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }

    // Puts the entry under path (inside the data folder). False when this account cannot make
    // it (a device without the super user).
    bool plant(Entry entry, const QString &path) const
    {
        const QByteArray name = QFile::encodeName(path);
        switch (entry) {
        case Entry::LinkToPrivateFile:
            return ::symlink(QFile::encodeName(outside(QStringLiteral("private.txt"))).constData(), name.constData()) == 0;
        case Entry::DanglingLink:
            return ::symlink(QFile::encodeName(outside(QStringLiteral("made-through-a-link"))).constData(),
                             name.constData())
                   == 0;
        case Entry::LinkToFolder:
            return ::symlink(QFile::encodeName(outside(QStringLiteral("folder"))).constData(), name.constData()) == 0;
        case Entry::LinkToDevZero:
            return ::symlink("/dev/zero", name.constData()) == 0;
        case Entry::Fifo:
            return ::mkfifo(name.constData(), 0666) == 0;
        case Entry::Socket: {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (size_t(name.size()) >= sizeof address.sun_path)
                return false;
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool made = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
            if (fd >= 0)
                ::close(fd);
            return made;
        }
        case Entry::Device:
            return ::geteuid() == 0 && ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
        case Entry::Folder:
            if (::mkdir(name.constData(), 0700) != 0)
                return false;
            write(path + QStringLiteral("/kept.txt"), "a file in a folder of that name\n");
            return true;
        }
        return false;
    }

    // Everything below path, without following links: names, types, rights, owners, sizes,
    // contents and link targets.
    static QByteArray fingerprint(const QString &path)
    {
        QStringList lines;
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString entry = it.next();
            struct stat st {};
            ::lstat(QFile::encodeName(entry).constData(), &st);
            QString line = entry.mid(path.size()) + QStringLiteral(" %1 %2 %3 %4")
                                                       .arg(st.st_mode, 0, 8)
                                                       .arg(st.st_uid)
                                                       .arg(st.st_gid)
                                                       .arg(qint64(st.st_size));
            if (S_ISLNK(st.st_mode)) {
                line += QStringLiteral(" -> ") + QFile::symLinkTarget(entry);
            } else if (S_ISREG(st.st_mode)) {
                QFile file(entry);
                if (file.open(QIODevice::ReadOnly))
                    line += QLatin1Char(' ')
                            + QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
            }
            lines.append(line);
        }
        lines.sort();
        return lines.join(QLatin1Char('\n')).toUtf8();
    }

    QByteArray outsideFingerprint() const { return fingerprint(m_tmp.path() + QStringLiteral("/outside")); }

private:
    QTemporaryDir m_tmp;
};

} // namespace hostile
