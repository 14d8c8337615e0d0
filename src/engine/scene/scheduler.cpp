/*
 * Builds timers on two signals, one emitted by step and one by stepLast, and carries work from
 * other threads to the thread that steps. Time passes only through the seconds given to step. Each
 * step runs the posted work first, then the frame callbacks.
 */
#include "engine/scene/scheduler.h"

#include "engine/base/diagnostics.h"
#include "engine/scene/action_step.h"

namespace qelt {

Subscription Scheduler::eachFrame(std::function<void(float)> callback) {
    return _frame.connect([callback = std::move(callback)](float seconds) { guarded([&] { callback(seconds); }); });
}

Subscription Scheduler::eachFrameLast(std::function<void()> callback) {
    return _frameLast.connect([callback = std::move(callback)] { guarded(callback); });
}

Subscription Scheduler::every(float seconds, std::function<void()> callback) {
    return eachFrame([seconds, callback = std::move(callback), waited = 0.0](float passed) mutable {
        waited += passed;
        if (waited + kTimeSlack < seconds) return;
        // Keeps the remainder so the rhythm holds: at an interval of 1 and frames of 0.4 it fires
        // at 1.2 and carries 0.2 over. A frame as long as the interval carries nothing.
        waited = passed >= seconds ? 0 : waited - seconds;
        callback();
    });
}

Subscription Scheduler::after(float seconds, std::function<void()> callback) {
    // The timer owns its registration, so that one that was released still leaves the list once it has fired.
    const auto own = std::make_shared<Subscription>();
    *own = every(seconds, [own, callback = std::move(callback)] {
        own->reset();
        callback();
    });
    return Subscription([weak = std::weak_ptr(own)] {
        if (const auto registration = weak.lock()) registration->reset();
    });
}

void Scheduler::post(std::function<void()> callback) {
    const std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(callback));
}

void Scheduler::step(float seconds) {
    std::vector<std::function<void()>> due;
    {
        // Taken out under the lock but run after it: a callback may post again without deadlock,
        // and that work waits for the next step.
        const std::lock_guard lock(_postedMutex);
        due.swap(_posted);
    }
    for (const auto& callback : due) guarded(callback);
    _frame.emit(seconds);
}

void Scheduler::stepLast() {
    _frameLast.emit();
}

}  // namespace qelt
