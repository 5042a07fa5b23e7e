/*
 * Runs the program from command line to event loop. Unless windowed, it first measures the screen
 * through a temporary application object, because the scale has to be in the environment before
 * the real one is built. After the single-instance check it fills the program state, creates the
 * main window, with a black backdrop as parent if needed, then the long-lived dialogs. The
 * pictures must load before anything is shown; failure ends the program with status 1.
 */
#include "data/TBenutzerDialog.h"
#include "data/TDaten.h"
#include "data/TTextEingabeDialog.h"
#include "shell/CommandLine.h"
#include "shell/AppControl.h"
#include "shell/DeactivationGuard.h"
#include "shell/DisplayMode.h"
#include "shell/HostWindow.h"
#include "shell/ProgramState.h"
#include "shell/ScreenClass.h"
#include "shell/StartUp.h"
#include "shell/SingleInstance.h"
#include "shell/StartupLog.h"
#include "shell/THaupt.h"
#include "shell/TavokApplication.h"
#include "shell/options/TOptionenDialog.h"
#include "ui/TMeldungDialog.h"
#include "ui/WindowMap.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <cstdlib>
#include <memory>

namespace {

struct ScreenFacts {
    QSize size;
    int depth = 24;
};

// Needs a living Qt application object. Without a primary screen the size stays invalid and the
// depth 24.
ScreenFacts readScreen()
{
    ScreenFacts facts;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        facts.size = screen->size();
        facts.depth = screen->depth();
    }
    return facts;
}

// The full-screen switch scales the whole working area by one factor; Qt takes that
// factor only before the application object exists, so the screen is looked at first
// through a short-lived one.
ScreenFacts probeScreen(int argc, char **argv)
{
    // Qt keeps a reference to the count and may lower it, so it gets a copy, declared first to
    // outlive the probe.
    int probeArgc = argc;
    QGuiApplication probe(probeArgc, argv);
    return readScreen();
}

// Black backdrop around a working area that does not fill a full-screen display.
std::unique_ptr<QWidget> makeBackdrop(QSize screenSize)
{
    auto backdrop = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    backdrop->setObjectName(QStringLiteral("Backdrop"));
    backdrop->setWindowTitle(QStringLiteral("Valdorn"));
    QPalette pal = backdrop->palette();
    pal.setColor(QPalette::Window, Qt::black);
    backdrop->setPalette(pal);
    backdrop->setAutoFillBackground(true);
    backdrop->setGeometry(QRect(QPoint(0, 0), screenSize));
    return backdrop;
}

} // namespace

int main(int argc, char **argv)
{
    // Collected before any Qt application object exists, since Qt removes the options it
    // recognises from argv.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const CommandLine cmd = parseCommandLine(args);

    ScreenFacts facts;
    bool fullScreen = false;
    WorkingAreaFit fit;
    if (!cmd.windowed) {
        facts = probeScreen(argc, argv);
        const WorkingSize size = workingSize(cmd, facts.size);
        fullScreen = fullScreenSwitch(cmd.windowed, facts.size, facts.depth);
        if (fullScreen) {
            fit = fitWorkingArea(QSize(size.width, size.height), facts.size);
            // Ten significant digits keep the factor close: 4/3 is written as 1.333333333.
            if (fit.scale != 1.0)
                qputenv("QT_SCALE_FACTOR", QByteArray::number(fit.scale, 'g', 10));
        }
    }

    TavokApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavok"));
    installWindowMapLogger(&app);
    // A copy already runs: it comes to the front and this one ends without a word.
    if (!takeSingleInstanceMark())
        return 0;
    // Only a windowed start reads the screen here. Otherwise facts keeps the probe's size, taken
    // before the scale was set; Qt would now report it divided by that factor.
    if (cmd.windowed)
        facts = readScreen();

    const WorkingSize size = workingSize(cmd, facts.size);
    prepareProgramState(app, cmd, size);
    if (size.clamped)
        QMessageBox::information(nullptr, QStringLiteral("Valdorn"), clampMessage());
    ProgramState &state = programState();
    state.env.WorkingLeft = fit.left;
    state.env.WorkingTop = fit.top;

    // Declared before haupt so that it is destroyed after it; the other way round, the backdrop
    // would delete its child haupt, which lives on the stack.
    std::unique_ptr<QWidget> backdrop;
    // The screen size is asked for again because widget geometry now counts in scaled units: at
    // factor 2, a width of 2048 reads as 1024.
    if (fullScreen && (fit.left != 0 || fit.top != 0 || fit.scale != 1.0))
        backdrop = makeBackdrop(QGuiApplication::primaryScreen()->size());

    THaupt haupt(backdrop.get());
    // With a backdrop haupt is only a child, so the window-level calls below must go to the
    // backdrop.
    QWidget *mainWindow = backdrop ? backdrop.get() : static_cast<QWidget *>(&haupt);
    applyHostWindow(mainWindow);
    hideTaskbarButton(mainWindow);
    raiseOnSecondStart(mainWindow);
    installDeactivationGuard(mainWindow, fullScreen);

    // The long-lived windows, in their fixed order; the data module loads the pictures last.
    textEingabeDialog(&haupt);
    meldungDialog();
    benutzerDialog(&haupt);
    optionenDialog(&haupt);
    if (!daten().LoadGraphics()) {
        QMessageBox::critical(nullptr, QStringLiteral("Valdorn"), TDaten::loadFailureText());
        return 1;
    }
    qCInfo(lcStartup).noquote() << "working area" << state.env.ScreenWidth << "x" << state.env.ScreenHeight << "at"
                                << state.env.WorkingLeft << state.env.WorkingTop << "scale" << fit.scale;
    qCInfo(lcStartup).noquote() << "pictures of class" << screenClass(state.env.ScreenWidth) << "language"
                                << state.env.Language;
    qCInfo(lcStartup).noquote() << "BasisPfad" << state.env.BasisPfad;

    // Showing the backdrop brings up haupt as its child; without one, haupt.show() opens the main
    // window itself.
    if (backdrop)
        backdrop->show();
    haupt.show();
    return app.exec();
}
