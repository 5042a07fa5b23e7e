/*
 * Shows the instruction text and start hint for one run and uses the reading time to prepare its
 * pictures. The constructor places the window and lays out the labels from the scheme's picture
 * sizes. Each show fills in the texts, takes the keyboard and starts a chain of zero-delay timers
 * for the pictures. Keys pass through keyPressEvent() to startStep(); Space, Escape and reject()
 * end in done(), which restores the mouse pointer.
 */
#include "gui/exercise/TBeschreibungDialog.h"

#include "core/exercise/DialogResult.h"
#include "core/pictures/TDaten.h"
#include "core/layout/FramePainter.h"
#include "core/layout/InstructionScreenLayout.h"
#include "core/exercise/InstructionTexts.h"
#include "core/exercise/JoystickRouting.h"
#include "gui/common/FocusTimers.h"
#include "gui/common/WindowContext.h"
#include "platform/WindowSystem.h"
#include "gui/common/WindowMap.h"
#include "gui/common/DialogAnswers.h"
#include "gui/common/WidgetLook.h"
#include "gui/common/WorkingAreaScreen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

TBeschreibungDialog *s_current = nullptr;

QLabel *makeLabel(const QString &name, QWidget *parent, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(196, 253, 228));
    label->setPalette(pal);
    return label;
}

// Turns Qt keys into the codes startStep() compares. Both Enter keys give 13 and A stays 65, while
// unlisted keys from 0x100 up, such as the arrows, give 0, which closes nothing.
int keyCodeOf(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    default: return event->key() < 0x100 ? event->key() : 0;
    }
}

} // namespace

TBeschreibungDialog::TBeschreibungDialog(int group, int version, bool joystickUsable, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_group(group)
    , m_version(version)
    , m_joystickUsable(joystickUsable)
{
    setObjectName(QStringLiteral("TBeschreibungDialog"));
    setModal(true);
    setFocusPolicy(Qt::StrongFocus);
    setColours(this, Qt::black, Qt::white);

    // Covers the screen the way the run screen does; the texts stand in the working area inside.
    const QRect areaInWindow = coverWorkingArea(this);
    // Comes after coverWorkingArea() so that the size fixed here is the one the window has once
    // placed.
    setFixedSize(geometry().size());
    m_area = new QWidget(this);
    m_area->setFocusPolicy(Qt::NoFocus);
    // In window coordinates: a 1024 x 768 area centred on a 1280 x 1024 screen at (0, 0) stands at
    // (128, 128) in the full-screen window.
    m_area->setGeometry(areaInWindow);

    const BitmapList &scheme = daten().SchemeBMPliste;
    const InstructionScreenLayout layout = computeInstructionScreenLayout(
        windowContext().screenWidth, areaInWindow.size(), scheme.size(28).width(), scheme.size(25).width(),
        scheme.size(31).height(), scheme.size(30).height());

    backpanel = new QWidget(m_area);
    backpanel->setObjectName(QStringLiteral("backpanel"));
    backpanel->setGeometry(layout.backpanel);
    setColours(backpanel, Qt::black, Qt::white);
    backpanel->setFont(arialBoldPoints(layout.label1PointSize));

    label1 = makeLabel(QStringLiteral("label1"), backpanel, Qt::AlignCenter);
    label1->setGeometry(layout.label1);
    label1->setFont(arialBoldPoints(layout.label1PointSize));
    label2 = makeLabel(QStringLiteral("label2"), backpanel, Qt::AlignHCenter | Qt::AlignBottom);
    label2->setGeometry(layout.label2);
    label2->setFont(arialBoldPoints(layout.label2PointSize));

    s_current = this;
}

TBeschreibungDialog::~TBeschreibungDialog()
{
    // A newer instance may have taken over s_current; its entry must survive the end of an older
    // one.
    if (s_current == this)
        s_current = nullptr;
}

TBeschreibungDialog *TBeschreibungDialog::current()
{
    return s_current;
}

void TBeschreibungDialog::FormShow()
{
    const QString text = instructionText(m_group, m_version);
    // The lines are separated by carriage returns; the label breaks lines at line feeds.
    label1->setText(QString(text).replace(QChar(13), QChar(10)));
    label2->setText(startHint(m_joystickUsable));
    // Carriage returns are written out as \r so that the text stays on one log line.
    qCInfo(lcUi).noquote() << "text" << objectName() << "label1" << QString(text).replace(QChar(13), QStringLiteral("\\r"));
    qCInfo(lcUi).noquote() << "text" << objectName() << "label2" << label2->text();
}

void TBeschreibungDialog::showEvent(QShowEvent *event)
{
    setCursor(Qt::BlankCursor);
    FormShow();
    QDialog::showEvent(event);
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    platform::takeKeyboardWhenShown(this);
    // The run's pictures (drawn for the device pixels on a dense screen, which takes a while)
    // are made while the instructions are read, one at a time between the screen's events, so
    // that nothing is drawn during the run's first pause.
    QTimer::singleShot(0, this, &TBeschreibungDialog::prepareNextPicture);
}

// Queues itself again while a list returns true. HauptBMListe is asked only when SchemeBMPliste
// returned false, so each call prepares from one list at a time.
void TBeschreibungDialog::prepareNextPicture()
{
    // Ends the chain once the screen is closed; pictures not yet made are left as they are.
    if (!isVisible())
        return;
    if (daten().SchemeBMPliste.prepareNext() || daten().HauptBMListe.prepareNext())
        QTimer::singleShot(0, this, &TBeschreibungDialog::prepareNextPicture);
}

// The base class is not called, so QDialog's own handling of Enter and Escape does not run.
void TBeschreibungDialog::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    focustimeraus();
    const int key = keyCodeOf(event);
    if (key == 27) {
        done(DialogResult::Cancel);
        return;
    }
    startStep(key);
}

// Can be entered without keyPressEvent(), so it calls focustimeraus() itself.
void TBeschreibungDialog::startStep(int key)
{
    focustimeraus();
    setFocus(Qt::OtherFocusReason);
    if (key == 32)
        done(DialogResult::Ok);
}

// QDialog::reject() would end with 0; this gives callers the same result as Escape.
void TBeschreibungDialog::reject()
{
    done(DialogResult::Cancel);
}

void TBeschreibungDialog::done(int result)
{
    unsetCursor();
    QDialog::done(result);
}

void TBeschreibungDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // paintFrame() is given only a size, so the origin moves to the area's corner; the window
    // around the area keeps its black background.
    painter.translate(m_area->pos());
    paintFrame(painter, daten().SchemeBMPliste, m_area->width(), m_area->height(), false,
               windowContext().screenWidth);
}

int TBeschreibungDialog::exec()
{
    // FormShow() normally runs from showEvent(); it is passed along because a queued answer ends
    // the dialog without showing it.
    if (DialogAnswers::answerQueued(*this, [this] { FormShow(); }))
        return result();
    return QDialog::exec();
}
