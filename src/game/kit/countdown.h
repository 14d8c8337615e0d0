// A label that shows the time left until a moment of the server's clock.
#pragma once

#include "engine/base/clock.h"
#include "engine/ui/label.h"

namespace qelt {

class Countdown : public Label {
public:
    // Replaces the running count. It rests at 00:00:00, and calls `done` once, on a later frame.
    void countTo(Seconds end, std::function<void()> done = nullptr);
    void stop() { unscheduleUpdate(); }

protected:
    Ref<Node> copy() const override { return makeNode<Countdown>(*this); }

private:
    void update();

    Seconds _end = 0;
    Seconds _shown = 0;
    std::function<void()> _done;
};

}  // namespace qelt
