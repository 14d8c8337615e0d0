// The client's answers to the engine's and the phone's events: leaving and returning, loads, sign-ins, purchases.
#pragma once

#include <string>

#include "engine/base/subscription.h"

namespace qelt {

enum class ClientState { Background = 0, Foreground = 1 };
void postState(ClientState state);

// The listener of the event "core".
void dealGameCore(const std::string& text);
// iOS: "facebook" and "gamecenter" carry the result of a sign-in, "iap" a status code or a finished purchase.
void dealFacebook(const std::string& text);
void dealIAP(const std::string& text);

// All of the above and the listeners of the widgets' events. It also raises "core" when the window leaves the
// foreground, returns to it or changes its size.
Scope listenToNativeEvents();

}  // namespace qelt
