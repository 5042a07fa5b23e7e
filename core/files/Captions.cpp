/*
 * Looks up the captions of the main screen and the printed report on each call; the texts fill the
 * structs by position, so their order must follow the member declarations.
 */
#include "core/files/Captions.h"

#include <QCoreApplication>

namespace {

// The captions' translation context, written out where lupdate reads it.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ApplyCaptions)
};

} // namespace

MainScreenCaptions mainScreenCaptions()
{
    return {Text::tr("Benutzer"),        Text::tr("Einstellungen"), Text::tr("Einzelstatistik"),
            Text::tr("Gesamtstatistik"), Text::tr("Hilfe"),         Text::tr("Ende")};
}

SingleRunReportCaptions singleRunReportCaptions()
{
    // Repeated source texts share one context, so both occurrences get the same translation.
    return {Text::tr("Alle"),
            {Text::tr("Richtige"), Text::tr("Mittelwert"), Text::tr("Standardabw."), Text::tr("Falsche"),
             Text::tr("Mittelwert"), Text::tr("Standardabw."), Text::tr("Interferenz"), Text::tr("Eliminierte")}};
}
