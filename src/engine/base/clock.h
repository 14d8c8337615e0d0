// The one source of time, time zone and chance. Tests and journeys put their own in its place.
#pragma once

#include <cstdint>

#include "engine/base/subscription.h"

namespace qelt {

using Seconds = std::int64_t;  // a span, or a moment since 1970
using Millis = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;

    virtual Millis wallMillis() const = 0;   // since 1970; may jump
    virtual Millis tick() const = 0;         // never goes back
    virtual Seconds zoneOffset() const = 0;  // local time minus UTC

    Seconds now() const { return wallMillis() / 1000; }
};

// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    static constexpr Seconds kDefaultStart = 1'780'315'200;  // Monday 2026-06-01 12:00 UTC

    explicit VirtualClock(Seconds start = kDefaultStart, Seconds zoneOffset = 0) : _start(start), _zone(zoneOffset) {}

    void advance(Millis span) { _elapsed += span; }

    Millis wallMillis() const override { return _start * 1000 + _elapsed; }
    Millis tick() const override { return _elapsed; }
    Seconds zoneOffset() const override { return _zone; }

private:
    Seconds _start;
    Seconds _zone;
    Millis _elapsed = 0;
};

const Clock& systemClock();
// The system's clock, unless `useClock` has replaced it.
const Clock& gameClock();
Subscription useClock(const Clock& clock);

// Small, fast and the same on every machine; not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t next();
    int between(int low, int high);  // both ends included
    float unit();                    // 0 up to, not including, 1

private:
    std::uint64_t _state;
};

// The main thread's generator; assign to it to seed it.
Random& gameRandom();

}  // namespace qelt
