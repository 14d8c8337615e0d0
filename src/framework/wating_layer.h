// The waiting overlay: it swallows touches and turns a spinner while a reply is awaited.
#pragma once

#include "framework/net_layer.h"

namespace qelt {

class WatingLayer;

// The one overlay, made at the first call.
WatingLayer& initWating();
// The same, put on `sender` (by default the HUD) unless it is showing already.
WatingLayer& getWating(Node* sender = nullptr);

// The overlay over the whole screen with no reply to wait for, as the phone's busy indicator.
void showWating(Mask mask);
void hideWating();

}  // namespace qelt
