/*
 * Routes each question either to the shared dialog or, while answers are queued, to a process-wide
 * test queue. Asked texts pile up across several setNext calls until reset, which also drops the
 * hook.
 */
#include "gui/common/Meldungsfenster.h"

#include "gui/common/TMeldungDialog.h"

namespace {

struct QueuedAnswers {
    QList<int> answers;
    QStringList asked;
    std::function<void(const QString &)> whileAsked;
};

QueuedAnswers &queued()
{
    static QueuedAnswers q;
    return q;
}

} // namespace

MessageAnswer Meldungsfenster(const QString &text, const QString &title, MessageOptions options)
{
    QueuedAnswers &q = queued();
    if (!q.answers.isEmpty()) {
        q.asked.append(text);
        // Taken before the hook runs, so a hook calling setNext changes later answers only.
        const int answer = q.answers.takeFirst();
        if (const auto hook = q.whileAsked)
            hook(text); // a copy: the hook may queue or reset answers itself
        // Any value other than Yes counts as No: 6 gives Yes, 2 or 0 gives No.
        return answer == int(MessageAnswer::Yes) ? MessageAnswer::Yes : MessageAnswer::No;
    }
    return meldungDialog().ask(text, title, options);
}

namespace MessageBoxAnswers {

void setNext(const QList<int> &answers)
{
    queued().answers = answers;
}

void setWhileAsked(std::function<void(const QString &text)> hook)
{
    queued().whileAsked = std::move(hook);
}

QStringList askedTexts()
{
    return queued().asked;
}

void reset()
{
    queued() = QueuedAnswers();
}

} // namespace MessageBoxAnswers
