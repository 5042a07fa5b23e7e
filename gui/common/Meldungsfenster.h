#pragma once

#include <QString>
#include <QStringList>
#include <QList>

// The program's message box. Returns 6 (yes) or 2 (no, OK, Escape, close mark).
// lineCount is 4, 6 or 8: the room given to the text.
int Meldungsfenster(const QString &text, const QString &title, bool yesNo, bool centred, int lineCount);

// For tests: while answers are queued, Meldungsfenster shows nothing and returns the next one;
// every text asked while answers are queued is kept in askedTexts() (in order).
namespace MeldungsfensterAnswers {
void setNext(const QList<int> &answers);
QStringList askedTexts();
void reset();
} // namespace MeldungsfensterAnswers
