/*
 * Shows a modal message box, or records it in one shared capture state while capturing is on; the
 * log line is written either way.
 */
#include "gui/common/SystemMessage.h"

#include "gui/common/WindowMap.h"

namespace {

struct Capture {
    bool on = false;
    QList<SystemMessageCapture::Asked> asked;
};

Capture &capture()
{
    static Capture c;
    return c;
}

} // namespace

void systemMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Valdorn"), text, QMessageBox::Ok, parent);
    qCInfo(lcUi).noquote() << "system message" << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (capture().on) {
        capture().asked.append({box.windowTitle(), box.text(), box.icon()});
        return;
    }
    box.exec();
}

namespace SystemMessageCapture {

void start()
{
    // Starting again empties the list, while stop() only clears the flag, so the recorded boxes
    // can still be read afterwards.
    capture() = Capture{true, {}};
}

void stop()
{
    capture().on = false;
}

QList<Asked> asked()
{
    return capture().asked;
}

} // namespace SystemMessageCapture
