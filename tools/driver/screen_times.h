// How long screens take to open: the input, frame or call in which a screen begins to show, and the next frame,
// update and batching, which draws it first. The stand-in server's share is left out. `tools/drive --time-screens`
// times every opening in the journeys that it plays, so a new screen is timed as soon as a journey opens it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/base/subscription.h"

namespace qelt::drive {

// Milliseconds of the client's work.
struct Spent {
    double wall = 0;
    double own = 0;  // by the thread's clock, which leaves out the waits for a core
};

class ScreenTimes {
public:
    ScreenTimes();

    // A new client, for which every screen opens for the first time again.
    void restart();
    // Whether the next frame should be batched too, as it is the first to show a screen.
    bool awaitsFrame() const { return !_awaitingFrame.empty(); }
    // Ends a piece of work that the rig timed.
    void add(Spent spent, bool isFrame);
    void print() const;

private:
    // The first opening of a screen in this process, when nothing of it is cached; or one that it had before in the
    // same client. Those in between, after a restart, are left out.
    struct Opening {
        std::string key;
        bool first = false;
        Spent spent;
    };

    Subscription _listening;
    std::set<std::string> _seenEver, _seen;
    std::vector<Opening> _begun, _awaitingFrame, _done;
};

// Which of the registered screens have begun to show, for the stress rounds' count of the screens that they reach.
class ScreensOpened {
public:
    ScreensOpened();

    // "tests/stress/raw.txt: screens opened: 2: chat mail", and forgets them.
    void printAndForget(const std::string& journey);

private:
    Subscription _listening;
    std::set<std::string> _opened;
};

}  // namespace qelt::drive
