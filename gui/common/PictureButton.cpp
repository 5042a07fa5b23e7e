#include "gui/common/PictureButton.h"

#include "core/pictures/BitmapList.h"
#include "core/pictures/TDaten.h"

#include <QEnterEvent>
#include <QLinearGradient>
#include <QPainter>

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
    return b;
}

PictureButton *PictureButton::actionButton(QWidget *parent)
{
    auto *b = new PictureButton(&daten().ButtonList, 6, 7, 8, parent);
    b->resize(138, 34);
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
}
