#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// In full-screen mode, losing the display to another program (the main window is minimised
// while the program is not active) ends the program after a notice. The close steps of the
// main window do not run on this path: the options are not written, nothing is saved.
class DeactivationGuard : public QObject {
    Q_OBJECT
public:
    DeactivationGuard(QWidget *mainWindow, bool fullScreen, QObject *parent = nullptr);

    // The notice, German in both languages.
    static QString noticeText();

    // Replaceable for tests: how the notice is shown and how the program ends.
    std::function<void(const QString &)> showNotice;
    std::function<void()> endProgram;

    bool fired() const { return m_fired; }

public slots:
    // The application as a whole lost (or got) activation.
    void applicationStateChanged(Qt::ApplicationState state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void check(bool applicationActive);

    QWidget *m_mainWindow;
    bool m_fullScreen;
    bool m_fired = false;
};

// Installs the guard for the main window; it lives as long as the window.
DeactivationGuard *installDeactivationGuard(QWidget *mainWindow, bool fullScreen);
