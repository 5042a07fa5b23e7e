#include "gui/main/DeactivationGuard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

DeactivationGuard::DeactivationGuard(QWidget *mainWindow, bool fullScreen, QObject *parent)
    : QObject(parent)
    , m_mainWindow(mainWindow)
    , m_fullScreen(fullScreen)
{
    showNotice = [](const QString &text) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Valdorn"), text, QMessageBox::Ok);
        box.exec();
    };
    endProgram = [] {
        // Ends at once: nothing of the normal close runs.
        std::fflush(nullptr);
        std::_Exit(0);
    };
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &DeactivationGuard::applicationStateChanged);
    // The window may be minimised only after the program has lost activation.
    if (m_mainWindow)
        m_mainWindow->window()->installEventFilter(this);
}

QString DeactivationGuard::noticeText()
{
    return QStringLiteral("W I C H T I G E R   H I N W E I S !\n\n"
                          "Vermutlich durch ein anderes den Bildschirm beanspruchendes Programm wurde die "
                          "Bildschirmdarstellung unterbrochen. Schließen Sie bitte alle Programme, die im "
                          "Hintergrund laufen und hochklappen könnten (z.B. Messenger).");
}

void DeactivationGuard::applicationStateChanged(Qt::ApplicationState state)
{
    check(state == Qt::ApplicationActive);
}

bool DeactivationGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && m_mainWindow && watched == m_mainWindow->window())
        check(QGuiApplication::applicationState() == Qt::ApplicationActive);
    return QObject::eventFilter(watched, event);
}

void DeactivationGuard::check(bool applicationActive)
{
    if (m_fired || applicationActive || !m_fullScreen || !m_mainWindow)
        return;
    if (!m_mainWindow->window()->isMinimized())
        return;
    m_fired = true;
    showNotice(noticeText());
    endProgram();
}

DeactivationGuard *installDeactivationGuard(QWidget *mainWindow, bool fullScreen)
{
    return new DeactivationGuard(mainWindow, fullScreen, mainWindow);
}
