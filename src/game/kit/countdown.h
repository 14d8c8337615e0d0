// A label that shows the time left until a moment of the server's clock.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/subscription.h"
#include "engine/scene/actions.h"
#include "engine/ui/label.h"

namespace qelt {

class ProgressBar;
class Screen;

// The start and end of something that is yet to begin or is running: an event, a timed run.
struct Period {
    Seconds start = 0;
    Seconds end = 0;
};

class Countdown : public Label {
public:
    // The text for a time left, which may be 0 or less once the moment has passed.
    using Format = std::function<std::string(Seconds left)>;

    // Replaces the running count. It rests at 00:00:00, and calls `done` once, on a later frame.
    void countTo(Seconds end, std::function<void()> done = nullptr);
    // For a label of `screen` that turns on the screen's once-a-second beat rather than with the server's second:
    // its text changes on each stroke of the beat, once the screen has started it, until the opening ends, each time
    // to the end that `end` gives then; while it gives none, the text stays. Till its first change it keeps the text
    // it has, unless `showNow`.
    void countWhileOpen(Screen& screen, std::function<std::optional<Seconds>()> end, bool showNow = false);
    // As `countWhileOpen`, for a period that `period` gives each time: to its start while that is to come, then to its
    // end, after the words for the part it is in.
    void countPeriodWhileOpen(Screen& screen, std::function<std::optional<Period>()> period, std::string beforeStart,
                              std::string beforeEnd, bool showNow = false);
    // Shows a period's time now, with the words of the last `countPeriodWhileOpen`.
    void showPeriod(const Period& period);
    // How the time left reads; the hours, minutes and seconds between separators unless set.
    void setFormat(Format format) { _format = std::move(format); }
    // Counts the time passed since the moment rather than the time left until it: the format is given that, and a count
    // on its own never ends.
    void countUp(bool up = true) { _up = up; }
    // Called each time the count is shown, after its text, with what it showed: for a bar beside it, say.
    void onShow(std::function<void(Seconds shown)> shown) { _onShow = std::move(shown); }
    // Words before the time, whatever its format.
    void setLead(std::string lead) { _lead = std::move(lead); }
    // What a count while open shows while its end gives none; unless set, the text stays as it is.
    void setTextWithoutEnd(std::string text) { _withoutEnd = std::move(text); }
    // Between the hours, minutes and seconds; ":" unless set.
    void setSeparator(std::string separator) { _separator = std::move(separator); }
    // Shows the time left at once, between two changes of a count while open.
    void refresh();
    // Shows the time left until `end` now, counting or not.
    void showUntil(Seconds end);
    void stop();

protected:
    Ref<Node> copy() const override;

private:
    void update();
    Seconds momentOf(const Period& period);
    Seconds shownAt(Seconds now) const { return _up ? now - _end : _end - now; }
    void show(Seconds shown);

    Seconds _end = 0;
    Seconds _shown = 0;
    std::function<void()> _done;
    std::function<std::optional<Seconds>()> _endNow;
    Format _format;
    std::string _lead;
    std::string _beforeStart, _beforeEnd;
    std::function<void(Seconds)> _onShow;
    bool _up = false;
    std::optional<std::string> _withoutEnd;
    std::string _separator = ":";
    // Its place on a screen's beat; a copy of the label has none.
    std::shared_ptr<Subscription> _beat;
};

// The time left, or nothing once it is up.
std::string blankWhenDone(Seconds left);
// The time left, resting at 00:00:00 once it is up.
std::string zeroWhenDone(Seconds left);
// The time left after a caption, which is translated: "Caption:01:02:03".
Countdown::Format captionedTime(const char* caption);

// How full a bar stands, in percent, at `now` of a span.
using BarFill = std::function<double(const Period& span, Seconds now)>;

// A bar whose caption, the countdown `caption` on it, counts down to the span's end on the screen's beat as
// `countWhileOpen` does; at each change the bar fills as `fill` says, or else with the part of the span gone by.
// While `span` gives none, both stay as they are.
Countdown& countBarWhileOpen(Screen& screen, ProgressBar& bar, std::string_view caption,
                             std::function<std::optional<Period>()> span, bool showNow = false, BarFill fill = nullptr);

}  // namespace qelt
