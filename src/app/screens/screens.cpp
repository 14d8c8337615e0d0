/*
 * Calls each group function listed in groups.inc, in the order of that list.
 */
#include "app/screens/screens.h"

namespace qelt {

void registerScreens() {
#define SCREEN_GROUP(function) function();
#include "app/screens/groups.inc"
#undef SCREEN_GROUP
}

}  // namespace qelt
