// The yardstick for Tavok's start-up: a bare Qt window of the working area's size, built
// by the same build with the same Qt, and nothing else. With "full" it covers the whole screen
// in black instead, and writes "painted" on stderr once its first picture is on the screen (on X11
// after a round trip: the X server has copied the picture by then): the least any program pays
// to fill a screen of that size.
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#ifdef TAVOK_BENCH_XCB
#include <xcb/xcb.h>
#endif

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool full)
        : QWidget(nullptr, Qt::FramelessWindowHint)
        , m_full(full)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_full)
            return;
        QPainter(this).fillRect(rect(), Qt::black);
        if (!m_told) {
            m_told = true;
            // After this paint has been handed to the window system, and the X server has
            // answered a request sent after it (it handles a connection's requests in order).
            QTimer::singleShot(0, [] {
#ifdef TAVOK_BENCH_XCB
                if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
                    xcb_connection_t *c = x11->connection();
                    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
                }
#endif
                std::fputs("painted\n", stderr);
                std::fflush(stderr);
            });
        }
    }

private:
    bool m_full = false;
    bool m_told = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool full = argc > 1 && qstrcmp(argv[1], "full") == 0;
    BareWindow window(full);
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setGeometry(full ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1024, 768));
    window.show();
    return app.exec();
}
