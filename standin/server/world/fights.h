// Fights, decided at once by the two sides' power. Nobody dies: the fallen go to their hospital.
#pragma once

#include "standin/server/world/campaign.h"

namespace qelt::server {

Count npcStrength(const Config& config, Id npc);

// Each is fought by the march's whole party.
void fightNpc(March march, Spot npc);
void raidCity(March march, Player& defender);
bool driveOff(March march, March occupant);
void stormSite(March march, SiteHold hold);

}  // namespace qelt::server
