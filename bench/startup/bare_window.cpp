// The yardstick for Tavok's start-up: a bare Qt window of the working area's size, built
// by the same build with the same Qt, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setGeometry(0, 0, 1024, 768);
    window.show();
    return app.exec();
}
