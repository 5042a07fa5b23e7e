/*
 * Passes each randomInt call to the source in force: the program's own Mersenne Twister, or the
 * one a living ScopedRandomSource has put in its place.
 */
#include "core/exercise/Random.h"

#include <chrono>
#include <random>

namespace {

class MersenneSource final : public RandomSource {
public:
    int randomInt(int n) override
    {
        if (n <= 1)
            return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(engine);
    }
    // The fixed seed makes the draws repeat from start to start until seedRandom is called.
    std::mt19937_64 engine{5489u};
};

MersenneSource &programSource()
{
    static MersenneSource source;
    return source;
}

RandomSource *current = nullptr;

RandomSource &activeSource()
{
    return current ? *current : programSource();
}

} // namespace

int randomInt(int n)
{
    return activeSource().randomInt(n);
}

void seedRandom(std::uint64_t seed)
{
    // Reaches the program's generator even while a replacement is in force.
    programSource().engine.seed(seed);
}

void seedRandomFromClock()
{
    seedRandom(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())
               ^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

ScopedRandomSource::ScopedRandomSource(RandomSource &source)
    : m_previous(current)
{
    current = &source;
}

ScopedRandomSource::~ScopedRandomSource()
{
    // Restores the source found at construction, so nested replacements must end in reverse order.
    current = m_previous;
}
