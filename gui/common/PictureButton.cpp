#include "gui/common/PictureButton.h"

#include "core/pictures/BitmapList.h"
#include "core/pictures/TDaten.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

PictureButton::PictureButton(const BitmapList *faces, int restItem, int hoverItem, int pressedItem, QWidget *parent)
    : QAbstractButton(parent)
    , m_faces(faces)
    , m_rest(restItem)
    , m_hover(hoverItem)
    , m_pressed(pressedItem)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::ArrowCursor);
}

PictureButton *PictureButton::dialogButton(QWidget *parent)
{
    auto *b = new PictureButton(&daten().ButtonList, 3, 4, 5, parent);
    b->resize(138, 34);
    b->setKeyboardFocusable(false);
    return b;
}

PictureButton *PictureButton::actionButton(QWidget *parent)
{
    auto *b = new PictureButton(&daten().ButtonList, 6, 7, 8, parent);
    b->resize(138, 34);
    b->setKeyboardFocusable(false);
    return b;
}

void PictureButton::setFaces(const BitmapList *faces, int restItem, int hoverItem, int pressedItem)
{
    m_faces = faces;
    m_rest = restItem;
    m_hover = hoverItem;
    m_pressed = pressedItem;
    update();
}

void PictureButton::setCaptionColour(const QColor &colour)
{
    m_captionColour = colour;
    update();
}

int PictureButton::currentItem() const
{
    if (isDown())
        return m_pressed;
    if (m_hovered && isEnabled())
        return m_hover;
    return m_rest;
}

QSize PictureButton::sizeHint() const
{
    if (m_faces) {
        const QSize s = m_faces->size(m_rest);
        if (!s.isEmpty())
            return s;
    }
    return {138, 34};
}

void PictureButton::setKeyboardFocusable(bool byClick)
{
    setFocusPolicy(byClick ? Qt::StrongFocus : Qt::TabFocus);
}

namespace {

bool isEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The focus ring: two lines round the face in the light of the captions, with a dark line
// between them and the face so it stands out on light and dark faces alike.
void drawFocusRing(QPainter &p, const QRect &bounds)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // Rounded like the faces: large faces by a twelfth of their side, small ones by a fifth.
    const int side = std::min(bounds.width(), bounds.height());
    const qreal radius = side >= 100 ? side * 0.08 : side * 0.2;
    const QRectF outer = QRectF(bounds).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(QColor(0xff, 0xff, 0xff), 3.0));
    p.drawRoundedRect(outer, radius, radius);
    p.setPen(QPen(QColor(0x10, 0x18, 0x24), 1.0));
    p.drawRoundedRect(outer.adjusted(2, 2, -2, -2), radius - 2, radius - 2);
    p.restore();
}

} // namespace

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    if (isEnterKey(event)) {
        if (!event->isAutoRepeat() && isEnabled()) {
            setDown(true);
            repaint();
        }
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::keyReleaseEvent(QKeyEvent *event)
{
    if (isEnterKey(event)) {
        event->accept();
        // Only a press that began on this button clicks it.
        if (!event->isAutoRepeat() && isDown()) {
            setDown(false);
            click();
        }
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

void PictureButton::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    update();
}

void PictureButton::focusOutEvent(QFocusEvent *event)
{
    // A key that pressed the button and whose release goes elsewhere leaves it up, unclicked.
    if (isDown())
        setDown(false);
    QAbstractButton::focusOutEvent(event);
    update();
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int item = currentItem();
    const QPixmap face = m_faces ? m_faces->pixmap(item) : QPixmap();
    if (!face.isNull()) {
        p.drawPixmap(0, 0, face);
    } else {
        // Plain face: a bevelled teal plate, darker while pressed, lighter under the pointer.
        QColor base(0x2A, 0x65, 0x9A);
        if (item == m_hover && item != m_rest)
            base = base.lighter(125);
        if (isDown())
            base = base.darker(125);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, base.lighter(140));
        g.setColorAt(1, base);
        p.fillRect(r, g);
        p.setPen(isDown() ? base.darker(160) : base.lighter(180));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(isDown() ? base.lighter(180) : base.darker(160));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    if (!text().isEmpty()) {
        p.setFont(font());
        QColor c = m_captionColour;
        if (!isEnabled())
            c.setAlpha(110);
        p.setPen(c);
        const QRect textRect = isDown() ? rect().translated(1, 1) : rect();
        p.drawText(textRect, Qt::AlignCenter, text());
    }
    if (showsFocusRing())
        drawFocusRing(p, rect());
}

bool PictureButton::showsFocusRing() const
{
    if (focusPolicy() == Qt::StrongFocus)
        return hasFocus();
    // A dialog's button keeps its ring while its window holds the keyboard's place on it, even
    // when the window system takes the window's active state away for a moment (a Wayland
    // compositor may, while keys still come to it).
    return focusPolicy() != Qt::NoFocus && window()->focusWidget() == this
           && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}
