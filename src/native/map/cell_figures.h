// What is shown on one cell of the world map: its scenery, its occupant with a name plate, and its effects.
#pragma once

#include <string>

#include "engine/base/handle.h"
#include "native/map/map_plan.h"

namespace qelt {

class MapStore;
class Node;

inline constexpr float kNpcFallSeconds = 2;

// A city's frame, from its level * 100 + its skin.
std::string cityPicture(int baseInfo);
// An alliance fort's frame, on the map and in its selection alike.
inline constexpr const char* kFortPicture = "world/fort.png";
// The skeleton of a zombie, by its `mapimage`.
std::string npcSkeleton(int mapImage);
// The frame that stands for the cell's terrain.
std::string terrainPicture(const MapPlan& plan, CellXY at);

// Both stand at the cell's centre; either is null when there is nothing to show.
struct CellFigures {
    Ref<Node> body;
    Ref<Node> plate;
};
CellFigures makeCellFigures(const MapPlan& plan, const MapStore& store, int cid);

}  // namespace qelt
