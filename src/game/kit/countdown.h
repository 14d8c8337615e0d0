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
    // How the time left reads; the hours, minutes and seconds between separators unless set.
    void setFormat(Format format) { _format = std::move(format); }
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
    std::string textFor(Seconds left) const;

    Seconds _end = 0;
    Seconds _shown = 0;
    std::function<void()> _done;
    std::function<std::optional<Seconds>()> _endNow;
    Format _format;
    std::optional<std::string> _withoutEnd;
    std::string _separator = ":";
    // Its place on a screen's beat; a copy of the label has none.
    std::shared_ptr<Subscription> _beat;
};

// The time left, or nothing once it is up.
std::string blankWhenDone(Seconds left);
// The time left after a caption, which is translated: "Caption:01:02:03".
Countdown::Format captionedTime(const char* caption);

// When a timed run began and when it ends.
struct TimeSpan {
    Seconds start = 0;
    Seconds end = 0;
};

// How full a bar stands, in percent, at `now` of a span.
using BarFill = std::function<double(const TimeSpan& span, Seconds now)>;

// A bar whose caption, the countdown `caption` on it, counts down to the span's end on the screen's beat as
// `countWhileOpen` does; at each change the bar fills as `fill` says, or else with the part of the span gone by.
// While `span` gives none, both stay as they are.
Countdown& countBarWhileOpen(Screen& screen, ProgressBar& bar, std::string_view caption,
                             std::function<std::optional<TimeSpan>()> span, bool showNow = false,
                             BarFill fill = nullptr);

}  // namespace qelt
