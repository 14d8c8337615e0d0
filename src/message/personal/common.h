// What the player's own commands share.
#pragma once

#include "native/message.h"
#include "native/reply.h"

namespace qelt {

// A result code with the one number that comes with success.
struct GainResult {
    Code code;
    Count gained = 0;
};

}  // namespace qelt
