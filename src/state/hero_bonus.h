// What a hero's equipment and its gems add to one attribute.
#pragma once

#include "native/numbers.h"

namespace qelt {

// `attribute` is an effect id. An unknown hero, piece or gem adds nothing.
Long getHeroPlus(int attribute, Id hero);

}  // namespace qelt
