/*
 * Keeps a second copy of the program from running beside the first. A lock decides who runs, and a
 * local socket carries the message between copies: the holder listens, a later copy sends one line
 * and gives up. That line becomes activationRequested, which raiseOnSecondStart ties to
 * bringProgramToFront. takeSingleInstanceMark must come first, because without a mark
 * raiseOnSecondStart does nothing.
 */
#include "gui/main/SingleInstance.h"

#include "core/startup/StartupLog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

namespace {
// The receiver compares the whole line with this, newline included, and ignores any other.
const QByteArray ActivateRequest = QByteArrayLiteral("activate\n");

QPointer<SingleInstance> &programMark()
{
    // A QPointer becomes null when the application deletes the mark, its child, so no dangling
    // pointer stays behind.
    static QPointer<SingleInstance> mark;
    return mark;
}
} // namespace

SingleInstance::SingleInstance(const QString &name, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_socketPath(QDir(folder).filePath(name + QStringLiteral(".instance")))
    , m_mark(QDir(folder).filePath(name + QStringLiteral(".lock")))
{
    connect(&m_listener, &platform::LocalListener::lineReceived, this, [this](const QByteArray &line) {
        if (line == ActivateRequest)
            emit activationRequested();
    });
}

SingleInstance::~SingleInstance()
{
    // A copy that never got the lock must leave socket and lock alone, as they may belong to the
    // running one. The listener closes before the lock is released, because from then on another
    // copy may listen at the same path.
    if (m_held) {
        m_listener.close();
        m_mark.release();
    }
}

QString SingleInstance::programFileName()
{
    const QString path = QCoreApplication::applicationFilePath();
    return path.isEmpty() ? QStringLiteral("Tavok") : QFileInfo(path).fileName();
}

QString SingleInstance::defaultFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

bool SingleInstance::acquire()
{
    if (m_held)
        return true;
    switch (m_mark.take()) {
    case platform::RunningMark::Taken::Yes:
        break;
    // m_held stays false, so this copy does not listen and cannot be called forward by a second
    // start.
    case platform::RunningMark::Taken::Impossible:
        return true; // no mark possible here: better to run than to refuse
    case platform::RunningMark::Taken::Elsewhere:
        // The outcome of the sending is not looked at: this copy gives way whether or not the
        // other was reached.
        platform::sendLocalLine(m_socketPath, ActivateRequest, 1000);
        return false;
    }
    m_held = true;
    // A socket left by a copy that crashed is in the way; the lock says it is ours now.
    m_listener.listen(m_socketPath);
    return true;
}

namespace {

void restore(QWidget *top)
{
    if (top->isMinimized()) {
        // Only the minimised bit is cleared, so a window that was full-screen or maximised returns
        // that way.
        top->setWindowState((top->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        top->show();
    }
}

} // namespace

void bringToFront(QWidget *window)
{
    if (!window)
        return;
    QWidget *top = window->window();
    restore(top);
    top->raise();
    top->activateWindow();
}

QWidget *frontWindow(QWidget *mainWindow)
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal->window();
    return mainWindow ? mainWindow->window() : nullptr;
}

void bringProgramToFront(QWidget *mainWindow)
{
    QWidget *front = frontWindow(mainWindow);
    if (!front)
        return;
    // A minimised main window is restored under the window in front of it, never raised
    // above it: over a run, it would hide the run that the arrow keys still answer.
    if (mainWindow && mainWindow->window() != front)
        restore(mainWindow->window());
    bringToFront(front);
    qCInfo(lcStartup).noquote() << "second start: to the front" << front->objectName();
}

bool takeSingleInstanceMark()
{
    QPointer<SingleInstance> &mark = programMark();
    // The application object must exist by now, since it becomes the owner of the mark.
    if (!mark)
        mark = new SingleInstance(SingleInstance::programFileName(), SingleInstance::defaultFolder(), qApp);
    return mark->acquire();
}

void raiseOnSecondStart(QWidget *mainWindow)
{
    SingleInstance *mark = programMark();
    if (!mark || !mainWindow)
        return;
    // With mainWindow as the context, the connection ends when that window is destroyed, so the
    // captured pointer is not used after it.
    QObject::connect(mark, &SingleInstance::activationRequested, mainWindow,
                     [mainWindow] { bringProgramToFront(mainWindow); });
}
