#pragma once

#include "core/exercise/Random.h"

#include <QList>
#include <random>

// A reproducible generator for statistical checks.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : m_engine(seed) {}
    int randomInt(int n) override
    {
        if (n <= 1)
            return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
    }

private:
    std::mt19937 m_engine;
};

// Hands out scripted values and records the range of every draw, so a test sees
// exactly which draws were made and in which order.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QList<int> values) : m_values(std::move(values)) {}
    int randomInt(int n) override
    {
        requested.append(n);
        if (m_next >= m_values.size()) {
            overrun = true;
            return 0;
        }
        return m_values.at(m_next++);
    }
    bool exhausted() const { return m_next == m_values.size(); }

    QList<int> requested;
    bool overrun = false;

private:
    QList<int> m_values;
    qsizetype m_next = 0;
};

// Uses a seeded generator for everything but the 0..4 addition to reaction times
// (randomInt(5)), which it fixes.
class FixedAdditionRandom final : public RandomSource {
public:
    FixedAdditionRandom(unsigned seed, int fixedAddition) : m_seeded(seed), addition(fixedAddition) {}
    int randomInt(int n) override { return n == 5 ? addition : m_seeded.randomInt(n); }

private:
    SeededRandom m_seeded;

public:
    int addition;
};
