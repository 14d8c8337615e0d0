// Research: what a level requires, how long it takes and what finishing it at once costs.
#pragma once

#include "engine/base/clock.h"
#include "native/net_table.h"
#include "native/numbers.h"
#include "state/rules/costs.h"

namespace qelt {

struct Config;
struct TecLevelRow;

// Which requirements of a level are missing. A missing building counts the research as missing too, untested.
struct TecPrerequisites {
    bool building = false;
    bool tec[3]{};

    bool met() const { return !building && !tec[0] && !tec[1] && !tec[2]; }
};

TecPrerequisites PreCheck(const TecLevelRow& level, const NetTable& mybuilds, const NetTable& myTec);

// The researched level, 0 without a row. A level row's id holds the level in two digits, so a level from the server
// outside them reads as the nearest inside, and the next level is always a number.
int tecLevelIn(const NetTable& myTec, Id tec);

// `time_cost`, shortened by effect 6: p = its amount ÷ the effect's divisor (the amount itself where the divisor is 0),
// and the time ceil(time ÷ (1 + p ÷ 100)).
Seconds researchTime(const TecLevelRow& level, const NetTable& myeffect, const Config& config);

// The gold that reaches the level at once from these stocks: what is missing, summed before it is rounded up, and
// the time beyond what the VIP level finishes for free.
Count researchNowPrice(const TecLevelRow& level, const Resources& held, Seconds time, Seconds freeTime);

}  // namespace qelt
