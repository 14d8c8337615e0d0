// Where a tap on a builder's row leads: to its own site, or to the building that is most worth raising next.
#pragma once

#include "state/enums.h"

namespace qelt {

// For either construction queue, in the city.
void adviseBuilder(QueueType builder);

}  // namespace qelt
