#include "gui/exercise/TDurchgangDialog.h"

#include "core/pictures/TDaten.h"
#include "core/layout/FramePainter.h"
#include "core/exercise/KeyEventTime.h"
#include "core/exercise/RunLogging.h"
#include "core/layout/RunScreenLayout.h"
#include "platform/WindowSystem.h"
#include "gui/common/WindowContext.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/WorkingAreaScreen.h"
#include "gui/common/WidgetLook.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

QLabel *makeImage(const QString &name, QWidget *parent, const QRect &geometry)
{
    auto *image = new QLabel(parent);
    image->setObjectName(name);
    image->setFocusPolicy(Qt::NoFocus);
    image->setGeometry(geometry);
    image->hide();
    return image;
}

QLabel *makeLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

int keyCodeOf(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    default: return 0;
    }
}

} // namespace

TDurchgangDialog::TDurchgangDialog(const RunSettings &settings, const WordTables &words, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_haupt(daten().HauptBMListe)
    , m_controller(settings, words, *this, m_runClock)
{
    setObjectName(QStringLiteral("TDurchgangDialog"));
    setModal(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor);
    setColours(this, Qt::black);

    // Where the window covers a larger screen (the working area centred, black around it),
    // everything of the run stands in the working area inside it.
    const QRect areaInWindow = coverWorkingArea(this);
    const int width = areaInWindow.width();
    const int height = areaInWindow.height();
    setFixedSize(geometry().size());
    m_area = new QWidget(this);
    m_area->setFocusPolicy(Qt::NoFocus);
    m_area->setGeometry(areaInWindow);

    // Every picture of the run ready for painting before the first trial, so that showing
    // one never waits for decoding or conversion.
    m_haupt.waitDecoded();
    for (int i = 0; i < m_haupt.count(); ++i)
        m_haupt.pixmap(i);

    const RunScreenLayout layout = computeRunScreenLayout(
        windowContext().screenWidth, width, height, RunScreenPictureSizes::fromLists(m_haupt, daten().SchemeBMPliste));

    auto *panel = makeLabel(QStringLiteral("backpanel"), m_area);
    setColours(panel, Qt::black);
    panel->setGeometry(layout.backpanel);
    panel->setPixmap(m_haupt.pixmap(AnswerBackgroundPicture));
    panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    backpanel = panel;

    Oben = makeImage(QStringLiteral("Oben"), backpanel, layout.answers[0]);
    Links = makeImage(QStringLiteral("Links"), backpanel, layout.answers[1]);
    Rechts = makeImage(QStringLiteral("Rechts"), backpanel, layout.answers[2]);
    Unten = makeImage(QStringLiteral("Unten"), backpanel, layout.answers[3]);
    Mitte = makeImage(QStringLiteral("Mitte"), backpanel, layout.middle);
    XOben = makeImage(QStringLiteral("XOben"), backpanel, layout.displaced[0]);
    XLinks = makeImage(QStringLiteral("XLinks"), backpanel, layout.displaced[1]);
    XRechts = makeImage(QStringLiteral("XRechts"), backpanel, layout.displaced[2]);
    XUnten = makeImage(QStringLiteral("XUnten"), backpanel, layout.displaced[3]);

    const QStringList barNames{QStringLiteral("oklabel1"), QStringLiteral("OKLabel2"), QStringLiteral("OKlabel3"),
                               QStringLiteral("oklabel4")};
    std::array<QLabel *, 4> made{};
    for (int i = 0; i < 4; ++i) {
        made[i] = makeLabel(barNames[i], m_area);
        setColours(made[i], QColor(255, 0, 0));
        made[i]->setGeometry(layout.bars[i]);
        made[i]->hide();
    }
    oklabel1 = made[0];
    OKLabel2 = made[1];
    OKlabel3 = made[2];
    oklabel4 = made[3];

    SpielartLabel = makeLabel(QStringLiteral("SpielartLabel"), m_area);
    SpielartLabel->setFont(arialBoldPoints(layout.typeLabelPointSize));
    QPalette typePalette = SpielartLabel->palette();
    typePalette.setColor(QPalette::WindowText, QColor(196, 253, 228));
    SpielartLabel->setPalette(typePalette);
    SpielartLabel->move(layout.typeLabelTopLeft);

    Zeitlabel = makeLabel(QStringLiteral("Zeitlabel"), m_area);
    Zeitlabel->setFont(arialBoldPoints(layout.labelPointSize));
    setColours(Zeitlabel, Qt::black, QColor(255, 255, 0));
    Zeitlabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Zeitlabel->setGeometry(layout.timeLabel);

    Countlabel = makeLabel(QStringLiteral("Countlabel"), m_area);
    Countlabel->setFont(arialBoldPoints(layout.labelPointSize));
    setColours(Countlabel, Qt::black, QColor(0, 255, 255));
    Countlabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Countlabel->setGeometry(layout.countLabel);

    DerTimer = new PhaseTimer(m_clock, this);
    DerTimer->setObjectName(QStringLiteral("DerTimer"));
    connect(DerTimer, &PhaseTimer::timeout, this, &TDurchgangDialog::DerTimerTimer);
}

TDurchgangDialog::~TDurchgangDialog() = default;

void TDurchgangDialog::setTypeLabel(const QString &text)
{
    SpielartLabel->setText(text);
    SpielartLabel->adjustSize();
}

void TDurchgangDialog::directionInput(int keyCode, std::optional<qint64> atNs)
{
    m_controller.directionInput(keyCode, atNs);
}

void TDurchgangDialog::releaseInput()
{
    m_controller.releaseInput();
}

void TDurchgangDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    platform::takeKeyboardWhenShown(this);
    if (!m_started) {
        m_started = true;
        startWhenShown(0, 0);
    }
}

void TDurchgangDialog::startWhenShown(int framesSeen, int tries)
{
    // On Wayland the compositor sizes the new full-screen window after it is shown, and the
    // window's first frames at that size each take a new buffer, which on a dense screen
    // takes long enough to stretch the first pause or hold the first picture back. So the
    // screen is painted until two frames have been shown (a few tries at most), and only then
    // does the first pause begin. Elsewhere the paint is on the screen at once.
    constexpr int FramesAhead = 2;
    constexpr int MostTries = 5;
    repaint();
    platform::whenPaintedOnScreen(this, [this, framesSeen, tries](platform::OnScreen how) {
        const bool waitingForFrames = how == platform::OnScreen::FrameCallback || how == platform::OnScreen::NoFrameCallback;
        const int seen = framesSeen + (how == platform::OnScreen::FrameCallback ? 1 : 0);
        if (waitingForFrames && seen < FramesAhead && tries + 1 < MostTries)
            startWhenShown(seen, tries + 1);
        else
            FormShow();
    });
}

void TDurchgangDialog::FormShow()
{
    m_controller.startRun();
}

void TDurchgangDialog::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    // A held key repeats: only its first press counts. While no trial is open, the repeats of
    // a key held from before (even from before this screen opened) keep the next picture back
    // like the first press; they never answer.
    if (event->isAutoRepeat()) {
        if (!m_controller.answerOpen())
            m_controller.directionInput(keyCodeOf(event));
        return;
    }
    const int keyCode = keyCodeOf(event);
    if (keyCode == KeyEscape || keyCode == 0) {
        m_controller.keyDown(keyCode);
        return;
    }
    // An arrow's reaction time ends when the key was pressed where the window system says so
    // on the monotonic clock (Wayland's key time, checked against the clock), else when the
    // program first saw the key (X11: its event read), else now, at its arrival here.
    const qint64 handlerNs = m_clock.nowNs();
    qint64 stampNs = m_keyStamps.take(event->nativeScanCode(), event->timestamp());
    QLatin1String source("x11-read");
    if (stampNs == 0 && platform::keyEventsCarryPressTime()) {
        if (const std::optional<qint64> pressNs = KeyEventTime::pressNs(quint32(event->timestamp()), handlerNs)) {
            stampNs = *pressNs;
            source = QLatin1String("event-time");
        }
    }
    if (stampNs == 0)
        source = QLatin1String("arrival");
    {
        InputStampClock::Hold atKeyPress(m_runClock, stampNs);
        m_controller.keyDown(keyCode);
    }
    qCDebug(lcTiming).noquote() << QStringLiteral("key press key=%1 read_ns=%2 handler_ns=%3 source=%4 event_ms=%5")
                                       .arg(keyCode)
                                       .arg(stampNs)
                                       .arg(handlerNs)
                                       .arg(source)
                                       .arg(event->timestamp());
}

void TDurchgangDialog::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    // X11 sends a release before every repeated press of a held key; the key is still down.
    if (event->isAutoRepeat())
        return;
    m_controller.releaseInput();
}

void TDurchgangDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.translate(m_area->pos());
    paintFrame(painter, daten().SchemeBMPliste, m_area->width(), m_area->height(), true,
               windowContext().screenWidth);
}

void TDurchgangDialog::reject()
{
    // Closing the window from outside ends the run like Escape.
    if (m_controller.phase() != RunPhase::Closed && m_controller.phase() != RunPhase::Idle)
        m_controller.escape();
    else
        QDialog::reject();
}

void TDurchgangDialog::DerTimerTimer()
{
    // Input that reached the program before the pause ended is handled first, so a key
    // pressed before the picture holds it back instead of answering it.
    if (m_controller.phase() == RunPhase::Pause)
        QCoreApplication::processEvents();
    m_controller.timerTick();
}

void TDurchgangDialog::showAnswers(const AnswerArrangement &arranged)
{
    const auto images = answerImages();
    for (int i = 0; i < 4; ++i) {
        const QPixmap pixmap = m_haupt.pixmap(arranged[i].picture);
        if (images[i]->isVisible() && images[i]->pixmap().cacheKey() == pixmap.cacheKey())
            continue;
        images[i]->setPixmap(pixmap);
        images[i]->show();
        m_changedWithStimulus += images[i]->geometry();
    }
}

void TDurchgangDialog::hideAnswers()
{
    for (QLabel *image : answerImages())
        image->hide();
}

void TDurchgangDialog::showStimulus(int picture)
{
    Mitte->setPixmap(m_haupt.pixmap(picture));
    Mitte->show();
    // Painted now, not at the next turn of the event loop: the stopwatch starts after this.
    // Only what changed with the picture is painted, to have it on the screen soonest.
    m_changedWithStimulus += Mitte->geometry();
    backpanel->repaint(m_changedWithStimulus);
    m_changedWithStimulus = QRegion();
    // Only once the display has carried out the paint (X11: one round trip, well below a
    // millisecond on a local display; Wayland: the compositor's frame callback for the frame)
    // is the picture on the screen.
    platform::whenPaintedOnScreen(this, [this, picture](platform::OnScreen how) {
        m_controller.stimulusPainted(QLatin1String(platform::onScreenName(how)));
        emit stimulusOnScreen(picture);
    });
}

void TDurchgangDialog::hideMiddle()
{
    Mitte->hide();
}

void TDurchgangDialog::hideStimulus()
{
    Mitte->hide();
    for (QLabel *image : displacedImages())
        image->hide();
}

void TDurchgangDialog::showDisplaced(int position, int picture)
{
    QLabel *image = displacedImages()[position - 1];
    image->setPixmap(m_haupt.pixmap(picture));
    image->show();
}

void TDurchgangDialog::setTimeText(const QString &text)
{
    Zeitlabel->setText(text);
}

void TDurchgangDialog::setCountText(const QString &text)
{
    Countlabel->setText(text);
}

void TDurchgangDialog::setBarsVisible(bool visible)
{
    for (QLabel *bar : bars())
        bar->setVisible(visible);
}

void TDurchgangDialog::playErrorSound()
{
    daten().playErrorSound();
}

void TDurchgangDialog::startPhaseTimer(int ms)
{
    // The phase ends at its start on the controller's clock plus its length.
    DerTimer->start(m_controller.phaseStartNs(), ms);
}

void TDurchgangDialog::stopPhaseTimer()
{
    DerTimer->stop();
}

void TDurchgangDialog::showEscapeMessage(const QString &text, const QString &caption)
{
    Meldungsfenster(text, caption, MessageOptions::ok(4));
}

void TDurchgangDialog::closeScreen(int result)
{
    DerTimer->stop();
    unsetCursor();
    done(result);
}
