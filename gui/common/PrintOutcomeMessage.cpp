#include "gui/common/PrintOutcomeMessage.h"

#include "gui/common/Meldungsfenster.h"

#include <QCoreApplication>

void showPrintOutcome(const PrintOutcome &outcome, const QString &printedText, const QString &printedTitle,
                      const QString &failedText)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("PrintOutcomeMessage", text); };
    switch (outcome.status) {
    case PrintOutcome::Printed:
        Meldungsfenster(printedText, printedTitle, false, true, 4);
        break;
    case PrintOutcome::SavedAsPdf:
        Meldungsfenster(pdfSavedMessage(outcome.pdfPath, outcome.pageCount), tr("Hinweis"), false, true, 6);
        break;
    case PrintOutcome::Failed:
        Meldungsfenster(failedText, tr("Fehler"), false, true, 4);
        break;
    }
}
