#include "shell/THaupt.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    THaupt haupt;
    haupt.show();
    return app.exec();
}
