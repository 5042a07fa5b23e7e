#include "platform/LocalChannel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

bool addressOf(const QString &path, sockaddr_un &address)
{
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || name.size() >= int(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

// Waits until `fd` is ready for `events`; false on the timeout.
bool waitFor(int fd, short events, int timeoutMs)
{
    pollfd one{fd, events, 0};
    int ready;
    do
        ready = ::poll(&one, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

} // namespace

// The listening socket and what each program that connected has sent so far.
struct LocalListener::Connections {
    // A handful of programs talking at once is plenty; a peer that has not sent its line soon
    // is dropped, so that strangers holding connections open use up no files of ours.
    static constexpr size_t MaxPeers = 8;
    static constexpr int PeerMs = 2000;

    struct Peer {
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray received;
        QElapsedTimer since;
    };
    int listening = -1;
    std::unique_ptr<QSocketNotifier> accepting;
    std::map<int, Peer> peers;
    QTimer sweep;

    void dropLate()
    {
        for (auto it = peers.begin(); it != peers.end();) {
            const int fd = it->first;
            ++it;
            if (peers.at(fd).since.hasExpired(PeerMs))
                drop(fd);
        }
        if (peers.empty())
            sweep.stop();
    }

    // May be called from the peer's own notifier: that one goes once its signal is done.
    void drop(int fd)
    {
        auto found = peers.find(fd);
        if (found != peers.end()) {
            found->second.notifier->setEnabled(false);
            found->second.notifier.release()->deleteLater();
            peers.erase(found);
        }
        ::close(fd);
    }

    ~Connections()
    {
        while (!peers.empty())
            drop(peers.begin()->first);
        accepting.reset();
        if (listening >= 0)
            ::close(listening);
    }
};

LocalListener::LocalListener(QObject *parent)
    : QObject(parent)
{
}

LocalListener::~LocalListener() = default;

bool LocalListener::listen(const QString &path)
{
    close();
    sockaddr_un address;
    if (!addressOf(path, address))
        return false;
    // Whatever stands at the name (a socket left by a crash, a link) goes; the entry itself,
    // never what a link points to.
    ::unlink(address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    auto connections = std::make_unique<Connections>();
    connections->listening = fd;
    connections->accepting = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    Connections *c = connections.get();
    connect(c->accepting.get(), &QSocketNotifier::activated, this, [this, c] {
        int peer;
        c->dropLate();
        while ((peer = ::accept4(c->listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
            if (c->peers.size() >= Connections::MaxPeers) {
                ::close(peer);
                continue;
            }
            Connections::Peer &entry = c->peers[peer];
            entry.since.start();
            if (!c->sweep.isActive())
                c->sweep.start();
            entry.notifier = std::make_unique<QSocketNotifier>(peer, QSocketNotifier::Read);
            connect(entry.notifier.get(), &QSocketNotifier::activated, this, [this, c, peer] {
                const auto found = c->peers.find(peer);
                if (found == c->peers.end())
                    return;
                Connections::Peer &from = found->second;
                char buffer[MaxLine + 1];
                const ssize_t got = ::read(peer, buffer, sizeof buffer);
                if (got < 0 && (errno == EAGAIN || errno == EINTR))
                    return;
                if (got > 0)
                    from.received.append(buffer, got);
                const qsizetype end = from.received.indexOf('\n');
                if (got <= 0 || end >= 0 || from.received.size() > MaxLine) {
                    // One line per connection; what comes after it, or a line too long, is dropped.
                    const QByteArray line = end >= 0 && end < MaxLine ? from.received.left(end + 1) : QByteArray();
                    c->drop(peer);
                    if (!line.isEmpty())
                        emit lineReceived(line);
                }
            });
        }
        if (errno == EMFILE || errno == ENFILE) {
            // No file left to take the connection with: it would be offered again at once, for
            // ever. Listening pauses for a moment instead.
            c->accepting->setEnabled(false);
            QTimer::singleShot(Connections::PeerMs, c->accepting.get(), [c] { c->accepting->setEnabled(true); });
        }
    });
    c->sweep.setInterval(Connections::PeerMs / 2);
    connect(&c->sweep, &QTimer::timeout, this, [c] { c->dropLate(); });
    m_connections = std::move(connections);
    return true;
}

void LocalListener::close()
{
    m_connections.reset();
}

struct RunningMark::Held {
    int fd = -1;
};

RunningMark::RunningMark(const QString &path)
    : m_path(path)
{
}

RunningMark::~RunningMark()
{
    release();
}

RunningMark::Taken RunningMark::take()
{
    if (m_held)
        return Taken::Yes;
    // The file stays when the mark is given back: removing it could let a program that opened it
    // just before and one that makes it anew both hold a mark.
    const int fd = ::open(QFile::encodeName(m_path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return Taken::Impossible;
    struct stat entry;
    if (::fstat(fd, &entry) != 0 || !S_ISREG(entry.st_mode)) {
        ::close(fd);
        return Taken::Impossible;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool elsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return elsewhere ? Taken::Elsewhere : Taken::Impossible;
    }
    m_held = std::make_unique<Held>(Held{fd});
    return Taken::Yes;
}

void RunningMark::release()
{
    if (m_held) {
        ::close(m_held->fd); // lets go of the lock
        m_held.reset();
    }
}

bool sendLocalLine(const QString &path, const QByteArray &line, int timeoutMs)
{
    sockaddr_un address;
    if (!addressOf(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    bool sent = false;
    int connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    if (connected != 0 && (errno == EAGAIN || errno == EINPROGRESS) && waitFor(fd, POLLOUT, timeoutMs)) {
        int error = 0;
        socklen_t length = sizeof error;
        connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0 ? 0 : -1;
    }
    if (connected == 0) {
        qsizetype done = 0;
        while (done < line.size()) {
            const ssize_t wrote = ::send(fd, line.constData() + done, size_t(line.size() - done), MSG_NOSIGNAL);
            if (wrote > 0)
                done += wrote;
            else if (wrote < 0 && errno == EINTR)
                continue;
            else if (wrote < 0 && errno == EAGAIN && waitFor(fd, POLLOUT, timeoutMs))
                continue;
            else
                break;
        }
        sent = done == line.size();
    }
    ::close(fd);
    return sent;
}

} // namespace platform
