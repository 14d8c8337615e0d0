// The map widget as the game uses it: made for the world that the player is in, and answering taps.
#pragma once

#include "native/vellamor_tiled_map.h"

namespace qelt {

class WorldUILayer;

class WorldMapLayer : public vellamorTiledMap {
public:
    explicit WorldMapLayer(WorldUILayer& scene);

    // The centre of a tile in the scroll container's space.
    Vec2 getMapPointByMapGid(CellXY tile) const;
    // The cell under a point of the view; 0 off the map.
    int getMapGidByMapScenePos(Vec2 viewPoint) const;

    // The marker under the finger, at a point of the map's own space.
    void addClick(Vec2 point);
    void removeClick();

    // Opens the panel that suits the cell.
    void showMapItem(int cid, Vec2 viewPoint, bool showImage);

protected:
    Claim touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch&) override { removeClick(); }

private:
    void tapAt(Vec2 viewPoint, int cid);

    WorldUILayer& _scene;
    Handle<Node> _clicksp;
};

Ref<WorldMapLayer> createWorldMapLayer(WorldUILayer& scene);

// As the holiday dresses the map.
MapSeason worldSeason();
// Where in the world's view a point of the screen falls, through the 3D look when that is on.
Vec2 toWorldView(Vec2 screenPoint);

}  // namespace qelt
