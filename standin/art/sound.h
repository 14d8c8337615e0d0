// A small synthesiser: a few instruments playing written notes.
#pragma once

#include "standin/art/variables.h"

namespace qelt::art {

// The content of a WAV file.
std::string synthesise(const Json& recipe, const Variables& variables);

}  // namespace qelt::art
