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
    setText(textFor(_shown));
    scheduleUpdate([this](float) { update(); });
}

void Countdown::countWhileOpen(Screen& screen, std::function<std::optional<Seconds>()> end, bool showNow) {
    stop();
    _endNow = std::move(end);
    _done = nullptr;
    if (showNow) refresh();
    _beat = std::make_shared<Subscription>(screen.onEachSecond([self = Handle<Countdown>(*this)] {
        if (self) self->refresh();
    }));
}

void Countdown::stop() {
    unscheduleUpdate();
    _endNow = nullptr;
    _beat.reset();
}

Ref<Node> Countdown::copy() const {
    const auto made = makeNode<Countdown>(*this);
    made->_beat.reset();
    made->_endNow = nullptr;
    return made;
}

void Countdown::update() {
    const Seconds left = _end - getServerTime();
    if (std::exchange(_shown, left) != left) setText(textFor(left));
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
    setText(textFor(_shown));
}

std::string Countdown::textFor(Seconds left) const {
    return _format ? _format(left) : getLeftTime(left, _separator);
}

std::string blankWhenDone(Seconds left) {
    return left > 0 ? getLeftTime(left) : "";
}

}  // namespace qelt
