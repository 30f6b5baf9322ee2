#include "quiz/random_source.h"

#include <chrono>

namespace zl {

namespace {

int drawBelow(std::mt19937& engine, int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(engine);
}

} // namespace

void ClockRandomSource::reseed()
{
    // Both halves of the tick count go into the seed, so two reseeds a few nanoseconds
    // apart still start different sequences.
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    m_engine.seed(seed);
}

int ClockRandomSource::uniform(int n) { return drawBelow(m_engine, n); }

int SeededRandomSource::uniform(int n) { return drawBelow(m_engine, n); }

} // namespace zl
