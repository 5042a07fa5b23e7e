#include "core/pictures/BitmapList.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>

#include <atomic>
#include <cmath>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

std::atomic<bool> decodersStopped{false};

// Before the application object goes, the worker stops after the picture in hand: image
// decoding needs what the application sets up.
void stopDecoders();

// One thread decodes ahead, at the lowest scheduling priority: it uses what the machine
// has to spare and never slows the user-interface thread, which decodes for itself any
// picture it needs before the worker got to it.
QThreadPool &decoders()
{
    static QThreadPool pool;
    static const bool once = [] {
        pool.setMaxThreadCount(1);
        qAddPostRoutine(stopDecoders);
        return true;
    }();
    Q_UNUSED(once);
    return pool;
}

void stopDecoders()
{
    decodersStopped = true;
    decoders().waitForDone();
}

void lowerThisThreadsPriority()
{
#ifdef Q_OS_LINUX
    // The nice value is per thread on Linux.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 19);
#endif
}

} // namespace

// The pictures, shared with a worker that decodes them: a replaced list's store lives on
// until its worker has stopped.
struct BitmapList::Store {
    QByteArray bytes; // the picture list file; empty for a list set from images
    QList<BmlFile::Item> items;
    std::function<QImage(int)> draw; // draws a picture instead of decoding it, when set

    mutable QMutex mutex;
    QList<QImage> images;   // guarded by mutex
    QList<bool> decoded;    // guarded by mutex
    int decodedCount = 0;   // guarded by mutex
    std::atomic<bool> abandoned{false};

    QSize size(int index) const { return {items.at(index).width, items.at(index).height}; }

    // The picture, decoded here if nobody has yet. Two threads may decode the same picture
    // at the same time; the first result is kept.
    QImage image(int index)
    {
        {
            QMutexLocker lock(&mutex);
            if (decoded.at(index))
                return images.at(index);
        }
        QImage fresh = produce(index);
        QMutexLocker lock(&mutex);
        if (!decoded.at(index)) {
            images[index] = std::move(fresh);
            decoded[index] = true;
            ++decodedCount;
        }
        return images.at(index);
    }

    QImage produce(int index) const
    {
        if (draw) {
            QImage drawn = draw(index);
            const QSizeF logical = drawn.deviceIndependentSize();
            if (!drawn.isNull() && std::abs(logical.width() - size(index).width()) <= 1.0
                && std::abs(logical.height() - size(index).height()) <= 1.0)
                return drawn;
        }
        return BmlFile::decodeItem(bytes, items.at(index));
    }

    bool complete() const
    {
        QMutexLocker lock(&mutex);
        return decodedCount == images.size();
    }

    void decodeAll()
    {
        for (int i = 0; i < images.size() && !abandoned.load(std::memory_order_relaxed)
             && !decodersStopped.load(std::memory_order_relaxed);
             ++i)
            image(i);
    }
};

BitmapList::BitmapList()
    : m_store(std::make_shared<Store>())
{
}

BitmapList::~BitmapList() = default;

int BitmapList::count() const
{
    return int(m_store->items.size());
}

QImage BitmapList::image(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return m_store->image(index);
}

QPixmap BitmapList::pixmap(int index) const
{
    if (index < 0 || index >= count())
        return {};
    if (m_pixmaps.size() != count())
        m_pixmaps = QList<QPixmap>(count());
    QPixmap &cached = m_pixmaps[index];
    if (cached.isNull())
        cached = QPixmap::fromImage(image(index));
    return cached;
}

QSize BitmapList::size(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return m_store->size(index);
}

void BitmapList::setImages(QList<QImage> images)
{
    m_store->abandoned = true;
    auto store = std::make_shared<Store>();
    store->items.reserve(images.size());
    for (const QImage &image : images)
        store->items.append(BmlFile::Item{image.width(), image.height(), 0, 0});
    store->decoded = QList<bool>(images.size(), true);
    store->decodedCount = int(images.size());
    store->images = std::move(images);
    m_store = std::move(store);
    m_pixmaps.clear();
}

void BitmapList::setEncoded(BmlFile::Index index)
{
    m_store->abandoned = true;
    auto store = std::make_shared<Store>();
    store->bytes = std::move(index.bytes);
    store->items = std::move(index.items);
    store->images = QList<QImage>(store->items.size());
    store->decoded = QList<bool>(store->items.size(), false);
    m_store = std::move(store);
    m_pixmaps.clear();
}

void BitmapList::setDrawn(BmlFile::Index index, std::function<QImage(int)> draw)
{
    setEncoded(std::move(index));
    m_store->draw = std::move(draw);
}

void BitmapList::decodeInBackground()
{
    if (m_store->complete())
        return;
    std::shared_ptr<Store> store = m_store;
    decoders().start([store] {
        lowerThisThreadsPriority();
        store->decodeAll();
    });
}

bool BitmapList::allDecoded() const
{
    return m_store->complete();
}

void BitmapList::waitDecoded() const
{
    for (int i = 0; i < count(); ++i)
        m_store->image(i);
}
