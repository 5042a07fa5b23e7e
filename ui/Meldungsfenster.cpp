/*
 * Passes a message and its options to the message dialog and returns its answer.
 */
#include "ui/Meldungsfenster.h"

#include "ui/TMeldungDialog.h"

int Meldungsfenster(const QString &text, const QString &title, bool yesNo, bool centred, int lineCount)
{
    return meldungDialog().ask(text, title, yesNo, centred, lineCount);
}
