#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace platform {

// A meeting point of programs of one account on this computer, named by a path: one program
// listens there, another hands it a short line of text. Lines longer than MaxLine are dropped.
class LocalListener : public QObject {
    Q_OBJECT
public:
    static constexpr int MaxLine = 256;

    explicit LocalListener(QObject *parent = nullptr);
    ~LocalListener() override;

    // Listens at `path`; an entry left there by a program that ended is removed first.
    bool listen(const QString &path);
    void close();

signals:
    // One line, with its line end, as it came.
    void lineReceived(const QByteArray &line);

private:
    struct Connections;
    std::unique_ptr<Connections> m_connections;
};

// A mark that one running program holds at a path, given back when the program ends however it
// ends (the system lets go of it when the process goes; nothing is left to judge as stale).
class RunningMark {
public:
    enum class Taken {
        Yes,        // this program holds it now
        Elsewhere,  // another running program holds it
        Impossible, // no mark can be made there (no folder, no rights, something else at the name)
    };

    explicit RunningMark(const QString &path);
    ~RunningMark();
    RunningMark(const RunningMark &) = delete;
    RunningMark &operator=(const RunningMark &) = delete;

    Taken take();
    void release();

private:
    struct Held;
    QString m_path;
    std::unique_ptr<Held> m_held;
};

// Hands `line` to the program listening at `path`. False when none listens there or it did
// not take the line within `timeoutMs`.
bool sendLocalLine(const QString &path, const QByteArray &line, int timeoutMs);

} // namespace platform
