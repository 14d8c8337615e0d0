// The controller of the world map's menus. It outlasts the visits to the map; `dd` owns it.
#pragma once

#include <memory>

#include "engine/base/handle.h"
#include "game/world/world_data.h"
#include "game/world/world_panels.h"

namespace qelt {

class WorldUILayer;

class WorldControl final : public WorldPanels {
public:
    Handle<WorldUILayer> _worldUILayer;
    std::unique_ptr<WorldData> _worldData;  // while the world is shown
    bool _init = false;

    // At every entry into the world, before its layer joins the scene.
    void init();

    void showGid(int cid);
    void showPannel(const CellRecord& cell, Vec2 viewPoint, bool showImage);
    void showPannel(const CellRecord& cell) override { showPannel(cell, {}, false); }
    void showNpcPannel(const CellRecord& cell) override;
    void showNpcPannelEx(const CellRecord& cell) override;
    void showStronghold(int cid, SiteMenu menu);
    void showStronghold2(int cid, SiteMenu menu);
    void showTower(int cid, TowerMenu menu);
    void showStrongSpace(int cid);
    void onShowTroop(const MapMarch& march);

    void updatePannel(const ResourceDetail&) override {}
    void updateCityPannel(const CityDetail&) override {}
    void updateCampPannel(const CellDetail&) override {}
    void closePannel() override {}
    void closeAll() override {}
    void stopFieldCountdown(int) override {}
    std::optional<Id> shownMarch() const override { return std::nullopt; }
};

// Made on first use.
WorldControl& worldControl();

}  // namespace qelt
