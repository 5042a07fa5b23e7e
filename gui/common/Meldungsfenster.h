#pragma once

#include <QString>
#include <QStringList>
#include <QList>

#include <functional>

// The program's message box. Returns 6 (yes) or 2 (no, OK, Escape, close mark).
// lineCount is 4, 6 or 8: the room given to the text.
int Meldungsfenster(const QString &text, const QString &title, bool yesNo, bool centred, int lineCount);

// For tests: while answers are queued, Meldungsfenster shows nothing and returns the next one;
// every text asked while answers are queued is kept in askedTexts() (in order). A hook set
// with setWhileAsked runs for each such question before its answer is returned, as if it
// happened while the question was on the screen.
namespace MeldungsfensterAnswers {
void setNext(const QList<int> &answers);
void setWhileAsked(std::function<void(const QString &text)> hook);
QStringList askedTexts();
void reset();
} // namespace MeldungsfensterAnswers
