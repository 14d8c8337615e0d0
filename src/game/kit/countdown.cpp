#include "game/kit/countdown.h"

#include "state/formats.h"
#include "state/player.h"

namespace qelt {

void Countdown::countTo(Seconds end, std::function<void()> done) {
    _end = end;
    _done = std::move(done);
    _shown = end - getServerTime();
    setText(getLeftTime(_shown));
    scheduleUpdate([this](float) { update(); });
}

void Countdown::update() {
    const Seconds left = _end - getServerTime();
    if (std::exchange(_shown, left) != left) setText(getLeftTime(left));
    if (left > 0) return;
    stop();
    if (const auto done = std::exchange(_done, nullptr)) done();
}

}  // namespace qelt
