/*
 * Builds the instruction screen's texts from German source strings, translating them afresh at
 * each call. instructionText picks one row of a constant table by group and version, translates
 * its lines and joins them into one string, while startHint chooses between two fixed sentences.
 * The table holds bare literals that are marked for extraction, and the lookup happens later
 * through Text, so both sides depend on the same context name.
 */
#include "core/exercise/InstructionTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The instruction screen's translation context, written out where lupdate reads it.
struct Text {
    // Gives Text a static tr() that looks strings up under this context. The name must equal the
    // one in the markers below, or the table's lines would find no translation and appear in
    // German.
    Q_DECLARE_TR_FUNCTIONS(TBeschreibungDialog)
};

// The lines of each type, group 1 versions 1..4, then group 2; the last line follows an empty one.
const char *const Lines[8][4] = {
    {QT_TRANSLATE_NOOP("TBeschreibungDialog", "In der Mitte erscheint eine FARBE."),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "Bewegen Sie diese Farbe so rasch wie möglich zur passenden Farbe."),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "FARBE zu FARBE"), nullptr},
    {QT_TRANSLATE_NOOP("TBeschreibungDialog", "In der Mitte erscheint ein WORT."),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "Bewegen Sie das Wort so rasch wie möglich zu der genannten Farbe."),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "WORT zur FARBE"), nullptr},
    {QT_TRANSLATE_NOOP("TBeschreibungDialog", "In der Mitte erscheint ein WORT."),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "Achten Sie nur auf die Farbe des Wortes!"),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "Bewegen Sie die Wortfarbe zur gezeigten Farbe."),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "Nicht auf den Wortinhalt reagieren!")},
    {QT_TRANSLATE_NOOP("TBeschreibungDialog", "In der Mitte erscheint ein WORT."),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "Achten Sie auf den Wortinhalt!"),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "Bewegen Sie das Wort zur genannten Farbe."),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "Nicht auf die Schriftfarbe reagieren!")},
    {QT_TRANSLATE_NOOP("TBeschreibungDialog", "In der Mitte erscheint eine Zahl."),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "Bewegen Sie diese Zahl so rasch wie möglich zur passenden Zahl."),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "ZAHL zu ZAHL"), nullptr},
    {QT_TRANSLATE_NOOP("TBeschreibungDialog", "In der Mitte erscheinen Punkte."),
     QT_TRANSLATE_NOOP("TBeschreibungDialog",
                       "Bewegen Sie richtige Anzahl (Menge) der Punkte zu der genannten Zahl."),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "ANZAHL zur ZAHL"), nullptr},
    {QT_TRANSLATE_NOOP("TBeschreibungDialog", "In der Mitte erscheinen mehrere Zahlen."),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "Achten Sie nur auf die Anzahl der Zahlen!"),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "Bewegen Sie genannte Menge zur richtigen Zahl."),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "Nicht auf den Zahleninhalt reagieren!")},
    {QT_TRANSLATE_NOOP("TBeschreibungDialog", "In der Mitte erscheinen mehrere Zahlen."),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "Achten Sie nur auf die genannten Zahlen!"),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "Bewegen Sie die Zahlen zur genannten Zahl."),
     QT_TRANSLATE_NOOP("TBeschreibungDialog", "Nicht auf die Anzahl reagieren!")},
};

QString translated(const char *text)
{
    // lupdate cannot extract a string passed through a variable, so a text given here needs its
    // own QT_TRANSLATE_NOOP marker, as the table's lines have.
    return Text::tr(text);
}

} // namespace

QString instructionText(int group, int version)
{
    // Keeps the row index below within 0..7; a type outside the table gives a null string.
    if (group < 1 || group > 2 || version < 1 || version > 4)
        return QString();
    // Each group takes four rows: group 2, version 3 gives (2 - 1) * 4 + 2 = 6, the row about
    // counting the digits.
    const char *const *lines = Lines[(group - 1) * 4 + (version - 1)];
    QStringList shown;
    // A null fourth entry marks a row of three lines, and the count keeps that null away from
    // translated().
    int count = lines[3] ? 4 : 3;
    for (int i = 0; i < count - 1; ++i)
        shown << translated(lines[i]);
    // The empty string makes the blank line: three lines a, b, c become a, CR, b, CR, CR, c.
    shown << QString() << translated(lines[count - 1]);
    return shown.join(QChar(13));
}

QString startHint(bool joystickUsable)
{
    return joystickUsable ? Text::tr("Starten Sie über die Leertaste oder den Joystickknopf")
                          : Text::tr("Starten Sie über die Leertaste");
}
