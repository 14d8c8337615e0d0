/*
 * Turns touches on the map into menus and camera moves. A touch goes from screen to view space and
 * then to a cell; if it ends without straying, marches are tried first, then the cell's record,
 * and for a cell without one the state of the sites. The menus belong to `worldControl()`, whose
 * `_worldData` must be set before a tap can ask about a site.
 */
#include "game/world/world_map_layer.h"

#include "engine/gfx/sprite.h"
#include "framework/popups.h"
#include "framework/screens/war.h"
#include "framework/upward/hud_bars.h"
#include "framework/world_grid.h"
#include "game/world/world_control.h"
#include "game/world/world_ui_layer.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/terrain.h"

namespace qelt {
namespace {

constexpr float kTapSlack = 10;
constexpr int kClickTag = 99;  // and its z-order
constexpr std::uint8_t kClickOpacity = 100;

// The room flag is copied into `terrainAt`, so the plan keeps to the world it was made for.
MapPlan currentPlan() {
    return {.width = qz.world_maplayerSize.width,
            .terrainAt = [inRoom = dd.KSRoom > 0](CellXY at) { return terrainAt(at, inRoom); },
            .season = worldSeason(),
            .fortName = langString("联盟堡垒")};
}

bool hasStrayed(const Touch& touch) {
    // Both points are converted before they are compared, so the slack is measured in converted
    // units. Each axis is judged alone: a travel of (9, 9) is still a tap, (11, 0) is not.
    const Vec2 travel = changeTouchPos(touch.point) - changeTouchPos(touch.start);
    return std::abs(travel.x) > kTapSlack || std::abs(travel.y) > kTapSlack;
}

// False when the cell is no site that has a menu just now.
bool showSite(WorldControl& control, int cid) {
    const WorldData& data = *control._worldData;
    // The first kind of site with a menu wins. A stronghold that the player's alliance holds opens
    // a popup instead of a menu.
    if (const SiteMenu menu = data.checkStronghold(cid); menu == SiteMenu::OursHeld) {
        pop.onShowPopDialog(screen::StrongholdInfoEx, data.getStrongholdId(cid));
    } else if (menu != SiteMenu::None) {
        control.showStronghold(cid, menu);
    } else if (const SiteMenu core = data.checkStronghold2(cid); core != SiteMenu::None) {
        control.showStronghold2(cid, core);
    } else if (const TowerMenu tower = data.checkTower(cid); tower != TowerMenu::None) {
        control.showTower(cid, tower);
    } else if (data.checkStrongSpace(cid)) {
        control.showStrongSpace(cid);
    } else {
        return false;
    }
    return true;
}

}  // namespace

MapSeason worldSeason() {
    const auto season = MapSeason(dd.HolidayAppearance);
    // Any other value of `HolidayAppearance` falls back to summer.
    return season == MapSeason::Autumn || season == MapSeason::Winter ? season : MapSeason::Summer;
}

Vec2 toWorldView(Vec2 screenPoint) {
    return changeTouchPos(screenPoint) - Vec2{0, HudBars::kBottomBarHeight};
}

Ref<WorldMapLayer> createWorldMapLayer(WorldUILayer& scene) {
    return makeNode<WorldMapLayer>(scene);
}

WorldMapLayer::WorldMapLayer(WorldUILayer& scene) : vellamorTiledMap(currentPlan()), _scene(scene) {
    setName("WorldMapLayer");
    setAnchor(kAnchorCentre);
    // With the anchor in the middle, this puts the lower left corner at the parent's origin.
    setPosition(size().centre());
    addMapBackGroud("frame.jpg", {512, 512});
}

Vec2 WorldMapLayer::getMapPointByMapGid(CellXY tile) const {
    // Half a tile at the current zoom: at scale 0.8 it adds 0.4 of the tile's width and height.
    return getMapPos(tile) + Vec2{MapPlan::kTileWidth, MapPlan::kTileHeight} * (scale() / 2);
}

int WorldMapLayer::getMapGidByMapScenePos(Vec2 viewPoint) const {
    return cellId(inTilePos(viewPoint), qz.world_maplayerSize.width);
}

void WorldMapLayer::addClick(Vec2 point) {
    if (!_clicksp) {
        const auto marker = makeNode<Sprite>("world/wclick.png");
        marker->setOpacity(kClickOpacity);
        // The marker is the map's sibling, not its child, so it doesn't take on the map's zoom;
        // scale and position are set by hand below.
        parent()->addChild(marker, kClickTag, kClickTag);
        _clicksp = marker;
    }
    _clicksp->stopAllActions();
    _clicksp->setScale(scale());
    _clicksp->setPosition(point * scale());
}

void WorldMapLayer::removeClick() {
    // The handle is emptied before the shrinking starts, so a new touch makes its own marker and
    // leaves this one to remove itself.
    Node* marker = std::exchange(_clicksp, {}).get();
    if (!marker) return;
    marker->stopAllActions();
    marker->run(act::sequence(act::scaleTo(0.05F, marker->scale() - 0.05F), act::scaleTo(0.125F, marker->scale()),
                              act::removeSelf()));
}

Claim WorldMapLayer::touchBegan(const Touch& touch) {
    const int cid = getMapGidByMapScenePos(toWorldView(touch.point));
    // 0 means off the map, and such a touch is left to others.
    if (cid == 0) return Claim::Decline;
    addClick(cellCentre(cid));
    return Claim::Take;
}

void WorldMapLayer::touchMoved(const Touch& touch) {
    if (hasStrayed(touch)) _scene.stopFollowing();
}

void WorldMapLayer::touchEnded(const Touch& touch) {
    removeClick();
    const Vec2 viewPoint = toWorldView(touch.point);
    if (const int cid = getMapGidByMapScenePos(viewPoint); cid != 0 && !hasStrayed(touch)) tapAt(viewPoint, cid);
}

void WorldMapLayer::tapAt(Vec2 viewPoint, int cid) {
    // Marches come before the cell beneath them. The point is brought into the map's own space: a
    // view x of 300 with the container at -500 and scale 0.8 gives 800 / 0.8 = 1000. A tap on a
    // march doesn't glide the view.
    if (const auto march = isTouchTroops((viewPoint - parent()->position()) / scale())) {
        return worldControl().onShowTroop(*march);
    }
    showMapItem(cid, viewPoint, false);
    _scene.glideTo(siteAnchor(cid, dd.KSRoom > 0));
}

void WorldMapLayer::showMapItem(int cid, Vec2 viewPoint, bool showImage) {
    WorldControl& control = worldControl();
    const std::optional<CellRecord> cell = getMapData(cid);
    if (!cell) {
        // Plain land has no record either, so a blank one with just the cell id opens the panel.
        if (!showSite(control, cid)) control.showPannel({.cid = cid}, viewPoint, showImage);
    } else if (cell->type < CellType::Npc || cell->type > CellType::LastNpc) {
        control.showPannel(*cell, viewPoint, showImage);
    } else if (cell->uid == kUndergroundCastleNpc) {
        control.showNpcPannelEx(*cell);
    } else {
        control.showNpcPannel(*cell);
    }
}

}  // namespace qelt
