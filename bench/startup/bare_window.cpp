// The yardstick for Tavok's start-up: a bare Qt window of the working area's size, built
// by the same build with the same Qt, and nothing else. With "full" it covers the whole screen
// in black instead, and writes "painted" on stderr once its first picture is on the screen: the
// least any program pays to fill a screen of that size.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>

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
            // After this paint has been handed to the window system.
            QTimer::singleShot(0, [] { std::fputs("painted\n", stderr); std::fflush(stderr); });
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
