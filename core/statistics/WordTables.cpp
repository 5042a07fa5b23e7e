/*
 * Fills the word tables with translated texts. The translation happens during the call, so a table
 * built earlier keeps its language when translators change later.
 */
#include "core/statistics/WordTables.h"

#include <QCoreApplication>

namespace {

// The words' translation context, written out where lupdate reads it.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(WordTables)
};

} // namespace

WordTables makeWordTables()
{
    WordTables w;
    // The order within each table is fixed: attendedAttribute's result 1..4 selects from this one.
    w.AttributeNames = {Text::tr("Farbe"), Text::tr("Wort"), Text::tr("Zahl"), Text::tr("Anzahl")};
    w.VersionNamesGroup1 = {Text::tr("Version 1"), Text::tr("Version 2"), Text::tr("Version 3"), Text::tr("Version 4")};
    w.VersionNamesGroup2 = w.VersionNamesGroup1;
    w.ColourNames = {Text::tr("Blau"), Text::tr("Gelb"), Text::tr("Grün"), Text::tr("Rot")};
    w.NumberNames = {Text::tr("Eins"), Text::tr("Zwei"), Text::tr("Drei"), Text::tr("Vier")};
    return w;
}
