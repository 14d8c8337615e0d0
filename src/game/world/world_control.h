// The controller of the world map's menus: it keeps the selection, and opens the menu for a cell, a site or a march.
// It outlasts the visits to the map; `dd` owns it.
#pragma once

#include <memory>

#include "engine/base/handle.h"
#include "game/world/menus/selection.h"
#include "game/world/world_data.h"
#include "game/world/world_panels.h"

namespace qelt {

class WorldUILayer;
struct MenuContent;

class WorldControl final : public WorldPanels {
public:
    Handle<WorldUILayer> _worldUILayer;
    std::unique_ptr<WorldData> _worldData;  // while the world is shown
    Selection _cache;
    Subscription _application;  // to the alliance of a cell's owner, until it is answered

    // At every entry into the world, before its layer joins the scene.
    void init();

    // Selects a cell, or one of the player's marches, without a tap. It replaces a menu that is open.
    void showGid(Id id, bool istroop = false);

    // While the menu is open, these only close it.
    void showPannel(const CellRecord& cell, Vec2 viewPoint, bool showImage);
    void showPannel(const CellRecord& cell) override { showPannel(cell, {}, false); }
    void showNpcPannelEx(const CellRecord& cell) override;
    void showStronghold(int cid, SiteMenu menu);
    void showStronghold2(int cid, SiteMenu menu);
    void showTower(int cid, TowerMenu menu);
    void showStrongSpace(int cid);
    void onShowTroop(const MapMarch& march);
    void onShowTroopEx(const MapMarch& march);  // one that explores the underground castle

    void showNpcPannel(const CellRecord& cell) override;  // a popup, and no selection
    void onShowDetail(Id subject);

    void updatePannel(const ResourceDetail& detail) override;
    void updateCityPannel(const CityDetail& detail) override;
    void updateCampPannel(const CellDetail& detail) override;

    void closePannel() override;  // the menu
    void hideDetails();           // the detail views, at once
    void closeAll() override;
    bool closeAllOnBack();  // false when neither the menu nor a detail view shows
    void stopFieldCountdown(int cid) override;
    std::optional<Id> shownMarch() const override;

private:
    bool closeOpenMenu();  // false when there is none
    bool isCellSelected(int cid) const { return _cache.troopid == 0 && _cache.cid == cid; }
    int terrainOf(int cid) const;
    void refreshOwnerDetail();

    void showOwnMarch(Id march);
    bool selectMarch(const MapMarch& march);
    void openSiteMenu(Selection site, MenuContent content);
};

// Made on first use.
WorldControl& worldControl();

}  // namespace qelt
