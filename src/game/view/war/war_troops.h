// What the war screens show of the troops that a member of a rally sends.
#pragma once

#include "message/union_war_message.h"

namespace qelt {

// The soldiers that a member's count shows: the vehicles of steps 5 and 6 are left out.
Count soldiersOf(const WarMember& member);

}  // namespace qelt
