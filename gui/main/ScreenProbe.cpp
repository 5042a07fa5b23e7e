/*
 * Copies what is known of the screens into plain values that outlive the Qt objects they came
 * from. readScreens needs a running application object; probeScreens works before there is one,
 * asking the X server first and otherwise calling readScreens inside a temporary application.
 */
#include "gui/main/ScreenProbe.h"

#include "platform/FontTeardown.h"
#include "platform/SingleScreenProbe.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

QList<QSize> ScreensSeen::sizes() const
{
    QList<QSize> out;
    for (const Screen &s : screens)
        out.append(s.size);
    return out;
}

QList<QRect> ScreensSeen::geometries() const
{
    QList<QRect> out;
    for (const Screen &s : screens)
        out.append(s.geometry);
    return out;
}

ScreensSeen readScreens()
{
    ScreensSeen seen;
    seen.platform = QGuiApplication::platformName();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        seen.screens.append({screen->size(), screen->geometry(), screen->depth()});
        // The index of the entry just added: if the second screen is the primary one, the list
        // holds 2 entries and primary becomes 1.
        if (screen == QGuiApplication::primaryScreen())
            seen.primary = int(seen.screens.size()) - 1;
    }
    if (seen.platform == QLatin1String("xcb")) {
        seen.pointer = QCursor::pos();
        seen.pointerKnown = true;
    }
    return seen;
}

ScreensSeen probeScreens(int argc, char **argv)
{
    ScreensSeen seen;
    // One X11 screen, as most computers have: its size straight from the X server.
    if (const std::optional<platform::SingleScreen> one = platform::singleX11Screen(argc, argv)) {
        // The pointer is not read on this path, so pointerKnown stays false.
        seen.platform = QStringLiteral("xcb");
        seen.fromXServer = true;
        seen.screens.append({one->size, QRect(QPoint(0, 0), one->size), one->depth});
        return seen;
    }
    {
        // QGuiApplication takes argc by reference and may lower it, so it gets a copy. The block
        // ends the probe's life before the function returns, as only one application object may
        // exist at a time.
        int probeArgc = argc;
        QGuiApplication probe(probeArgc, argv);
        seen = readScreens();
        platform::emptyFontsBeforeTeardown();
    }
    platform::noFontsAfterTeardown();
    return seen;
}
