// The error sound: its samples, its WAVE wrapping, and that playing it really
// sends those samples to the sound device (SDL's disk driver writes them to a
// file), opened when the data module is made, or, without a device, quietly does
// nothing.
#include "core/devices/ErrorSound.h"
#include "core/devices/SoundPlayer.h"
#include "core/pictures/TDaten.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstdlib>

namespace {

qint16 sampleAt(const QByteArray &pcm, int index)
{
    return qFromLittleEndian<qint16>(pcm.constData() + 2 * index);
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void samplesAreAnAudibleBuzz();
    void waveHeaderDescribesTheSamples();
    void noDeviceIsSilent();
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
    daten().playWaveFalsch(); // must neither crash nor block nor complain
    QVERIFY(!SoundPlayer::instance().play(ErrorSound::samples()));
    QCOMPARE(SoundPlayer::instance().queuedBytes(), 0u);
    SoundPlayer::instance().shutdown();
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
    data.playWaveFalsch();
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
