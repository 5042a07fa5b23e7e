#include "core/files/Captions.h"

#include <QCoreApplication>

MainScreenCaptions mainScreenCaptions()
{
    auto t = [](const char *text) { return QCoreApplication::translate("ApplyCaptions", text); };
    return {t("Benutzer"), t("Einstellungen"), t("Einzelstatistik"), t("Gesamtstatistik"), t("Hilfe"), t("Ende")};
}

SingleRunReportCaptions singleRunReportCaptions()
{
    auto t = [](const char *text) { return QCoreApplication::translate("ApplyCaptions", text); };
    return {t("Alle"),
            {t("Richtige"), t("Mittelwert"), t("Standardabw."), t("Falsche"), t("Mittelwert"), t("Standardabw."),
             t("Interferenz"), t("Eliminierte")}};
}
