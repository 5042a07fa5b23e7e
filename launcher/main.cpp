// TavokAutostart: the start program of the installation medium. It offers to start the
// installer Setup_Tavok that lies beside it, and nothing else.

#include "THaupt.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Set before the application object exists, so that the window system takes it too.
    QCoreApplication::setApplicationName(QStringLiteral("Tavok (Autostart)"));
    QApplication app(argc, argv);
    launcher::THaupt window(QCoreApplication::applicationDirPath());
    window.show();
    return app.exec();
}
