// What the city asks of the server, and how it brings its view in line with the answers.
#pragma once

#include "state/enums.h"

namespace qelt {

class CityLayer;

// The callbacks last until the player leaves the city.
void registrUIEvent(CityLayer& layer);

void getUnionHelpData();
void finishForFree(QueueType type);
void collectBatch(QueueType type, int pos);
// Opens the HUD's queue panel on its construction tab.
void showConstructionQueue();

}  // namespace qelt
