// A key event's millisecond stamp taken as the press time only when it fits the monotonic clock.
#include "core/exercise/KeyEventTime.h"

#include <QtTest>

class TestKeyEventTime : public QObject {
    Q_OBJECT
private slots:
    void pressNs_data()
    {
        QTest::addColumn<quint32>("stampMs");
        QTest::addColumn<qint64>("nowNs");
        QTest::addColumn<qint64>("expected"); // -1: not believed, the arrival counts

        const qint64 now = 7'200'123'456'789LL; // two hours after boot, 0.456789 ms into a millisecond
        const quint32 nowMs = quint32(now / 1000000);
        QTest::newRow("5 ms ago: the middle of that millisecond")
            << quint32(nowMs - 5) << now << (qint64(nowMs - 5) * 1000000 + 500000);
        QTest::newRow("this millisecond: never after now") << nowMs << now << now;
        QTest::newRow("a second ago, just believed") << quint32(nowMs - 1000) << now << (qint64(nowMs - 1000) * 1000000 + 500000);
        QTest::newRow("older than a second: another clock") << quint32(nowMs - 1001) << now << qint64(-1);
        QTest::newRow("in the future: another clock") << quint32(nowMs + 1) << now << qint64(-1);
        QTest::newRow("0 from a virtual keyboard") << quint32(0) << now << qint64(-1);

        // After 49.7 days the 32-bit milliseconds wrap round; the stamp from just before.
        const qint64 wrapped = (qint64(1) << 32) * 1000000 + 3'000'000; // 3 ms after the wrap
        QTest::newRow("across the 32-bit wrap") << quint32(0xFFFFFFFEu) << wrapped
                                                << ((qint64(1) << 32) - 2) * 1000000 + 500000;
    }
    void pressNs()
    {
        QFETCH(quint32, stampMs);
        QFETCH(qint64, nowNs);
        QFETCH(qint64, expected);
        const std::optional<qint64> got = KeyEventTime::pressNs(stampMs, nowNs);
        QCOMPARE(got.value_or(-1), expected);
    }
};

QTEST_GUILESS_MAIN(TestKeyEventTime)
#include "test_key_event_time.moc"
