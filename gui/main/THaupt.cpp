#include "gui/main/THaupt.h"

#include "core/pictures/PictureItems.h"
#include "core/pictures/TDaten.h"
#include "platform/WindowSystem.h"
#include "core/startup/DisplayMode.h"
#include "gui/main/JoystickHandlers.h"
#include "core/layout/KeyboardFocusOrder.h"
#include "core/layout/MainScreenLayout.h"
#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "core/pictures/ScreenClass.h"
#include "core/startup/StartupLog.h"
#include "core/files/Captions.h"
#include "core/statistics/WordTables.h"
#include "core/layout/OverallReport.h"
#include "gui/statistics/TGesamtReport.h"
#include "gui/statistics/TEinzelstatistikDialog.h"
#include "gui/statistics/TReport.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/PictureButton.h"
#include "gui/common/SystemMessage.h"
#include "gui/common/WindowContext.h"
#include "gui/common/WindowMap.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>

namespace {

const QColor userCaptionColour(0xC4, 0xFD, 0xE4);

PictureButton *makeButton(const QString &name, int rest, int over, int pressed, QWidget *parent)
{
    auto *button = new PictureButton(&daten().SchemeBMPliste, rest, over, pressed, parent);
    button->setObjectName(name);
    return button;
}

// Paints every pixel of its own: the main screen below need not paint under it.
class BackPanel : public QWidget {
public:
    explicit BackPanel(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The background is soft gradients kept at the working area's pixels: enlarged
        // smoothly on a screen with more.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap background = daten().SchemeBMPliste.pixmap(SchemeItems::MainBackground);
        // Centred by its size in logical pixels (a picture drawn for a dense screen has more).
        const QSize size = background.deviceIndependentSize().toSize();
        const QRect picture(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        // Only what the picture leaves free is filled (on a dense screen a fill of the whole
        // panel first was millions of pixels painted twice).
        const bool covers = !background.isNull() && !background.hasAlphaChannel();
        const QRegion free = QRegion(rect()) - (covers ? picture : QRect());
        for (const QRect &r : free)
            p.fillRect(r, QColor(0x27, 0x27, 0x27));
        if (!background.isNull())
            p.drawPixmap(picture.topLeft(), background);
    }
};

} // namespace

THaupt::THaupt(QWidget *parent)
    : QWidget(parent)
    , m_actions(this, [this](bool visible) { setButtonsVisible(visible); })
{
    setObjectName(QStringLiteral("THaupt"));
    setWindowTitle(QStringLiteral("Valdorn"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::StrongFocus);
    // Painted opaquely: black only where the frame's pieces leave the screen free.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    backpanel = new BackPanel(this);
    backpanel->setObjectName(QStringLiteral("backpanel"));
    QFont panelFont(QStringLiteral("Arial"));
    panelFont.setBold(true);
    backpanel->setFont(panelFont);

    using namespace SchemeItems;
    Tor1 = makeButton(QStringLiteral("Tor1"), Group1Rest, Group1Over, Group1Over, backpanel);
    Tor2 = makeButton(QStringLiteral("Tor2"), Group2Rest, Group2Over, Group2Over, backpanel);
    Benutzerbutton = makeButton(QStringLiteral("Benutzerbutton"), UserButtonRest, UserButtonOver, UserButtonPressed, backpanel);
    Benutzerbutton->setCaptionColour(userCaptionColour);
    const int rest = SmallButtonRest, over = SmallButtonOver, pressed = SmallButtonPressed;
    Einstellungenbutton = makeButton(QStringLiteral("Einstellungenbutton"), rest, over, pressed, backpanel);
    Einzelstatistikbutton = makeButton(QStringLiteral("Einzelstatistikbutton"), rest, over, pressed, backpanel);
    Gesamtstatistikbutton = makeButton(QStringLiteral("Gesamtstatistikbutton"), rest, over, pressed, backpanel);
    Hilfebutton = makeButton(QStringLiteral("Hilfebutton"), rest, over, pressed, backpanel);
    Exitbutton = makeButton(QStringLiteral("Exitbutton"), rest, over, pressed, backpanel);
    Logo1 = new QLabel(backpanel);
    Logo1->setObjectName(QStringLiteral("Logo1"));

    // The keyboard reaches every button: Tab in reading order, the arrows to the neighbour.
    for (PictureButton *button : focusOrder()) {
        button->setKeyboardFocusable(true);
        button->installEventFilter(this);
    }

    connect(Tor1, &QAbstractButton::clicked, this, [this] { runFromButton(Tor1, [this] { Tor1Click(); }); });
    connect(Tor2, &QAbstractButton::clicked, this, [this] { runFromButton(Tor2, [this] { Tor2Click(); }); });
    connect(Exitbutton, &QAbstractButton::clicked, this, [this] { runFromButton(Exitbutton, [this] { close(); }); });
    connect(Einstellungenbutton, &QAbstractButton::clicked, this,
            [this] { runFromButton(Einstellungenbutton, [this] { EinstellungenbuttonClick(); }); });
    connect(Benutzerbutton, &QAbstractButton::clicked, this,
            [this] { runFromButton(Benutzerbutton, [this] { BenutzerbuttonClick(); }); });
    connect(Einzelstatistikbutton, &QAbstractButton::clicked, this,
            [this] { runFromButton(Einzelstatistikbutton, [this] { EinzelstatistikbuttonClick(); }); });
    connect(Gesamtstatistikbutton, &QAbstractButton::clicked, this,
            [this] { runFromButton(Gesamtstatistikbutton, [this] { GesamtstatistikbuttonClick(); }); });
    connect(Hilfebutton, &QAbstractButton::clicked, this,
            [this] { runFromButton(Hilfebutton, [this] { HilfebuttonClick(); }); });
}

QList<PictureButton *> THaupt::focusOrder() const
{
    return {Benutzerbutton, Einstellungenbutton, Einzelstatistikbutton, Gesamtstatistikbutton,
            Hilfebutton, Tor1, Tor2, Exitbutton};
}

void THaupt::runFromButton(PictureButton *button, const std::function<void()> &action)
{
    action();
    if (!isVisible() || !button->isVisible())
        return;
    // The window system does not always hand the keyboard back to the main screen when a
    // dialog closes (a window manager may keep it nowhere until the next click).
    platform::activateWindow(this);
    button->setFocus(Qt::OtherFocusReason);
}

bool THaupt::focusNextPrevChild(bool next)
{
    const QList<PictureButton *> order = focusOrder();
    const int current = int(order.indexOf(qobject_cast<PictureButton *>(focusWidget())));
    for (int i = KeyboardFocusOrder::step(current, int(order.size()), next), tries = 0; tries < order.size();
         i = KeyboardFocusOrder::step(i, int(order.size()), next), ++tries) {
        if (order.at(i)->isVisible()) {
            order.at(i)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

bool THaupt::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    using KeyboardFocusOrder::Direction;
    Direction direction;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Left: direction = Direction::Left; break;
    case Qt::Key_Right: direction = Direction::Right; break;
    case Qt::Key_Up: direction = Direction::Up; break;
    case Qt::Key_Down: direction = Direction::Down; break;
    default: return QWidget::eventFilter(watched, event);
    }
    const QList<PictureButton *> order = focusOrder();
    QList<QRect> rects;
    for (const PictureButton *button : order)
        rects.append(button->geometry());
    const int current = int(order.indexOf(static_cast<PictureButton *>(watched)));
    const int to = KeyboardFocusOrder::neighbour(rects, current, direction);
    if (to >= 0 && to != current)
        order.at(to)->setFocus(Qt::OtherFocusReason);
    return true;
}

void THaupt::ApplyCaptions()
{
    SetWordTables();
    const MainScreenCaptions c = mainScreenCaptions();
    Benutzerbutton->setText(c.Benutzerbutton);
    Einstellungenbutton->setText(c.Einstellungenbutton);
    Einzelstatistikbutton->setText(c.Einzelstatistikbutton);
    Gesamtstatistikbutton->setText(c.Gesamtstatistikbutton);
    Hilfebutton->setText(c.Hilfebutton);
    Exitbutton->setText(c.Exitbutton);
    const SingleRunReportCaptions rc = singleRunReportCaptions();
    report().applyCaptions(rc.color0, rc.rows);
    gesamtReport().QRLabel = overallReportCaptions();
    qCInfo(lcStartup).noquote() << "captions:"
                                << QStringList({c.Benutzerbutton, c.Einstellungenbutton, c.Einzelstatistikbutton,
                                                c.Gesamtstatistikbutton, c.Hilfebutton, c.Exitbutton})
                                       .join(QStringLiteral(", "));
}

void THaupt::LayoutMainScreen()
{
    const MainScreenLayout l = ::LayoutMainScreen(size(), MainScreenPictures::from(daten().SchemeBMPliste));
    backpanel->setGeometry(l.panel);
    // The pictures are loaded after this window is created, so the logo is taken here.
    Logo1->setPixmap(daten().SchemeBMPliste.pixmap(SchemeItems::Logo));
    Logo1->setGeometry(l.logo);
    Tor1->setGeometry(l.tor1);
    Tor2->setGeometry(l.tor2);
    Benutzerbutton->setGeometry(l.benutzer);
    Exitbutton->setGeometry(l.exit);
    Einstellungenbutton->setGeometry(l.einstellungen);
    Einzelstatistikbutton->setGeometry(l.einzelstatistik);
    Gesamtstatistikbutton->setGeometry(l.gesamtstatistik);
    Hilfebutton->setGeometry(l.hilfe);

    QFont f = backpanel->font();
    f.setPointSize(mainButtonFontSize(programState().env.ScreenWidth));
    backpanel->setFont(f);
    for (QWidget *b : {static_cast<QWidget *>(Benutzerbutton), static_cast<QWidget *>(Einstellungenbutton),
                       static_cast<QWidget *>(Einzelstatistikbutton), static_cast<QWidget *>(Gesamtstatistikbutton),
                       static_cast<QWidget *>(Hilfebutton), static_cast<QWidget *>(Exitbutton)})
        b->setFont(f);
}

void THaupt::setButtonsVisible(bool visible)
{
    for (QWidget *b : backpanel->findChildren<PictureButton *>())
        b->setVisible(visible);
}

void THaupt::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShowFirst();
    }
}

void THaupt::FormShowFirst()
{
    const ProgramState &state = programState();
    ApplyCaptions();
    const int depth = screen() ? screen()->depth() : 24;
    const QString warning = colourDepthWarning(depth);
    if (!warning.isEmpty())
        systemMessage(this, warning);
    programState().env.JoystickPresent = captureJoystick();
    qCInfo(lcStartup).noquote() << "joystick" << (state.env.JoystickPresent ? "present" : "absent");
    // Inside the backdrop at the working area's place; as a window of its own on the desktop.
    setGeometry(isWindow() ? windowContext().workingArea
                           : QRect(QPoint(state.env.WorkingLeft, state.env.WorkingTop),
                                   shownWorkingArea(state.env.ScreenWidth, state.env.ScreenHeight)));
    LayoutMainScreen();
    // The keyboard starts on the first exercise group. The window asks for it once it is
    // on the screen: a window manager may not give it to a window that nobody clicked yet.
    Tor1->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, this, [this] { platform::activateWindow(this); });
    // Runs that an earlier start left unsaved (ended by a crash, a power cut, the system) are
    // offered once the main screen is up.
    QTimer::singleShot(0, this, [this] { runFromButton(Tor1, [this] { m_actions.flows.offerLeftBehind(); }); });
    // Inside the full-screen backdrop the main screen is no window of its own: its map is
    // logged here, once it is laid out (a window's map is logged on every show).
    if (!isWindow())
        logWindowMapWhenExposed(this);
}

void THaupt::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const BitmapList &scheme = daten().SchemeBMPliste;
    const QList<FramePiece> pieces = mainFramePieces(size(), scheme);
    // On a dense screen a black fill of the whole screen under the pieces was millions of
    // pixels painted twice.
    QRegion black = event->region();
    for (const FramePiece &piece : pieces) {
        if (!scheme.pixmap(piece.item).hasAlphaChannel())
            black -= piece.target;
    }
    for (const QRect &r : black)
        p.fillRect(r, Qt::black);
    drawFramePieces(p, scheme, pieces);
}

void THaupt::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Only a press that began here ends the program. A held Escape that closed a dialog,
        // the instruction screen or a run keeps repeating once this screen is back; its
        // repeats must not end the program as well. X11 repeats a held key as a release and a
        // press stamped with the same time, and Qt does not always mark them as repeats.
        const bool repeated = event->isAutoRepeat()
                              || (event->timestamp() != 0 && event->timestamp() == m_escapeReleasedAt);
        if (!repeated)
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void THaupt::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        m_escapeReleasedAt = event->timestamp();
    QWidget::keyReleaseEvent(event);
}

void THaupt::closeEvent(QCloseEvent *event)
{
    // Nothing ends the program while a run is unsaved without asking: each such run is saved,
    // dropped, or the program stays. A second close while the questions are open waits for
    // their answers.
    if (m_askingBeforeEnd) {
        event->ignore();
        return;
    }
    m_askingBeforeEnd = true;
    const bool mayEnd = m_actions.flows.mayEnd();
    m_askingBeforeEnd = false;
    if (!mayEnd) {
        event->ignore();
        logWindowMap(this);
        platform::activateWindow(this);
        return;
    }
    platform::hideTaskbarButton(window());
    m_actions.flows.saveOptionsAtEnd();
    QWidget::closeEvent(event);
    // Inside the full-screen backdrop the main screen is not a window of its own.
    if (!isWindow())
        QCoreApplication::quit();
}

void THaupt::Tor1Click()
{
    m_actions.flows.exercise(1);
    // The main screen is back: its map again, with the buttons shown.
    logWindowMap(this);
}

void THaupt::Tor2Click()
{
    m_actions.flows.exercise(2);
    logWindowMap(this);
}

void THaupt::BenutzerbuttonClick()
{
    m_actions.flows.user();
}

void THaupt::EinstellungenbuttonClick()
{
    m_actions.flows.options();
}

void THaupt::EinzelstatistikbuttonClick()
{
    m_actions.flows.singleRun();
}

void THaupt::GesamtstatistikbuttonClick()
{
    m_actions.flows.overallStatistics();
}

void THaupt::HilfebuttonClick()
{
    m_actions.flows.help();
}
