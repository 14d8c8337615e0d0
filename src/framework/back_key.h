// The phone's back key, and the stack of handlers that it serves.
#pragma once

#include <functional>

#include "engine/base/subscription.h"

namespace qelt {

// Makes `handler` the newest, until the result is dropped. Dropping it removes no other.
Subscription regeditBackEvent(std::function<void()> handler);
// For a handler that has let go of the press it was given: hands it to the one that is now the newest, if any.
void passOnBackKey();
// Every scene change starts with this.
void clearBackEvent();

// One press. The HUD connects it to the director's `backKey`.
void onReleasKey();

}  // namespace qelt
