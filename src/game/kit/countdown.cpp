#include "game/kit/countdown.h"

#include "framework/screen.h"
#include "state/formats.h"
#include "state/player.h"

namespace qelt {

void Countdown::countTo(Seconds end, std::function<void()> done) {
    stop();
    _end = end;
    _done = std::move(done);
    _shown = end - getServerTime();
    setText(getLeftTime(_shown, _separator));
    scheduleUpdate([this](float) { update(); });
}

void Countdown::countWhileOpen(Screen& screen, std::function<std::optional<Seconds>()> end, bool showNow) {
    stop();
    _endNow = std::move(end);
    _done = nullptr;
    if (showNow) refresh();
    _timer = schedule(
        *this, [this] { refresh(); }, 1);
    screen.whileOpen(Subscription([self = Handle<Countdown>(*this), timer = _timer] {
        if (self && self->_timer == timer) self->stop();
    }));
}

void Countdown::stop() {
    unscheduleUpdate();
    _endNow = nullptr;
    if (_timer != ActionId{}) stopAction(std::exchange(_timer, ActionId{}));
}

void Countdown::update() {
    const Seconds left = _end - getServerTime();
    if (std::exchange(_shown, left) != left) setText(getLeftTime(left, _separator));
    if (left > 0) return;
    stop();
    if (const auto done = std::exchange(_done, nullptr)) done();
}

void Countdown::refresh() {
    const std::optional<Seconds> end = _endNow ? _endNow() : std::nullopt;
    if (!end) return;
    showUntil(*end);
}

void Countdown::showUntil(Seconds end) {
    _end = end;
    _shown = end - getServerTime();
    setText(getLeftTime(_shown, _separator));
}

}  // namespace qelt
