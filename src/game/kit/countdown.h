// A label that shows the time left until a moment of the server's clock.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "engine/scene/actions.h"
#include "engine/ui/label.h"

namespace qelt {

class Screen;

class Countdown : public Label {
public:
    // Replaces the running count. It rests at 00:00:00, and calls `done` once, on a later frame.
    void countTo(Seconds end, std::function<void()> done = nullptr);
    // For a label of `screen` that turns with the screen's own once-a-second timer rather than with the server's
    // second: its text changes a second after this call and then once a second, until the opening ends, each time to
    // the end that `end` gives then; while it gives none, the text stays. Till its first change it keeps the text it
    // has, unless `showNow`.
    void countWhileOpen(Screen& screen, std::function<std::optional<Seconds>()> end, bool showNow = false);
    // Between the hours, minutes and seconds; ":" unless set.
    void setSeparator(std::string separator) { _separator = std::move(separator); }
    // Shows the time left at once, between two changes of a count while open.
    void refresh();
    // Shows the time left until `end` now, counting or not.
    void showUntil(Seconds end);
    void stop();

protected:
    Ref<Node> copy() const override { return makeNode<Countdown>(*this); }

private:
    void update();

    Seconds _end = 0;
    Seconds _shown = 0;
    std::function<void()> _done;
    std::function<std::optional<Seconds>()> _endNow;
    std::string _separator = ":";
    ActionId _timer{};
};

}  // namespace qelt
