// TavokAutostart: the start program of the installation medium. It offers to start the
// installer Setup_Tavok that lies beside it, and nothing else.

#include "THaupt.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tavok (Autostart)"));
    THaupt window(QCoreApplication::applicationDirPath());
    window.show();
    return app.exec();
}
