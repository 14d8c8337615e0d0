// The rules of the timed newbie task: when its target is met, and what a press of its claim button does.
// The stand-in server uses the same ones.
#pragma once

#include <optional>

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt::timed_task {

inline constexpr int kFirstProgressKind = 7;  // below it the task is about a resource held
inline constexpr int kFirstParameterKind = 15;

// The resource that a kind below 7 counts: 3 wood, 5 food, 6 silver as gift kinds; none for the other kinds.
std::optional<int> resourceGift(int triggertype);

// Whether the target is met: `held` is the resource of a resource task, `progress` the count of the others.
// None for a kind below 7 that has no resource, which is never met.
std::optional<bool> isReached(int triggertype, Long held, Long progress, Long target);

enum class Claim {
    Send,      // the claim goes to the server, and the screen closes
    TimedOut,  // the tip that time is up, and the screen closes
    Close,     // the screen closes, and nothing is sent
    Nothing,
};
// Only a resource task has a deadline, and one that has passed only when it lies before now.
Claim claimOf(int triggertype, std::optional<bool> reached, Seconds deadline, Seconds now);

}  // namespace qelt::timed_task
