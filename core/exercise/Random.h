#pragma once

#include <cstdint>
#include <memory>

// The program's one pseudo-random generator. Every draw of the exercise
// engine goes through randomInt, in the order the trial plan prescribes.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform whole number in 0..n-1 (0 when n <= 1).
    virtual int randomInt(int n) = 0;
};

int randomInt(int n);

// Seeds the program's generator (once, at start-up, from the clock).
void seedRandom(std::uint64_t seed);
void seedRandomFromClock();

// Replaces the generator for as long as the object lives (tests).
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(RandomSource &source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource &) = delete;
    ScopedRandomSource &operator=(const ScopedRandomSource &) = delete;

private:
    RandomSource *m_previous;
};
