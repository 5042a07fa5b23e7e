#include "THaupt.h"

#include "SetupProgram.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

// Off unless QT_LOGGING_RULES="tavok.ui.info=true": lets outside drivers see a key was handled.
Q_LOGGING_CATEGORY(lcLauncherUi, "tavok.ui", QtWarningMsg)

namespace launcher {

THaupt::THaupt(const QString &programFolder, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_programFolder(programFolder)
{
    setObjectName(QStringLiteral("THaupt"));
    setWindowTitle(QStringLiteral("Tavok"));
    setWindowIcon(QIcon(QStringLiteral(":/launcher/icon.png")));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(ClientWidth, ClientHeight);
    setSizeGripEnabled(false);

    LMDImage1 = new QLabel(this);
    LMDImage1->setObjectName(QStringLiteral("LMDImage1"));
    LMDImage1->setGeometry(2, 2, 500, 203);
    LMDImage1->setPixmap(QPixmap(QStringLiteral(":/launcher/banner.png")));

    InstallButton = new QPushButton(this);
    InstallButton->setObjectName(QStringLiteral("InstallButton"));
    InstallButton->setGeometry(138, 216, 80, 25);
    InstallButton->setDefault(true);
    connect(InstallButton, &QPushButton::clicked, this, &THaupt::InstallButtonClick);

    EndeButton = new QPushButton(QStringLiteral("&Beenden"), this);
    EndeButton->setObjectName(QStringLiteral("EndeButton"));
    EndeButton->setGeometry(285, 216, 80, 25);
    connect(EndeButton, &QPushButton::clicked, this, &THaupt::EndeButtonClick);

    InstallButton->setFocus();
}

void THaupt::InstallButtonClick()
{
    LaunchSetup();
}

void THaupt::EndeButtonClick()
{
    close();
}

void THaupt::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
    // Take the keyboard at once, as a program started from a medium should, so that Enter
    // and the Alt letters work before anything is clicked, with or without a window manager
    // that would hand the focus over.
    activateWindow();
}

void THaupt::FormShow()
{
    InstallButton->setText(QStringLiteral("&Installieren"));
    centreOnScreen();
}

void THaupt::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves the window open; everything else as in any dialog (Enter presses
    // the default button).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        qCInfo(lcLauncherUi) << "key Escape ignored";
        return;
    }
    QDialog::keyPressEvent(event);
}

void THaupt::LaunchSetup()
{
    startSetupProgram(m_programFolder);
    close();
}

void THaupt::centreOnScreen()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The whole window with its frame, as far as the frame is known yet.
    const QRect area = screen->availableGeometry();
    const QSize whole = frameGeometry().size();
    move(area.x() + (area.width() - whole.width()) / 2, area.y() + (area.height() - whole.height()) / 2);
}

} // namespace launcher
