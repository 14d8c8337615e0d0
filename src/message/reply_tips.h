// The toasts with which readers tell how a request went. They are skipped while the scene has no HUD.
#pragma once

#include <string_view>

#include "native/numbers.h"

namespace qelt {

class Message;

void showSuccess(std::string_view source);
// Reads the result code, and shows the coded tip if it is a refusal.
Code getCodeWithTip(Message& m);
// For a reply that is only its code: the same, and on success that text.
Code readOutcome(Message& m, std::string_view success);

}  // namespace qelt
