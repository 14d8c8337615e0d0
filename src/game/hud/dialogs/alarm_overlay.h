// The glow round the map that warns of marches on their way to the city.
#pragma once

#include "framework/upward/hud_alerts.h"

namespace qelt {

class Node;

// In place of the one on show; none when the player has switched that kind off.
void showAlarm(Node& mapArea, Alarm alarm);
void clearAlarm(Node& mapArea);
// Decodes the glow's pictures ahead of a scene that will show it, where pictures are decoded ahead at all: the window
// lets go of them while another scene shows, and the glow's sheet would take the frame that shows it again
// milliseconds to decode and upload.
void prepareAlarm(Alarm alarm);

}  // namespace qelt
