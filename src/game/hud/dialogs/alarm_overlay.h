// The glow round the map that warns of marches on their way to the city.
#pragma once

#include "framework/upward/hud_alerts.h"

namespace qelt {

class Node;

// In place of the one on show; none when the player has switched that kind off.
void showAlarm(Node& mapArea, Alarm alarm);
void clearAlarm(Node& mapArea);

}  // namespace qelt
