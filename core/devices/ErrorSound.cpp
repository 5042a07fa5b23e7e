#include "core/devices/ErrorSound.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TAVOK_CLEAR_UPPER_VECTOR_STATE 1
#endif

namespace ErrorSound {

namespace {

struct Tone {
    double start;     // seconds
    double length;    // seconds
    double frequency; // Hz
};

// Two falling steps, the second a fourth below the first: heard as "no".
constexpr Tone Tones[] = {
    {0.000, 0.215, 196.0},
    {0.250, 0.2346, 147.0},
};

constexpr double Attack = 0.006;
constexpr double Release = 0.030;
constexpr double Level = 0.45; // of full scale; the sum below peaks near 1

// A band-limited square wave (odd harmonics up to the 9th) with a little
// even-harmonic roughness: buzzy, but without the hiss of a raw square.
double buzz(double phase)
{
    double value = 0.0;
    for (int k = 1; k <= 9; k += 2)
        value += std::sin(k * phase) / k;
    value += 0.25 * std::sin(2 * phase);
    return value;
}

double envelope(double t, double length)
{
    if (t < 0.0 || t >= length)
        return 0.0;
    double gain = 1.0;
    if (t < Attack)
        gain = t / Attack;
    if (length - t < Release)
        gain = std::min(gain, (length - t) / Release);
    return gain;
}

#ifdef TAVOK_CLEAR_UPPER_VECTOR_STATE
// Some library code on the user-interface thread (in Qt's start-up) leaves the upper halves
// of the vector registers dirty; every plain SSE instruction after it then pays a penalty,
// which made this loop more than ten times slower than on a fresh thread. One vzeroupper clears it.
__attribute__((target("avx"))) void clearUpperVectorState()
{
    _mm256_zeroupper();
}
#endif

} // namespace

QByteArray samples()
{
#ifdef TAVOK_CLEAR_UPPER_VECTOR_STATE
    if (__builtin_cpu_supports("avx"))
        clearUpperVectorState();
#endif
    constexpr int count = SampleBytes / 2;
    QByteArray out(SampleBytes, Qt::Uninitialized);
    char *data = out.data();
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / SampleRate;
        double value = 0.0;
        for (const Tone &tone : Tones) {
            const double local = t - tone.start;
            const double gain = envelope(local, tone.length);
            if (gain > 0.0)
                value += gain * buzz(2.0 * std::numbers::pi * tone.frequency * local);
        }
        const double scaled = std::clamp(value * Level, -1.0, 1.0) * 32767.0;
        qToLittleEndian(qint16(std::lround(scaled)), data + 2 * i);
    }
    return out;
}

} // namespace ErrorSound

QByteArray riffWave(const QByteArray &pcm, int sampleRate, int channels, int bitsPerSample)
{
    const quint32 blockAlign = quint32(channels * bitsPerSample / 8);
    QByteArray out;
    out.reserve(44 + pcm.size());
    auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF", 4);
    u32(quint32(36 + pcm.size()));
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    u32(16);
    u16(1); // PCM
    u16(quint16(channels));
    u32(quint32(sampleRate));
    u32(quint32(sampleRate) * blockAlign);
    u16(quint16(blockAlign));
    u16(quint16(bitsPerSample));
    out.append("data", 4);
    u32(quint32(pcm.size()));
    out.append(pcm);
    return out;
}
