// The scene's layer while the world is shown. It holds the map, and follows the cell at the view's centre with the
// coordinates, the signpost home and the subscription. Each visit has a new one.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "framework/upward/scene_layer.h"
#include "game/world/world_data.h"

namespace qelt {

class KeptUpload;
class vellamorScrollView;
class Widget;
class WorldMapLayer;

class WorldUILayer : public Node, public WorldScene, public WorldDataHost {
public:
    WorldMapLayer& map() const { return *_curMapLayer; }

    // False for the first second of a visit.
    bool isTracking() const { return _lastID != 0; }
    int getSceneCenterGid() const;  // the cell at the view's centre; 0 off the map
    void setSceneCenterByGid(Long cellIndex, bool requestArea = false) override;
    // Brings a cell to the centre in a short move.
    void glideTo(int cid);
    Vec2 getMapPointByGID(Long cellIndex) const;  // in the scroll container's space
    // Where the cell's centre is seen, with the 3D look too.
    Vec2 screenPointOf(int cid) const;
    void setFlowTroop(Id march);
    Id followedMarch() const { return _flowid; }  // 0 while the camera follows none
    void stopFollowing() { _flowid = 0; }
    // The next of the strongholds that the player's alliance holds, in turn, for the HUD's button; none while it holds
    // none.
    std::optional<int> nextHeldStronghold();
    // Where the map's name plates, site badges and notices are drawn, with the 3D look too: once the view has come to
    // rest with `cell` in its middle, or as they are now without one.
    std::vector<Rect> markAreas(std::optional<int> cell) const;
    // The same for the pictures of what stands on the map (cities, camps, fields, zombies), less their clear edges,
    // but that of `cell`.
    std::vector<Rect> holdingAreas(std::optional<int> cell) const;

    Node& node() override { return *this; }
    void setZoomScale(Vec2 centre, float seconds, float scale) override;
    void joinWorldComplete() override;
    void showGid(int cid) override;
    void placeGidAt(Long cellIndex, Vec2 screenPoint) override;
    bool closeMenuOnBack() override;

    MapContent& mapContent() override;
    Node& mapNode() override;
    Vec2 cellCentre(int cid) const override;
    WorldPanels* panels() override;
    std::vector<StrongholdEntry>& heldStrongholds() override { return _info; }
    void centreOnHome() override;
    void refreshCentre() override { _lastID = 0; }

protected:
    void handleEvent(NodeEvent event) override;

private:
    friend void runWorldScene(std::optional<int> cell);

    Vec2 glideAhead(std::optional<int> cell) const;
    void initUI(std::optional<int> cell);
    void initMapLayer();
    void initSignpost();
    void onEnter();
    void getMyStronghold();
    void onStart();
    void onExit();
    void initStronghold();
    void releaseStronghold();

    void update();
    void trackCentre(int cid);
    void showUserCitySignpost(int cid);
    void followMarch();
    void bringToCentre(Vec2 mapPoint);

    Id _flowid = 0;  // the march that the camera follows
    // The strongholds that the player's alliance holds, and the one that the HUD's button shows next, from 1.
    std::vector<StrongholdEntry> _info;
    std::size_t _index = 1;
    Handle<vellamorScrollView> _scroll;
    Handle<WorldMapLayer> _curMapLayer;
    Handle<Widget> _signpost;
    int _targetCid = 0;  // where the visit began
    int _lastID = 0;     // the centre cell as last shown
    int _areaId = 0;     // and its area, when the subscription was last asked for
    Scope _listeners;
    // The zombies' pictures stay uploaded while the map is shown: one that came into view after idling would be
    // decoded again in the frame that shows it.
    std::vector<std::shared_ptr<KeptUpload>> _keptZombies;
};

// Opens on the cell, or on the player's city.
void runWorldScene(std::optional<int> cell = std::nullopt);

// Null outside the world.
WorldUILayer* findWorld();

// Reads the world's sheets while the city shows, and decodes their pictures in the background, so that the first
// visit needn't wait for them; on a later visit, those that the window has let go meanwhile. Only where memory is not
// tight, and once the world is open to the player.
void prepareWorldPictures();

// Whether the signpost's arrow, turned by `angle` degrees, is flipped so that it is not drawn upside down.
bool isSignpostFlipped(float angle);

}  // namespace qelt
