// The error sound: its samples, its WAVE wrapping, and that playing it really
// sends those samples to the sound device (SDL's disk driver writes them to a
// file), opened when the data module is made, or, without a device, quietly does
// nothing: one line on tavok.sound, nothing of the sound library on the terminal.
#include "core/devices/ErrorSound.h"
#include "core/devices/SoundPlayer.h"
#include "core/pictures/TDaten.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <unistd.h>

namespace {

qint16 sampleAt(const QByteArray &pcm, int index)
{
    return qFromLittleEndian<qint16>(pcm.constData() + 2 * index);
}

// The messages logged on a category while a step runs.
QStringList *s_logged = nullptr;
QByteArray s_category;

void collectMessage(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    if (s_logged && context.category && s_category == context.category)
        s_logged->append(text);
}

// What the step writes to the process's standard error (file descriptor 2, where a library
// prints past Qt), and what it logs on `category`.
QByteArray standardErrorOf(const char *category, QStringList &logged, const std::function<void()> &step)
{
    QTemporaryFile file;
    if (!file.open())
        return "no temporary file";
    std::fflush(stderr);
    const int saved = dup(2);
    dup2(file.handle(), 2);
    s_logged = &logged;
    s_category = category;
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    step();
    qInstallMessageHandler(previous);
    s_logged = nullptr;
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    file.seek(0);
    return file.readAll();
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void samplesAreAnAudibleBuzz();
    void waveHeaderDescribesTheSamples();
    void noDeviceIsSilent();
    void noDeviceIsOneLineOnItsOwnCategory_data();
    void noDeviceIsOneLineOnItsOwnCategory();
    void playingSendsTheSamplesToTheDevice();
    void cleanupTestCase();
};

void TestSound::samplesAreAnAudibleBuzz()
{
    const QByteArray pcm = ErrorSound::samples();
    QCOMPARE(pcm.size(), 21372);
    QCOMPARE(ErrorSound::samples(), pcm); // the same every time

    const int count = pcm.size() / 2;
    int peak = 0, signChanges = 0;
    for (int i = 0; i < count; ++i) {
        peak = std::max(peak, std::abs(int(sampleAt(pcm, i))));
        if (i > 0 && (sampleAt(pcm, i - 1) < 0) != (sampleAt(pcm, i) < 0))
            ++signChanges;
    }
    QVERIFY2(peak > 8000, "loud enough to hear");
    QVERIFY2(peak < 32767, "not clipped");
    // A low buzz: between about 100 and 1000 crossings a second over 0.48 s.
    QVERIFY(signChanges > 50 && signChanges < 1000);
    // It starts and ends at rest, so it does not click.
    QVERIFY(std::abs(sampleAt(pcm, 0)) < 200);
    QVERIFY(std::abs(sampleAt(pcm, count - 1)) < 200);
}

void TestSound::waveHeaderDescribesTheSamples()
{
    const QByteArray wave = daten().WaveFalsch;
    QCOMPARE(wave.size(), 44 + 21372);
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wave.constData() + at); };
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wave.constData() + at); };
    QCOMPARE(wave.left(4), QByteArray("RIFF"));
    QCOMPARE(u32(4), quint32(wave.size() - 8));
    QCOMPARE(wave.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(u32(16), 16u);
    QCOMPARE(u16(20), quint16(1));     // PCM
    QCOMPARE(u16(22), quint16(1));     // mono
    QCOMPARE(u32(24), 22050u);         // samples per second
    QCOMPARE(u32(28), 22050u * 2);     // bytes per second
    QCOMPARE(u16(32), quint16(2));     // bytes per sample frame
    QCOMPARE(u16(34), quint16(16));    // bits per sample
    QCOMPARE(wave.mid(36, 4), QByteArray("data"));
    QCOMPARE(u32(40), 21372u);
    QCOMPARE(wave.mid(44), ErrorSound::samples());
}

void TestSound::noDeviceIsSilent()
{
    SoundPlayer::instance().shutdown();
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    QVERIFY(!SoundPlayer::instance().open());
    QVERIFY(!SoundPlayer::instance().open()); // a failed opening is not retried on every sound
    daten().playErrorSound(); // must neither crash nor block nor complain
    QVERIFY(!SoundPlayer::instance().play(ErrorSound::samples()));
    QCOMPARE(SoundPlayer::instance().queuedBytes(), 0u);
    SoundPlayer::instance().shutdown();
}

void TestSound::noDeviceIsOneLineOnItsOwnCategory_data()
{
    QTest::addColumn<QByteArray>("driver");
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<bool>("opens");
    // ALSA without the device asked for is ALSA on a computer without a sound card.
    QTest::newRow("ALSA without a device") << QByteArray("alsa") << QByteArray("tavok-no-such-device") << false;
    QTest::newRow("no such driver") << QByteArray("no-such-driver") << QByteArray() << false;
    QTest::newRow("a device") << QByteArray("dummy") << QByteArray() << true;
}

void TestSound::noDeviceIsOneLineOnItsOwnCategory()
{
    QFETCH(QByteArray, driver);
    QFETCH(QByteArray, device);
    QFETCH(bool, opens);
    SoundPlayer::instance().shutdown();
    qputenv("SDL_AUDIODRIVER", driver);
    if (device.isEmpty())
        qunsetenv("AUDIODEV");
    else
        qputenv("AUDIODEV", device);
    bool opened = !opens;
    QStringList logged;
    const QByteArray printed = standardErrorOf("tavok.sound", logged, [&] {
        opened = SoundPlayer::instance().open();
        SoundPlayer::instance().open();
        SoundPlayer::instance().play(ErrorSound::samples());
    });
    SoundPlayer::instance().shutdown();
    qunsetenv("AUDIODEV");
    QCOMPARE(opened, opens);
    QVERIFY2(printed.isEmpty(), printed.constData());
    QCOMPARE(logged.size(), opens ? 0 : 1);
    if (!opens)
        QVERIFY2(logged.first().startsWith(QStringLiteral("no sound device")), qPrintable(logged.first()));
}

void TestSound::playingSendsTheSamplesToTheDevice()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("played.raw"));
    SoundPlayer::instance().shutdown();
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(out));

    // The data module opens the device when it is made, before anything is played.
    TDaten data;
    QVERIFY(SoundPlayer::instance().isOpen());
    data.playErrorSound();
    // Played in real time by SDL's own thread; the call itself has returned already.
    QTRY_VERIFY_WITH_TIMEOUT(SoundPlayer::instance().queuedBytes() == 0, 10000);
    SoundPlayer::instance().shutdown(); // closes the device, which flushes the file

    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY2(written.contains(ErrorSound::samples()),
             qPrintable(QStringLiteral("%1 bytes written").arg(written.size())));
}

void TestSound::cleanupTestCase()
{
    SoundPlayer::instance().shutdown();
}

QTEST_GUILESS_MAIN(TestSound)
#include "test_sound.moc"
