#include "gui/common/TOwnFenster.h"

#include "core/pictures/BitmapList.h"
#include "platform/WindowSystem.h"
#include "gui/common/DialogAnswers.h"
#include "gui/common/PictureButton.h"
#include "gui/common/WindowContext.h"
#include "core/layout/FrameLayout.h"
#include "core/layout/FramePieces.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

TOwnFenster::TOwnFenster(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , TitleColor(QColor::fromRgb(FrameColours::Title))
{
    setModal(true);
}

const BitmapList &TOwnFenster::BMPListe()
{
    static const BitmapList pieces = [] {
        BitmapList list;
        list.setImages(makeFramePieces());
        return list;
    }();
    return pieces;
}

void TOwnFenster::setContentPanel(QWidget *panel)
{
    m_panel = panel;
    panel->setParent(this);
    // Presses inside the panel belong to its controls, never to the frame.
    panel->setAttribute(Qt::WA_NoMousePropagation);
    fitToContentPanel();
    centreOnWorkingArea();
}

void TOwnFenster::fitToContentPanel()
{
    if (!m_panel)
        return;
    m_panel->move(FrameLayout::panelPosition());
    setFixedSize(FrameLayout::clientSizeForPanel(m_panel->size()));
}

void TOwnFenster::centreOnWorkingArea()
{
    const QRect area = windowContext().workingArea;
    move(FrameLayout::centredTopLeft(size(), area.width(), area.height()) + area.topLeft());
}

QFont TOwnFenster::titleFont() const
{
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPointSize(FrameLayout::titlePointSize(logicalDpiY()));
    return f;
}

int TOwnFenster::exec()
{
    if (DialogAnswers::answerQueued(*this, [this] { FormShow(); }))
        return result();
    // On the screen the working area is on, drawn at its scale from the first picture.
    if (const WindowContext &context = windowContext(); context.screen && screen() != context.screen)
        setScreen(context.screen);
    platform::stackAboveWindowBelow(this);
    return QDialog::exec();
}

void TOwnFenster::reject()
{
    done(DialogResult::Cancel);
}

void TOwnFenster::setEnterAndEscape(std::function<void()> onEnter, std::function<void()> onEscape)
{
    m_onEnter = std::move(onEnter);
    m_onEscape = std::move(onEscape);
    setKeyPreview(true);
}

bool TOwnFenster::keyPreview(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_onEnter)
            return false;
        m_onEnter();
        return true;
    case Qt::Key_Escape:
        if (!m_onEscape)
            return false;
        m_onEscape();
        return true;
    default:
        return false;
    }
}

void TOwnFenster::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const BitmapList &pieces = BMPListe();
    for (const FrameLayout::Placement &pl : FrameLayout::placements(size()))
        p.drawPixmap(pl.at, pieces.pixmap(pl.piece));

    p.setFont(titleFont());
    p.setPen(TitleColor);
    const QPoint at = FrameLayout::titlePosition();
    const QRect titleRect(at, QPoint(width() - 1, FrameLayout::TopMargin - 1));
    p.drawText(titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, windowTitle());
}

void TOwnFenster::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    if (FrameLayout::closeMarkRect(width()).contains(event->position().toPoint())) {
        close();
        return;
    }
    m_dragging = true;
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TOwnFenster::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    // The window system moves the window until the button is released; without a window
    // manager that can do that, follow the mouse here.
    if (windowHandle() && windowHandle()->startSystemMove()) {
        m_dragging = false;
        return;
    }
    move(event->globalPosition().toPoint() - m_dragOffset);
}

void TOwnFenster::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

bool TOwnFenster::previewed(QKeyEvent *event)
{
    if (!m_keyPreview)
        return false;
    // Enter on a button that shows the keyboard's ring presses that button (Abbrechen cancels),
    // whatever the dialog's own Enter does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const auto *button = qobject_cast<const PictureButton *>(focusWidget());
    if (enter && button && button->isEnabled() && button->showsFocusRing())
        return false;
    return keyPreview(event);
}

void TOwnFenster::keyPressEvent(QKeyEvent *event)
{
    // Keys sent straight to the dialog, or passed up by a control that did not want them.
    if (previewed(event))
        return;
    QDialog::keyPressEvent(event);
}

bool TOwnFenster::eventFilter(QObject *watched, QEvent *event)
{
    // The window sees every key before it is handed to the control with the focus.
    if (watched == windowHandle() && event->type() == QEvent::KeyPress && previewed(static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TOwnFenster::showEvent(QShowEvent *event)
{
    if (windowHandle() && m_preparedWindow != windowHandle()) {
        // First show of this native window (Qt may make a new one for a dialog shown again):
        // it exists now and is not yet on screen.
        windowHandle()->installEventFilter(this);
        m_preparedWindow = windowHandle();
        platform::prepareTopLevel(this);
    }
    // Out of the taskbar on every showing: a window manager may forget the state of a window
    // that was hidden.
    platform::hideTaskbarButton(this);
    centreOnWorkingArea();
    FormShow();
    // The keyboard never starts on a button (Space would press it): without a control of
    // its own choice the dialog itself holds the focus, and Tab leads to the buttons.
    if (!focusWidget() || qobject_cast<PictureButton *>(focusWidget()))
        setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
    platform::takeKeyboardWhenShown(this);
}
