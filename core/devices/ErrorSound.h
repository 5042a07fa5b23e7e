#pragma once

#include <QByteArray>

// The error sound played on a wrong answer: a short, low, descending buzz in
// two steps. It is computed, not loaded, so it cannot go missing.
namespace ErrorSound {

inline constexpr int SampleRate = 22050;
inline constexpr int Channels = 1;
inline constexpr int BitsPerSample = 16;
inline constexpr int SampleBytes = 21372; // 10686 samples, about 0.48 s

// The PCM samples: signed 16-bit little-endian, mono, SampleRate per second.
QByteArray samples();

} // namespace ErrorSound

// A complete RIFF WAVE file (PCM) around the given sample bytes.
QByteArray riffWave(const QByteArray &pcm, int sampleRate, int channels, int bitsPerSample);
