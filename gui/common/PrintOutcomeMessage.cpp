#include "gui/common/PrintOutcomeMessage.h"

#include "gui/common/Meldungsfenster.h"

#include <QCoreApplication>

namespace {

// The messages' translation context, written out where lupdate reads it.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PrintOutcomeMessage)
};

} // namespace

void showPrintOutcome(const PrintOutcome &outcome, const QString &printedText, const QString &printedTitle,
                      const QString &failedText)
{
    switch (outcome.status) {
    case PrintOutcome::Printed:
        Meldungsfenster(printedText, printedTitle, MessageOptions::ok(4));
        break;
    case PrintOutcome::SavedAsPdf:
        Meldungsfenster(pdfSavedMessage(outcome.pdfPath, outcome.pageCount), Text::tr("Hinweis"),
                        MessageOptions::ok(6));
        break;
    case PrintOutcome::Failed:
        // Which entry of the data folder stood in the way, when one did.
        Meldungsfenster(outcome.error.addedTo(failedText), Text::tr("Fehler"),
                        MessageOptions::ok(outcome.error.addsToMessages() ? 6 : 4));
        break;
    }
}
