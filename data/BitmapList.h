#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>

// An ordered list of pictures addressed by a 0-based index. Loading replaces all items.
class BitmapList {
public:
    int count() const { return int(m_images.size()); }
    bool isEmpty() const { return m_images.isEmpty(); }

    // Out-of-range indices give a null image / pixmap and an empty size.
    QImage image(int index) const;
    QPixmap pixmap(int index) const; // converted once and cached; needs a QGuiApplication
    QSize size(int index) const;
    int width(int index) const { return size(index).width(); }
    int height(int index) const { return size(index).height(); }

    void setImages(QList<QImage> images);

private:
    QList<QImage> m_images;
    mutable QList<QPixmap> m_pixmaps;
};
