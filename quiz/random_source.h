#pragma once

#include <cstdint>
#include <random>

namespace zl {

// The uniform generator of the test run, injected so that tests can fix it.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Called before the first question of a run is drawn and at the start of every
    // answer shuffle.
    virtual void reseed() = 0;

    // A whole number from 0 to n - 1, each equally likely; n is at least 1.
    [[nodiscard]] virtual int uniform(int n) = 0;
};

// The program's generator: every reseed takes a new seed from the high-resolution clock.
class ClockRandomSource : public RandomSource {
public:
    void reseed() override;
    [[nodiscard]] int uniform(int n) override;

private:
    std::mt19937 m_engine;
};

// A generator with a fixed seed whose reseeds go on with the same sequence, so a whole
// series of runs is repeatable.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed) : m_engine(seed) {}
    void reseed() override {}
    [[nodiscard]] int uniform(int n) override;

private:
    std::mt19937 m_engine;
};

} // namespace zl
