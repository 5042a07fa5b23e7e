#pragma once

#include "core/pictures/BmlFile.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <memory>

// An ordered list of pictures addressed by a 0-based index. Loading replaces all items.
//
// A list can be filled from a checked picture list file (setEncoded) without decoding
// it: each picture is decoded when it is first asked for, and decodeInBackground()
// decodes the rest ahead on a worker thread. Sizes are known without decoding.
class BitmapList {
public:
    BitmapList();
    ~BitmapList();

    int count() const;
    bool isEmpty() const { return count() == 0; }

    // Out-of-range indices give a null image / pixmap and an empty size. A picture that
    // cannot be decoded gives a null image.
    QImage image(int index) const;
    QPixmap pixmap(int index) const; // converted once and cached; needs a QGuiApplication
    QSize size(int index) const;     // in logical pixels, whatever the picture's device pixel ratio
    int width(int index) const { return size(index).width(); }
    int height(int index) const { return size(index).height(); }

    void setImages(QList<QImage> images);
    void setEncoded(BmlFile::Index index);
    // Like setEncoded, but each picture is drawn by `draw` instead of decoded (for a dense
    // screen: drawn for its device pixels, with their device pixel ratio). The file still
    // gives the sizes in logical pixels; a drawn picture that does not have its item's size
    // (within a pixel) or cannot be drawn is decoded from the file instead. `draw` runs on
    // this thread or the worker, so it must be safe to call from either.
    void setDrawn(BmlFile::Index index, std::function<QImage(int)> draw);

    // Decodes every picture not decoded yet on a worker thread at the lowest priority and
    // returns at once; the pictures of `needed` (those the next window shows) meanwhile on
    // another worker at the ordinary priority, in that order. Without `theRest` only those
    // of `needed` are started.
    void decodeInBackground(const QList<int> &needed = {}, bool theRest = true);
    // True when every picture is decoded (or failed to decode).
    bool allDecoded() const;
    // Waits until every picture is decoded, decoding on this thread what the worker
    // has not taken yet; then every image() and pixmap() call returns without decoding.
    void waitDecoded() const;
    // Makes the next picture that is not ready for painting yet (decoded and converted to a
    // pixmap) and returns whether one is left: called while the program waits anyway, one
    // picture a call, it makes them all ahead without holding up the user-interface thread.
    bool prepareNext() const;

private:
    struct Store;
    std::shared_ptr<Store> m_store;
    mutable QList<QPixmap> m_pixmaps;
    mutable int m_nextToPrepare = 0;
};
