/*
 * Holds pictures as images and converts each to a pixmap only when it is first asked for.
 */
#include "data/BitmapList.h"

QImage BitmapList::image(int index) const
{
    if (index < 0 || index >= m_images.size())
        return {};
    return m_images.at(index);
}

QPixmap BitmapList::pixmap(int index) const
{
    if (index < 0 || index >= m_images.size())
        return {};
    if (m_pixmaps.size() != m_images.size())
        m_pixmaps = QList<QPixmap>(m_images.size());
    QPixmap &cached = m_pixmaps[index];
    if (cached.isNull())
        cached = QPixmap::fromImage(m_images.at(index));
    return cached;
}

QSize BitmapList::size(int index) const
{
    if (index < 0 || index >= m_images.size())
        return {};
    return m_images.at(index).size();
}

void BitmapList::setImages(QList<QImage> images)
{
    m_images = std::move(images);
    // Without this, a new list of equal length would pass pixmap()'s size check and show the old
    // pictures.
    m_pixmaps.clear();
}
