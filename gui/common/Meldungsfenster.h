#pragma once

#include "core/session/MessageOptions.h"

#include <QString>
#include <QStringList>
#include <QList>

#include <functional>

// The program's message box: shows text under title with what options ask for and returns
// the answer (No also for OK, Escape and the close mark).
MessageAnswer Meldungsfenster(const QString &text, const QString &title, MessageOptions options);

// For tests: while answers are queued, Meldungsfenster shows nothing and returns the next one
// (6 yes, 2 no: the values of MessageAnswer); every text asked while answers are queued is kept
// in askedTexts() (in order). A hook set with setWhileAsked runs for each such question before
// its answer is returned, as if it happened while the question was on the screen.
namespace MessageBoxAnswers {
void setNext(const QList<int> &answers);
void setWhileAsked(std::function<void(const QString &text)> hook);
QStringList askedTexts();
void reset();
} // namespace MessageBoxAnswers
