#include "gui/users/TBenutzerDialog.h"
#include "core/pictures/TDaten.h"
#include "gui/users/TTextEingabeDialog.h"
#include "platform/SingleScreenProbe.h"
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
#include "gui/main/ScreenProbe.h"
#include "gui/common/ScaledDownPainting.h"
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
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Black backdrop around a working area that does not fill a full-screen display. Closed from
// outside (the window manager's close), it runs the main screen's close steps. The working
// area stays centred in it whatever size the window system gives it: a Wayland compositor
// puts it on the output the user works on, which may differ from the one it was made for.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QScreen *screen)
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setScreen(screen);
        setGeometry(screen->geometry());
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

    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        ProgramEnvironment &env = programState().env;
        const QSize shown = shownWorkingArea(env.ScreenWidth, env.ScreenHeight);
        const QPoint at = centredWorkingArea(size(), shown);
        env.WorkingLeft = at.x();
        env.WorkingTop = at.y();
        setWindowContext(windowContextOf(env, screen()));
        if (mainScreen && mainScreen->testAttribute(Qt::WA_WState_ExplicitShowHide))
            mainScreen->setGeometry(QRect(at, shown));
    }
};

std::unique_ptr<Backdrop> makeBackdrop(QScreen *screen)
{
    auto backdrop = std::make_unique<Backdrop>(screen);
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

    // Tavok chooses its scale itself: the working area fills the screen (or, windowed, fits it).
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR"})
        qunsetenv(name);
    // On X11 Qt would also scale by the X server's font resolution (Xft.dpi, 144 on many dense
    // screens) and report the screens smaller by as much: the working area then came out
    // shrunk. At 96, Qt's own default, the scale is Tavok's alone. Set before Qt first reads it
    // (it keeps what it read for the life of the process).
    if (platform::qtWillUseX11(argc, argv))
        qputenv("QT_FONT_DPI", "96");
    const ScreensSeen seen = probeScreens(argc, argv);
    // Full screen on the screen that holds the pointer (else the primary one); windowed at the
    // top-left of the desktop.
    const int chosen = screenHoldingPointer(seen.geometries(), cmd.windowed ? QPoint(0, 0) : seen.pointer,
                                            cmd.windowed || seen.pointerKnown, seen.primary);
    const ScreensSeen::Screen facts = seen.screens.value(chosen, ScreensSeen::Screen{QSize(1024, 768), {}, 24});
    const WorkingSize size = workingSize(cmd, facts.size);
    const QSize shownArea = shownWorkingArea(size.width, size.height);
    const bool fullScreen = fullScreenSwitch(cmd.windowed, facts.size, facts.depth);
    WorkingAreaFit fit = fitWorkingArea(shownArea, facts.size);
    if (!fullScreen)
        fit = WorkingAreaFit{std::min(fit.scale, 1.0), 0, 0};
    // Each screen its own factor, so that a window the compositor puts on another output is
    // scaled for that one.
    const QList<double> factors = screenScaleFactors(shownArea, seen.sizes(), !fullScreen);
    if (const QByteArray setting = screenScaleFactorsSetting(factors); !setting.isEmpty())
        qputenv("QT_SCREEN_SCALE_FACTORS", setting);
    const bool anyBelowOne = std::any_of(factors.begin(), factors.end(), [](double f) { return f < 1.0; });
    if (anyBelowOne) {
        // Moving or scrolling pixels in place cannot be done at a fraction of a pixel.
        qputenv("QT_NO_FAST_SCROLL", "1");
        qputenv("QT_NO_FAST_MOVE", "1");
    }

    TavokApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavok"));
    DesignFaces::install();
    qCInfo(lcStartup).noquote() << "faces:" << DesignFaces::drawnIn();
    installWindowMapLogger(&app);
    // A copy already runs: it comes to the front and this one ends without a word.
    if (!takeSingleInstanceMark())
        return 0;
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *screen = chosen < screens.size() ? screens.at(chosen) : QGuiApplication::primaryScreen();
    if (anyBelowOne)
        installScaledDownPainting(app);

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
    if (screen) {
        splash.setScreen(screen);
        splash.showSplash(state.env.ProgramFolder, screen->geometry());
    }
    QCoreApplication::processEvents();
    state.env.WorkingLeft = fit.left;
    state.env.WorkingTop = fit.top;
    setWindowContext(windowContextOf(state.env, screen));
    platform::setHostWindow(state.env.HostWindow);

    // The picture lists are checked and loaded before the windows are made: on a dense screen (the working area shown much
    // larger than its pixels) the pictures are drawn for the screen's pixels instead of
    // enlarged, and the main screen's are drawn on a worker meanwhile.
    const qreal deviceScale = screen ? screen->devicePixelRatio() : 1.0;
    if (!LoadGraphics(deviceScale)) {
        splash.hide();
        systemMessage(nullptr, TDaten::loadFailureText());
        return 1;
    }

    // A compositor with several outputs may put the main screen on one of another shape: the
    // backdrop then keeps the working area centred.
    const bool outputsOfTheirChoice = seen.screens.size() > 1 && platform::isWayland();
    std::unique_ptr<Backdrop> backdrop;
    if (fullScreen && screen && (fit.left != 0 || fit.top != 0 || fit.scale != 1.0 || outputsOfTheirChoice))
        backdrop = makeBackdrop(screen);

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
        if (screen)
            mainWindow->setScreen(screen);
        platform::prepareFullScreen(mainWindow, backdrop ? backdrop->geometry() : windowContext().workingArea);
    }
    raiseOnSecondStart(mainWindow);
    installDeactivationGuard(mainWindow, fullScreen);

    // The long-lived windows, in their fixed order.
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
    qCInfo(lcStartup).noquote() << "screens read" << (seen.fromXServer ? "from the X server" : "through Qt");
    if (state.env.HostWindow >= 0 && !platform::hostOwnerAvailable())
        qCInfo(lcStartup).noquote() << "host window" << state.env.HostWindow << "skipped: no owner window from"
                                    << "another program on" << platform::windowSystem();

    // Full screen without naming an output: the compositor shows it where the user works.
    if (backdrop)
        platform::showFullScreenWhereTheUserIs(backdrop.get());
    if (backdrop || cmd.windowed)
        haupt->show();
    else
        platform::showFullScreenWhereTheUserIs(haupt.get());
    // The pictures drawn for a dense screen that the main screen does not show are drawn once
    // it is on the screen.
    whenExposed(haupt.get(), [] { daten().decodeRestInBackground(); });
    return app.exec();
}
