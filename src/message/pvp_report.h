// The last fight with another player, which `dd.myPvp` keeps for the HUD's battle icon.
#pragma once

#include "message/fight_report.h"

namespace qelt {

struct PvpReport : FightReport {
    Seconds tick = 0;  // when it arrived
};

}  // namespace qelt
