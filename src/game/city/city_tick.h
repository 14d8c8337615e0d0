// What the city does once a second.
#pragma once

namespace qelt {

class CityLayer;

void dealScript(CityLayer& layer);

// Steps of it.
void chargeFoodUpkeep();
void checkContinuityLogn();

}  // namespace qelt
