// Carries the server's messages to the world map for the length of one visit, and knows the state of its sites.
#pragma once

#include <memory>

#include "engine/base/geometry.h"
#include "engine/base/subscription.h"
#include "native/map_content.h"
#include "state/rules/world_sites.h"
#include "state/site_records.h"

namespace qelt {

class Node;
class SiteMarkers;
class WorldPanels;
struct AreaContent;
struct CellUpdate;
struct MapQueryResult;
struct MarchUpdate;
struct NpcUpdate;
struct StrongholdUpdate;
struct TowerUpdate;

// The world scene, as its data sees it. It must last until `removeListener`.
class WorldDataHost {
public:
    virtual MapContent& mapContent() = 0;
    virtual Node& mapNode() = 0;                 // the same widget: markers are its children
    virtual Vec2 cellCentre(int cid) const = 0;  // in the widget's own space
    virtual WorldPanels* panels() = 0;           // may be null

    virtual std::vector<StrongholdEntry>& heldStrongholds() = 0;  // its `_info`
    virtual void centreOnHome() = 0;                              // and subscribes there
    virtual void refreshCentre() = 0;  // the next frame redraws the coordinates and the signpost

protected:
    ~WorldDataHost() = default;
};

// Which menu a tap on a site opens.
enum class SiteMenu { None = 0, OursContested = 1, Contested = 2, OursHeld = 3 };
enum class TowerMenu { None = 0, Foreign = 1, Ours = 2, OursDown = 3 };

class WorldData {
public:
    explicit WorldData(WorldDataHost& host);
    ~WorldData();

    void addListener();
    void removeListener();  // and the markers

    void requestMapQuery(int cid);  // 0 drops the subscription
    Seconds _lastUpdate = 0;        // when it lapses

    const Sites Stronghold;  // of the world that this visit is to
    const Sites Stronghold2 = districtCores();

    // The live records are `dd.sites`.
    int getStrongholdId(int cid) const;  // 0 for none
    SiteMenu checkStronghold(int cid) const;
    SiteMenu checkStronghold2(int cid) const;
    TowerMenu checkTower(int cid) const;
    bool checkStrongSpace(int cid) const;

private:
    void listenToMap();
    void responMapQuery(const MapQueryResult& result);
    void responMapNotification(const AreaContent& area);
    void showTroopsByData(int area, std::vector<MapMarch> marches);
    void changeCell(const CellUpdate& update);
    void mapCityNotificationAction(const CellUpdate& update);
    void mapArmyNotificationAction(const MarchUpdate& update);
    void mapNpcNotificationAction(const NpcUpdate& update);
    void SNMapStrongholdTower(const TowerUpdate& update);
    void mapStronghold(const StrongholdUpdate& update);
    MapContent& map() { return _host.mapContent(); }

    WorldDataHost& _host;
    std::unique_ptr<SiteMarkers> _markers;
    Scope _listeners;
};

// Already listening.
std::unique_ptr<WorldData> createMapData(WorldDataHost& host);

}  // namespace qelt
