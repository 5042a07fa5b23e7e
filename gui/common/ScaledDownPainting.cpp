#include "gui/common/ScaledDownPainting.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsEffect>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <cmath>

namespace {

// Draws the window it belongs to: the part to repaint, rendered at the window's own (logical)
// size into a picture of its own and scaled down onto the screen. At a ratio of 1 or more Qt
// paints as usual.
class ShrinkingEffect : public QGraphicsEffect {
public:
    explicit ShrinkingEffect(QWidget *window)
        : QGraphicsEffect(window)
        , m_window(window)
    {
    }

protected:
    void draw(QPainter *painter) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        if (ratio >= 1.0 || !m_window) {
            drawSource(painter);
            return;
        }
        // The part to repaint, in the screen's pixels, as the paint engine clips it.
        const QRect whole(QPoint(0, 0), (QSizeF(m_window->size()) * ratio).toSize());
        QRect device = painter->paintEngine() ? painter->paintEngine()->systemClip().boundingRect() : QRect();
        if (device.isEmpty())
            device = whole;
        // The same part in the window's own pixels, a pixel larger on every side, so that the
        // smooth scaling has its neighbours at the edges.
        const QRect logical = QRect(QPoint(int(std::floor(device.left() / ratio)) - 1,
                                           int(std::floor(device.top() / ratio)) - 1),
                                    QPoint(int(std::ceil((device.right() + 1) / ratio)) + 1,
                                           int(std::ceil((device.bottom() + 1) / ratio)) + 1))
                                  & m_window->rect();
        if (logical.isEmpty())
            return;
        QImage part(logical.size(), QImage::Format_ARGB32_Premultiplied);
        part.fill(Qt::transparent);
        m_window->render(&part, QPoint(), QRegion(logical),
                         QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(QRectF(logical.x() * ratio, logical.y() * ratio, logical.width() * ratio,
                                  logical.height() * ratio),
                           part);
        painter->restore();
    }

private:
    QPointer<QWidget> m_window;
};

class ShrinkingInstaller : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every window, on its first show (a window's effect stays with it).
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && !widget->graphicsEffect())
                widget->setGraphicsEffect(new ShrinkingEffect(widget));
        }
        return false;
    }
};

} // namespace

void installScaledDownPainting(QApplication &app)
{
    app.installEventFilter(new ShrinkingInstaller(&app));
}
