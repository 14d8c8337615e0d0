// The little expression language of recipes: arithmetic, comparisons, `c ? a : b`, lists and a few functions.
#pragma once

#include "standin/art/variables.h"

namespace qelt::art {

Json evaluate(std::string_view expression, const Variables& variables);

}  // namespace qelt::art
