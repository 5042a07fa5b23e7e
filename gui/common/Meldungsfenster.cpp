#include "gui/common/Meldungsfenster.h"

#include "gui/common/TMeldungDialog.h"

namespace {

struct QueuedAnswers {
    QList<int> answers;
    QStringList asked;
};

QueuedAnswers &queued()
{
    static QueuedAnswers q;
    return q;
}

} // namespace

int Meldungsfenster(const QString &text, const QString &title, bool yesNo, bool centred, int lineCount)
{
    QueuedAnswers &q = queued();
    if (!q.answers.isEmpty()) {
        q.asked.append(text);
        return q.answers.takeFirst();
    }
    return meldungDialog().ask(text, title, yesNo, centred, lineCount);
}

namespace MeldungsfensterAnswers {

void setNext(const QList<int> &answers)
{
    queued().answers = answers;
}

QStringList askedTexts()
{
    return queued().asked;
}

void reset()
{
    queued() = QueuedAnswers();
}

} // namespace MeldungsfensterAnswers
