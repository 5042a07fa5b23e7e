#include "core/exercise/SettingsDialogTexts.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TParameterDialog", text);
}

} // namespace

SettingsDialogTexts settingsDialogTexts()
{
    SettingsDialogTexts t;
    t.caption = tr("Parameter");
    t.okbutton = tr("Starten");
    t.cancelbutton = tr("Abbrechen");
    t.NL = {tr("Version:"), tr("Position:"), tr("Antwort:"), tr("Zeitvorgabe:"), tr("Anzahl Durchgänge:")};
    t.VersionRadio = {tr("Version 1"), tr("Version 2"), tr("Version 3"), tr("Version 4")};
    t.PosRadio = {tr("Fest"), tr("Zufall")};
    t.AntRadio = {tr("optisch"), tr("akustisch")};
    t.unit = QStringLiteral("ms");
    return t;
}

CountCorrectionNotice countCorrectionNotice()
{
    return {tr("Die Anzahl der Durchgänge wurde auf einen durch 4 teilbaren Wert korrigiert."), tr("Hinweis")};
}
