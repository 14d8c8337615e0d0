// Timers that belong to no node, and the way back to the main thread.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/signal.h"

namespace qelt {

class Scheduler {
public:
    // First after one interval, then at most once a frame with no catching up.
    Subscription every(float seconds, std::function<void()> callback);
    Subscription after(float seconds, std::function<void()> callback);
    Subscription eachFrame(std::function<void(float seconds)> callback);
    // After the frame's actions and updates, for work that may wait for them: a timer that ends in the frame is not
    // held up by it.
    Subscription eachFrameLast(std::function<void()> callback);
    // Runs at the start of the next frame. The only call here that any thread may make.
    void post(std::function<void()> callback);

    void step(float seconds);
    void stepLast();

private:
    Signal<float> _frame;
    Signal<> _frameLast;
    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
};

}  // namespace qelt
