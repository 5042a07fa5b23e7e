#include "core/pictures/BitmapList.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>
#include <cmath>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

std::atomic<bool> decodersStopped{false};

// Before the application object goes, the workers stop after the picture in hand: image
// decoding needs what the application sets up.
void stopDecoders();

void lowerThisThreadsPriority()
{
#ifdef Q_OS_LINUX
    // The nice value is per thread on Linux.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 19);
#endif
}

// Two workers decode ahead, one thread each: one the few pictures the next window needs, at
// the ordinary priority; the other every picture, at the lowest (it uses what the machine has
// to spare and never slows the user-interface thread). The user-interface thread decodes for itself
// any picture it needs before a worker took it, waits for one the first worker is making, and
// never for the second.
QThreadPool &decoders(bool needed)
{
    static QThreadPool neededPool;
    static QThreadPool sparePool;
    static const bool once = [] {
        neededPool.setMaxThreadCount(1);
        sparePool.setMaxThreadCount(1);
        // The spare worker's thread lives on and keeps its low priority for every list.
        sparePool.setExpiryTimeout(-1);
        sparePool.start(lowerThisThreadsPriority);
        qAddPostRoutine(stopDecoders);
        return true;
    }();
    Q_UNUSED(once);
    return needed ? neededPool : sparePool;
}

void stopDecoders()
{
    decodersStopped = true;
    decoders(true).waitForDone();
    decoders(false).waitForDone();
}

} // namespace

// The pictures, shared with a worker that decodes them: a replaced list's store lives on
// until its worker has stopped.
struct BitmapList::Store {
    QByteArray bytes; // the picture list file; empty for a list set from images
    QList<BmlFile::Item> items;
    std::function<QImage(int)> draw; // draws a picture instead of decoding it, when set

    // Making: being made by a thread that others wait for; MakingAside: by the low-priority
    // worker, which nobody waits for (it may be starved while the machine is busy): a thread
    // that needs the picture makes it too, and the first one made is kept.
    enum State : char { Waiting, Making, MakingAside, Made };

    mutable QMutex mutex;
    QWaitCondition made;    // a picture has been made
    QList<QImage> images;   // guarded by mutex
    QList<State> states;    // guarded by mutex
    int decodedCount = 0;   // guarded by mutex
    std::atomic<bool> abandoned{false};

    QSize size(int index) const { return {items.at(index).width, items.at(index).height}; }

    // The picture, decoded here if nobody has yet; one that another thread is making is
    // waited for and not made twice, unless the low-priority worker (`aside`) makes it.
    QImage image(int index, bool aside = false)
    {
        QMutexLocker lock(&mutex);
        while (states.at(index) == Making)
            made.wait(&mutex);
        if (states.at(index) == Made)
            return images.at(index);
        if (aside && states.at(index) == MakingAside)
            return {};
        states[index] = aside ? MakingAside : Making;
        lock.unlock();
        QImage fresh = produce(index);
        lock.relock();
        if (states.at(index) != Made) {
            images[index] = std::move(fresh);
            states[index] = Made;
            ++decodedCount;
            made.wakeAll();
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

    // The pictures of `wanted` (every picture when empty), in that order; `aside` on the
    // low-priority worker.
    void decode(const QList<int> &wanted, bool aside)
    {
        const qsizetype count = wanted.isEmpty() ? images.size() : wanted.size();
        for (qsizetype k = 0; k < count; ++k) {
            if (abandoned.load(std::memory_order_relaxed) || decodersStopped.load(std::memory_order_relaxed))
                return;
            const int i = wanted.isEmpty() ? int(k) : wanted.at(k);
            if (i >= 0 && i < images.size())
                image(i, aside);
        }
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
    store->states = QList<Store::State>(images.size(), Store::Made);
    store->decodedCount = int(images.size());
    store->images = std::move(images);
    m_store = std::move(store);
    m_pixmaps.clear();
    m_nextToPrepare = 0;
}

void BitmapList::setEncoded(BmlFile::Index index)
{
    m_store->abandoned = true;
    auto store = std::make_shared<Store>();
    store->bytes = std::move(index.bytes);
    store->items = std::move(index.items);
    store->images = QList<QImage>(store->items.size());
    store->states = QList<Store::State>(store->items.size(), Store::Waiting);
    m_store = std::move(store);
    m_pixmaps.clear();
    m_nextToPrepare = 0;
}

void BitmapList::setDrawn(BmlFile::Index index, std::function<QImage(int)> draw)
{
    setEncoded(std::move(index));
    m_store->draw = std::move(draw);
}

void BitmapList::decodeInBackground(const QList<int> &needed, bool theRest)
{
    if (m_store->complete())
        return;
    std::shared_ptr<Store> store = m_store;
    if (!needed.isEmpty())
        decoders(true).start([store, needed] { store->decode(needed, false); });
    if (theRest)
        decoders(false).start([store] { store->decode({}, true); });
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

bool BitmapList::prepareNext() const
{
    if (m_nextToPrepare >= count())
        return false;
    pixmap(m_nextToPrepare++);
    return m_nextToPrepare < count();
}
