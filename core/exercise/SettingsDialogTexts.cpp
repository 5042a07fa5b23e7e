/*
 * Builds the settings dialog's labels and the count notice afresh on each call, so translators
 * installed before the call take effect; where no translation is found, the German source text
 * comes back.
 */
#include "core/exercise/SettingsDialogTexts.h"

#include <QCoreApplication>

namespace {

// The settings dialog's translation context, written out where lupdate reads it.
struct Text {
    // Gives Text a static tr() that looks up under TParameterDialog, so translations must be filed
    // under that context.
    Q_DECLARE_TR_FUNCTIONS(TParameterDialog)
};

} // namespace

SettingsDialogTexts settingsDialogTexts()
{
    SettingsDialogTexts t;
    t.caption = Text::tr("Parameter");
    t.okbutton = Text::tr("Starten");
    t.cancelbutton = Text::tr("Abbrechen");
    t.NL = {Text::tr("Version:"), Text::tr("Position:"), Text::tr("Antwort:"), Text::tr("Zeitvorgabe:"),
            Text::tr("Anzahl Durchgänge:")};
    t.VersionRadio = {Text::tr("Version 1"), Text::tr("Version 2"), Text::tr("Version 3"), Text::tr("Version 4")};
    t.PosRadio = {Text::tr("Fest"), Text::tr("Zufall")};
    t.AntRadio = {Text::tr("optisch"), Text::tr("akustisch")};
    t.unit = QStringLiteral("ms");
    return t;
}

CountCorrectionNotice countCorrectionNotice()
{
    //~ message-box 6 ok
    return {Text::tr("Die Anzahl der Durchgänge wurde auf einen durch 4 teilbaren Wert korrigiert."),
            Text::tr("Hinweis")};
}
