#include "core/statistics/WordTables.h"

#include <QCoreApplication>

WordTables makeWordTables()
{
    auto t = [](const char *text) { return QCoreApplication::translate("WordTables", text); };
    WordTables w;
    w.AttributeNames = {t("Farbe"), t("Wort"), t("Zahl"), t("Anzahl")};
    w.VersionNamesGroup1 = {t("Version 1"), t("Version 2"), t("Version 3"), t("Version 4")};
    w.VersionNamesGroup2 = w.VersionNamesGroup1;
    w.ColourNames = {t("Blau"), t("Gelb"), t("Grün"), t("Rot")};
    w.NumberNames = {t("Eins"), t("Zwei"), t("Drei"), t("Vier")};
    return w;
}
