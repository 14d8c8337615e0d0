// What the war screens show of the troops that a member of a rally sends.
#pragma once

#include <string>
#include <vector>

#include "message/union_war_message.h"

namespace qelt {

// The soldiers that a member's count shows: the vehicles of steps 5 and 6 are left out.
Count soldiersOf(const WarMember& member);

// One kind of soldier that a member sends: its picture, its step (1 to 6) and how many.
struct SentSoldiers {
    std::string icon;
    int step = 0;
    Count count = 0;
};

// Each kind that the member sends, by step and within a step by line (infantry, cavalry, archers, vehicles), from the
// first step up, or from the sixth down where `strongestFirst`.
std::vector<SentSoldiers> sentSoldiers(const WarMember& member, bool strongestFirst);

}  // namespace qelt
