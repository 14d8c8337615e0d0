// Paints the land and the water of the world map. The meshes of the cells in view are made once and kept.
#pragma once

#include <unordered_map>

#include "engine/gfx/draw_list.h"
#include "native/map/map_plan.h"

namespace qelt {

class MapGround {
public:
    explicit MapGround(const MapPlan& plan);

    // The picture that is repeated around the map.
    void setBackground(Frame picture, Size tile);
    void draw(DrawList& list, const Rect& area);

private:
    struct Patch {
        std::vector<Quad> land, water;
    };

    const Patch& patchOf(CellXY at);
    void drawBackground(DrawList& list, const Rect& area) const;

    const MapPlan& _plan;
    Frame _grain;
    Frame _background;
    Size _backgroundTile;
    std::unordered_map<int, Patch> _patches;
    std::vector<const Patch*> _inView;
};

}  // namespace qelt
