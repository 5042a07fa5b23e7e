#include "gui/users/TBenutzerDialog.h"
#include "core/pictures/TDaten.h"
#include "gui/users/TTextEingabeDialog.h"
#include "platform/WindowSystem.h"
#include "gui/exercise/TParameterDialog.h"
#include "core/startup/CommandLine.h"
#include "gui/main/DeactivationGuard.h"
#include "core/startup/DisplayMode.h"
#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "core/pictures/ScreenClass.h"
#include "gui/main/StartUp.h"
#include "gui/main/SingleInstance.h"
#include "core/startup/StartupLog.h"
#include "gui/main/THaupt.h"
#include "gui/main/TavokApplication.h"
#include "gui/main/TOptionenDialog.h"
#include "gui/statistics/TFilterDialog.h"
#include "gui/statistics/TGesamtReport.h"
#include "gui/statistics/TGesamtstatistikDialog.h"
#include "gui/common/SystemMessage.h"
#include "gui/statistics/TEinzelstatistikDialog.h"
#include "gui/statistics/TReport.h"
#include "gui/statistics/TStatInfoDialog.h"
#include "gui/main/THilfeDialog.h"
#include "gui/main/TIntroForm.h"
#include "gui/common/TMeldungDialog.h"
#include "gui/common/DesignFaces.h"
#include "gui/common/WindowContext.h"
#include "gui/common/WindowMap.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

#include <cstdlib>
#include <memory>

namespace {

struct ScreenFacts {
    QSize size;
    int depth = 24;
};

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
    int probeArgc = argc;
    QGuiApplication probe(probeArgc, argv);
    return readScreen();
}

// Black backdrop around a working area that does not fill a full-screen display. Closed from
// outside (the window manager's close), it runs the main screen's close steps.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QSize screenSize)
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setGeometry(QRect(QPoint(0, 0), screenSize));
    }
    QWidget *mainScreen = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // The main screen may stay open (an unsaved run): then so does the backdrop.
        if (mainScreen && mainScreen->isVisible() && !mainScreen->close()) {
            event->ignore();
            return;
        }
        QWidget::closeEvent(event);
    }
};

std::unique_ptr<Backdrop> makeBackdrop(QSize screenSize)
{
    auto backdrop = std::make_unique<Backdrop>(screenSize);
    backdrop->setObjectName(QStringLiteral("Backdrop"));
    backdrop->setWindowTitle(QStringLiteral("Valdorn"));
    QPalette pal = backdrop->palette();
    pal.setColor(QPalette::Window, Qt::black);
    backdrop->setPalette(pal);
    backdrop->setAutoFillBackground(true);
    return backdrop;
}

} // namespace

int main(int argc, char **argv)
{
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
            fit = fitWorkingArea(shownWorkingArea(size.width, size.height), facts.size);
            if (fit.scale != 1.0)
                qputenv("QT_SCALE_FACTOR", QByteArray::number(fit.scale, 'g', 10));
        }
    }

    TavokApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavok"));
    DesignFaces::install();
    qCInfo(lcStartup).noquote() << "faces:" << DesignFaces::drawnIn();
    installWindowMapLogger(&app);
    // A copy already runs: it comes to the front and this one ends without a word.
    if (!takeSingleInstanceMark())
        return 0;
    if (cmd.windowed)
        facts = readScreen();

    const WorkingSize size = workingSize(cmd, facts.size);
    const QStringList dataFolderNotices = prepareProgramState(app, cmd, size);
    if (size.clamped)
        systemMessage(nullptr, clampMessage());
    // A practice folder that is set but cannot be used, or a documents folder that cannot hold
    // the data, is named, never silently replaced.
    for (const QString &notice : dataFolderNotices)
        systemMessage(nullptr, notice);
    ProgramState &state = programState();
    // The splash stands while the windows are created (after the size message, which it
    // would otherwise cover).
    TIntroForm splash;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        splash.showSplash(state.env.ProgramFolder, screen->geometry());
    QCoreApplication::processEvents();
    state.env.WorkingLeft = fit.left;
    state.env.WorkingTop = fit.top;
    setWindowContext(windowContextOf(state.env));
    platform::setHostWindow(state.env.HostWindow);

    std::unique_ptr<Backdrop> backdrop;
    if (fullScreen && (fit.left != 0 || fit.top != 0 || fit.scale != 1.0))
        backdrop = makeBackdrop(QGuiApplication::primaryScreen()->size());

    // Errors while the windows are created are dropped like those of event handlers; without
    // its main screen the program has nothing to show and ends.
    std::unique_ptr<THaupt> haupt;
    if (!app.runStep([&] { haupt = std::make_unique<THaupt>(backdrop.get()); }))
        return 1;
    QWidget *mainWindow = backdrop ? static_cast<QWidget *>(backdrop.get()) : haupt.get();
    if (backdrop)
        backdrop->mainScreen = haupt.get();
    platform::prepareTopLevel(mainWindow);
    // Without "win" the window covering the screen asks for full screen, so a window manager
    // keeps it above its panels and docks.
    if (!cmd.windowed) {
        const QRect workingArea(QPoint(state.env.WorkingLeft, state.env.WorkingTop),
                                shownWorkingArea(state.env.ScreenWidth, state.env.ScreenHeight));
        platform::prepareFullScreen(mainWindow, backdrop ? backdrop->geometry() : workingArea);
    }
    raiseOnSecondStart(mainWindow);
    installDeactivationGuard(mainWindow, fullScreen);

    // The long-lived windows, in their fixed order; the data module loads the pictures last.
    app.runStep([&] { textEingabeDialog(haupt.get()); });
    app.runStep([] { meldungDialog(); });
    app.runStep([&] { gesamtstatistikDialog(haupt.get()); });
    app.runStep([&] { benutzerDialog(haupt.get()); });
    app.runStep([&] { einzelstatistikDialog(haupt.get()); });
    app.runStep([&] { parameterDialog(haupt.get()); });
    app.runStep([&] { hilfeDialog(haupt.get()); });
    app.runStep([&] { optionenDialog(haupt.get()); });
    app.runStep([] { report(); });
    app.runStep([] { gesamtReport(); });
    // On a dense screen (the working area shown much larger than its pixels) the pictures are
    // drawn for the screen's pixels instead of enlarged.
    const qreal deviceScale = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    if (!LoadGraphics(deviceScale)) {
        splash.hide();
        systemMessage(nullptr, TDaten::loadFailureText());
        return 1;
    }
    app.runStep([&] { statInfoDialog(haupt.get()); });
    app.runStep([&] { filterDialog(haupt.get()); });
    splash.hide();
    const QSize shown = shownWorkingArea(state.env.ScreenWidth, state.env.ScreenHeight);
    qCInfo(lcStartup).noquote() << "working area" << state.env.ScreenWidth << "x" << state.env.ScreenHeight << "at"
                                << state.env.WorkingLeft << state.env.WorkingTop << "scale" << fit.scale << "shown"
                                << shown.width() << "x" << shown.height();
    qCInfo(lcStartup).noquote() << "pictures of class" << screenClass(state.env.ScreenWidth) << "language"
                                << state.env.Language << "device scale" << deviceScale
                                << (deviceScale > TDaten::SharpDrawingScale ? "drawn for the device pixels" : "from the files");
    qCInfo(lcStartup).noquote() << "BasisPfad" << state.env.BasisPfad;
    qCInfo(lcStartup).noquote() << "recovery folder" << state.env.RecoveryFolder;
    qCInfo(lcStartup).noquote() << "window system" << platform::extrasDescription();
    if (state.env.HostWindow >= 0 && !platform::hostOwnerAvailable())
        qCInfo(lcStartup).noquote() << "host window" << state.env.HostWindow << "skipped: no owner window from"
                                    << "another program on" << platform::windowSystem();

    if (backdrop)
        backdrop->show();
    haupt->show();
    return app.exec();
}
