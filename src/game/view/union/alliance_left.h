// What the city and the world do alike when the answer to the player's own leave of the alliance comes: the alliance
// home, when open, forgets its board and closes with all it holds, and the player is told. A refusal is told as any
// coded answer is, over what the reader has told already.
#pragma once

#include "native/numbers.h"

namespace qelt {

void onAllyQuit(Code code);

}  // namespace qelt
