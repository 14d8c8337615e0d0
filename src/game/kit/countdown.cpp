#include "game/kit/countdown.h"

#include "engine/ui/progress.h"
#include "framework/screen.h"
#include "state/formats.h"
#include "state/lang.h"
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
    if (!_endNow) return;
    if (const std::optional<Seconds> end = _endNow()) return showUntil(*end);
    if (_withoutEnd) setText(*_withoutEnd);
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

Countdown::Format captionedTime(const char* caption) {
    return [caption](Seconds left) { return labelValue(langString(caption), getLeftTime(left), Colon::Narrow); };
}

Countdown& countBarWhileOpen(Screen& screen, ProgressBar& bar, std::string_view caption,
                             std::function<std::optional<TimeSpan>()> span, bool showNow, BarFill fill) {
    auto& countdown = bar.child<Countdown>(caption);
    countdown.countWhileOpen(
        screen,
        [bar = Handle<ProgressBar>(bar), span = std::move(span), fill = std::move(fill)]() -> std::optional<Seconds> {
            const std::optional<TimeSpan> run = span();
            if (!run) return std::nullopt;
            const Seconds now = getServerTime();
            if (!bar) return run->end;
            if (fill) {
                bar->setPercent(fill(*run, now));
            } else {
                bar->setRatio(double(now - run->start), double(run->end - run->start));
            }
            return run->end;
        },
        showNow);
    return countdown;
}

}  // namespace qelt
