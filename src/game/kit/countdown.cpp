/*
 * Keeps a label's text at the time to or since a moment, driven in one of two ways: by an update
 * of its own, or by a screen's beat that asks a function for the moment each time. Starting either
 * stops the other first. Both work out the count from the server's clock anew, so nothing drifts,
 * and both end in `show`, which writes the text and then tells the listener.
 */
#include "game/kit/countdown.h"

#include <algorithm>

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
    show(shownAt(getServerTime()));
    scheduleUpdate([this](float) { update(); });
}

void Countdown::countWhileOpen(Screen& screen, std::function<std::optional<Seconds>()> end, bool showNow) {
    stop();
    _endNow = std::move(end);
    _done = nullptr;
    if (showNow) refresh();
    // The beat holds a handle rather than the label itself, so a stroke after the label is gone
    // does nothing.
    _beat = std::make_shared<Subscription>(screen.onEachSecond([self = Handle<Countdown>(*this)] {
        if (self) self->refresh();
    }));
}

void Countdown::countPeriodWhileOpen(Screen& screen, std::function<std::optional<Period>()> period,
                                     std::string beforeStart, std::string beforeEnd, bool showNow) {
    // The words are stored before the count starts, since with `showNow` the first text is written
    // during that call.
    _beforeStart = std::move(beforeStart);
    _beforeEnd = std::move(beforeEnd);
    countWhileOpen(
        screen,
        [this, period = std::move(period)]() -> std::optional<Seconds> {
            const std::optional<Period> times = period();
            if (!times) return std::nullopt;
            return momentOf(*times);
        },
        showNow);
}

void Countdown::showPeriod(const Period& period) {
    showUntil(momentOf(period));
}

// The start while it is to come, else the end; the words before the time say which.
Seconds Countdown::momentOf(const Period& period) {
    // For a period from 100 to 160, at 90 this gives 10 left with the words for the start; at 100
    // the start no longer lies ahead, and it gives 60 left with the words for the end.
    const bool toCome = period.start > getServerTime();
    _lead = toCome ? _beforeStart : _beforeEnd;
    return toCome ? period.start : period.end;
}

void Countdown::stop() {
    unscheduleUpdate();
    _endNow = nullptr;
    _beat.reset();
}

Ref<Node> Countdown::copy() const {
    const auto made = makeNode<Countdown>(*this);
    // This lets go of the copy's share of the beat; the original's goes on. The functions are
    // dropped because they may belong to the original: the one made for a period writes the lead
    // of the label that made it.
    made->_beat.reset();
    made->_endNow = nullptr;
    made->_onShow = nullptr;
    return made;
}

void Countdown::update() {
    const Seconds shown = shownAt(getServerTime());
    // Runs far more often than the count changes, so the text is written, and the listener called,
    // just on a change.
    if (shown != _shown) show(shown);
    if (_up || shown > 0) return;
    stop();
    // The count is stopped and `_done` emptied before the call, so the function may start a new
    // count on this label without its being undone here.
    if (const auto done = std::exchange(_done, nullptr)) done();
}

void Countdown::refresh() {
    if (!_endNow) return;
    if (const std::optional<Seconds> end = _endNow()) return showUntil(*end);
    // Written directly: the lead is not put before this text, and the listener is not called.
    if (_withoutEnd) setText(*_withoutEnd);
}

void Countdown::showUntil(Seconds end) {
    _end = end;
    show(shownAt(getServerTime()));
}

void Countdown::show(Seconds shown) {
    _shown = shown;
    setText(_lead + (_format ? _format(shown) : getLeftTime(shown, _separator)));
    if (_onShow) _onShow(shown);
}

std::string blankWhenDone(Seconds left) {
    return left > 0 ? getLeftTime(left) : "";
}

std::string zeroWhenDone(Seconds left) {
    return getLeftTime(std::max<Seconds>(left, 0));
}

Countdown::Format captionedTime(const char* caption) {
    // The pointer is kept, not the text, so `caption` must outlive the format; a literal does. It
    // is translated anew at each change.
    return [caption](Seconds left) { return labelValue(langString(caption), getLeftTime(left), Colon::Narrow); };
}

Countdown& countBarWhileOpen(Screen& screen, ProgressBar& bar, std::string_view caption,
                             std::function<std::optional<Period>()> span, bool showNow, BarFill fill) {
    auto& countdown = bar.child<Countdown>(caption);
    countdown.countWhileOpen(
        screen,
        [bar = Handle<ProgressBar>(bar), span = std::move(span), fill = std::move(fill)]() -> std::optional<Seconds> {
            // Asking for the end also moves the bar, so bar and caption change on the same stroke
            // and from the same span. For a span from 100 to 200, at 125 the bar is given 25 of
            // 100. If the bar is gone, the end is still returned.
            const std::optional<Period> run = span();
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
