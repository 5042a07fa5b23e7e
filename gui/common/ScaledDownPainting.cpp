#include "gui/common/ScaledDownPainting.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsEffect>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QTimer>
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
        if (device != whole)
            repaintAround(logical);
    }

private:
    // The smooth scaling mixes each screen pixel from its neighbours too: those just outside a
    // repainted part still hold a mix with the old picture there (a faint line where a button
    // was hidden). They are repainted once more, right after; that repaint asks for no other.
    void repaintAround(const QRect &logical)
    {
        if (m_around.adjusted(-FollowUpMargin, -FollowUpMargin, FollowUpMargin, FollowUpMargin).contains(logical)) {
            m_around = QRect();
            return;
        }
        m_around = logical.adjusted(-2, -2, 2, 2) & m_window->rect();
        QTimer::singleShot(0, m_window, [window = m_window, around = m_around] {
            if (window)
                window->update(around);
        });
    }

    static constexpr int FollowUpMargin = 4;
    QPointer<QWidget> m_window;
    QRect m_around; // the part asked to be repainted once more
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
