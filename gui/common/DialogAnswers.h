#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QDialog;

// For tests: the next exec() of a framed dialog (TOwnFenster) or of the instruction screen
// with a queued answer shows nothing. The dialog sets its texts as on a show, `fill` then sets
// its controls as a participant would (optional), and exec() ends with `result` like
// done(result).
// Answers are taken in the order they were queued, each by the dialog it names.
namespace DialogAnswers {
using Fill = std::function<void(QDialog &)>;
void setNext(const QString &dialogName, int result, Fill fill = {});
bool pending();
// The names of the dialogs answered so far, in order.
QStringList asked();
void reset();

// Used by the exec() of the dialogs that can be answered so: when an answer is queued for
// `dialog` (by its objectName), runs `showTexts`, the answer's fill and done(result), and
// returns true; otherwise returns false and the dialog is shown as usual.
bool answerQueued(QDialog &dialog, const std::function<void()> &showTexts);
} // namespace DialogAnswers
