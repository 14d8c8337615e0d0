// The popup registry's rows. Each group of screens has a file here with one function, listed in groups.inc.
#pragma once

namespace qelt {

#define SCREEN_GROUP(function) void function();
#include "app/screens/groups.inc"
#undef SCREEN_GROUP

// Fills a fresh `pop`.
void registerScreens();

}  // namespace qelt
