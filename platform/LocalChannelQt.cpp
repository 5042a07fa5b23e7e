/*
 * Passes single lines between programs over Qt's local sockets, and uses a lock file as a mark
 * that one holder at a time can have. LocalListener owns its server through m_connections, so
 * dropping that pointer ends the listening and the connections with it. Lines arrive through Qt
 * signals and need a running event loop, while sendLocalLine() blocks its caller.
 */
#include "platform/LocalChannel.h"

#include <QLocalServer>
#include <QLockFile>
#include <QLocalSocket>

// Where there are no local sockets of the system's own (Windows: named pipes), Qt's local
// server carries the line.
namespace platform {

struct LocalListener::Connections {
    QLocalServer server;
};

LocalListener::LocalListener(QObject *parent)
    : QObject(parent)
{
}

LocalListener::~LocalListener() = default;

bool LocalListener::listen(const QString &path)
{
    close();
    auto connections = std::make_unique<Connections>();
    QLocalServer::removeServer(path);
    if (!connections->server.listen(path))
        return false;
    // The lambda may keep this pointer: the later move hands over ownership, and the Connections
    // object stays where it is.
    QLocalServer *server = &connections->server;
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->canReadLine()) {
                    // The extra byte is room for the newline. A longer line comes back cut,
                    // without its newline, and is dropped.
                    const QByteArray line = socket->readLine(MaxLine + 1);
                    socket->disconnectFromServer();
                    if (line.endsWith('\n'))
                        emit lineReceived(line);
                } else if (socket->bytesAvailable() > MaxLine) {
                    socket->abort();
                }
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    m_connections = std::move(connections);
    return true;
}

void LocalListener::close()
{
    m_connections.reset();
}

struct RunningMark::Held {
    explicit Held(const QString &path)
        : lock(path)
    {
    }
    QLockFile lock;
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
    auto held = std::make_unique<Held>(m_path);
    // Only a lock of a process that no longer runs is stale, however long the program runs.
    held->lock.setStaleLockTime(0);
    // Returns at once instead of waiting. LockFailedError means another holder; other errors, such
    // as missing write permission, give Impossible.
    if (!held->lock.tryLock(0))
        return held->lock.error() == QLockFile::LockFailedError ? Taken::Elsewhere : Taken::Impossible;
    m_held = std::move(held);
    return Taken::Yes;
}

void RunningMark::release()
{
    if (m_held) {
        m_held->lock.unlock();
        m_held.reset();
    }
}

// The timeout counts for each of the two waits, so 500 can block for about 1000 ms.
bool sendLocalLine(const QString &path, const QByteArray &line, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(line);
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return sent;
}

} // namespace platform
