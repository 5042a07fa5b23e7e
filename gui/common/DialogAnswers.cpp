/*
 * Keeps one process-wide queue of scripted answers, filled by setNext and consumed by
 * answerQueued. Matching goes by objectName, so an answer whose dialog never opens stays queued,
 * without blocking later ones, until reset.
 */
#include "gui/common/DialogAnswers.h"

#include <QDialog>
#include <QList>

namespace {

struct Answer {
    int result = 0;
    DialogAnswers::Fill fill;
};

struct Queued {
    QList<std::pair<QString, Answer>> answers;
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

bool answerQueued(QDialog &dialog, const std::function<void()> &showTexts)
{
    Queued &q = queued();
    const QString name = dialog.objectName();
    for (qsizetype i = 0; i < q.answers.size(); ++i) {
        if (q.answers[i].first != name)
            continue;
        // Leaves the queue before the callbacks run, so showTexts or fill may queue or reset
        // answers without changing this one.
        const Answer answer = q.answers.takeAt(i).second;
        q.asked.append(name);
        showTexts();
        if (answer.fill)
            answer.fill(dialog);
        dialog.done(answer.result);
        return true;
    }
    return false;
}

} // namespace DialogAnswers
