/*
 * Holds scripted dialog results in one process-wide state: setNext queues an answer, take hands it
 * out and logs the dialog's name, and reset empties both queue and log.
 */
#include "ui/DialogAnswers.h"

#include <QList>

namespace {

struct Queued {
    QList<std::pair<QString, DialogAnswers::Answer>> answers;
    QStringList asked;
};

Queued &queued()
{
    static Queued q;
    return q;
}

} // namespace

namespace DialogAnswers {

void setNext(const QString &dialogName, int result, Fill fill)
{
    queued().answers.append({dialogName, Answer{result, std::move(fill)}});
}

bool pending()
{
    return !queued().answers.isEmpty();
}

QStringList asked()
{
    return queued().asked;
}

void reset()
{
    queued() = Queued();
}

bool take(const QString &dialogName, Answer &answer)
{
    Queued &q = queued();
    // Answers queued for other dialogs are skipped and keep their place; without a match, answer
    // stays unchanged.
    for (qsizetype i = 0; i < q.answers.size(); ++i) {
        if (q.answers[i].first != dialogName)
            continue;
        answer = q.answers.takeAt(i).second;
        q.asked.append(dialogName);
        return true;
    }
    return false;
}

} // namespace DialogAnswers
