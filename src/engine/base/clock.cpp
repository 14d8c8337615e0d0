/*
 * Supplies the system's time, a replaceable game clock and a seeded generator. Callers of
 * `gameClock` get the replacement while one is set and the system clock otherwise.
 */
#include "engine/base/clock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace qelt {
namespace {

class SystemClock final : public Clock {
public:
    Millis wallMillis() const override { return millisOf(std::chrono::system_clock::now()); }
    Millis tick() const override { return millisOf(std::chrono::steady_clock::now()); }
    Seconds zoneOffset() const override {
        const std::time_t moment = now();
        std::tm local{};
        localtime_r(&moment, &local);
        return local.tm_gmtoff;
    }

private:
    static Millis millisOf(auto point) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(point.time_since_epoch()).count();
    }
};

const Clock* replacement = nullptr;

}  // namespace

const Clock& systemClock() {
    static const SystemClock clock;
    return clock;
}

const Clock& gameClock() {
    return replacement ? *replacement : systemClock();
}

Subscription useClock(const Clock& clock) {
    // Each subscription puts back the clock it found, so nested replacements must end in reverse
    // order.
    return Subscription([previous = std::exchange(replacement, &clock)] { replacement = previous; });
}

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    // Widened before subtracting, so even the full int range gives a span of 2^32 without
    // overflow; 1 to 6 gives 6.
    const auto span = std::uint64_t(std::int64_t(high) - low + 1);
    return int(low + std::int64_t(next() % span));
}

float Random::unit() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
    return float(next() >> 40) / float(1 << 24);
}

Random& gameRandom() {
    static Random random;
    return random;
}

}  // namespace qelt
