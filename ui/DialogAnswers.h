#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;

// For tests: the next exec() of a framed dialog (TOwnFenster) with a queued answer shows
// nothing. The dialog sets its texts as on a show, `fill` then sets its controls as a
// participant would (optional), and exec() ends with `result` like done(result).
// Answers are taken in the order they were queued, each by the dialog it names.
namespace DialogAnswers {
using Fill = std::function<void(QDialog &)>;
void setNext(const QString &dialogName, int result, Fill fill = {});
bool pending();
// The names of the dialogs answered so far, in order.
QStringList asked();
void reset();

// Used by TOwnFenster::exec: takes the first queued answer for `dialogName`, if any.
struct Answer {
    int result = 0;
    Fill fill;
};
bool take(const QString &dialogName, Answer &answer);
} // namespace DialogAnswers
