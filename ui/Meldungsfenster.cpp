// Placeholder until the framed message box exists.
#include "ui/Meldungsfenster.h"

#include <QMessageBox>

int Meldungsfenster(const QString &text, const QString &title, bool yesNo, bool, int)
{
    if (yesNo)
        return QMessageBox::question(nullptr, title, text) == QMessageBox::Yes ? 6 : 2;
    QMessageBox::information(nullptr, title, text);
    return 2;
}
