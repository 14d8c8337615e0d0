#include "game/world/site_markers.h"

#include <algorithm>
#include <limits>

#include "engine/ui/widget.h"
#include "framework/layouts.h"
#include "framework/upward/hud_bars.h"
#include "game/kit/countdown.h"
#include "game/kit/keep_in_view.h"
#include "game/world/world_data.h"
#include "state/lang.h"
#include "state/player.h"

namespace qelt {
namespace {

constexpr int kMarkerZ = 100'000'000;  // plus the cell id, so that nearer markers cover farther ones

// Above the middle of the cell.
constexpr float kCaptiveHeight = 100;
constexpr float kRepairHeight = -60;
constexpr float kCoreStateHeight = 150;
constexpr float kStrongholdStateHeight = 220;
// The holder's name stands under the site's front cell, 220 below the top cell of a square of 2 by 2; a bigger square's
// citadel comes a cell's height further forward for each cell more, and its name with it, off the citadel's walls.
constexpr float kHolderHeight = -220, kCellHeight = 140;

// Past every layer of the map, nearer cells over farther ones. A cell id out of every map (a spoilt message) is held
// at the ends of the range rather than wrapping round into the map's own layers.
int markerZ(int cid) {
    return int(std::clamp<long long>(kMarkerZ + (long long)cid, kMarkerZ, std::numeric_limits<int>::max()));
}

}  // namespace

Widget& SiteMarkers::obtain(Kind kind, int cid, std::string_view layout, float above) {
    Handle<Widget>& shown = _shown[{kind, cid}];
    if (shown) return *shown;
    const Ref<Widget> marker = loadUi(layout);
    if (!marker) throw Error("no marker {}", layout);
    const Vec2 home = _host.cellCentre(cid) + Vec2{0, above};
    marker->setPosition(home);
    _host.mapNode().addChild(marker, markerZ(cid));
    // The update is the marker's own, so it lasts exactly as long as the marker.
    marker->scheduleUpdate([&note = *marker, home](float) { keepInView(note, home, hudBars().openMapArea()); });
    shown = marker;
    return *marker;
}

void SiteMarkers::remove(Kind kind, int cid) {
    const auto marker = _shown.extract({kind, cid});
    if (marker && marker.mapped()) marker.mapped()->removeFromParent();
}

void SiteMarkers::clear() {
    for (const auto& [key, marker] : std::exchange(_shown, {})) {
        if (marker) marker->removeFromParent();
    }
}

void SiteMarkers::showCaptive(int cid, bool held) {
    if (!held) return remove(Kind::Captive, cid);
    obtain(Kind::Captive, cid, "world/captive_marker", kCaptiveHeight);
}

void SiteMarkers::showTower(int cid, const TowerRecord& tower) {
    MapContent& map = _host.mapContent();
    map.addEffect(cid, map_effect::None);
    if (tower.state == TowerState::Standing) map.addEffect(cid, map_effect::TowerStanding);
    if (tower.state == TowerState::Fallen) map.addEffect(cid, map_effect::TowerFallen);
    if (tower.state != TowerState::UnderRepair) return remove(Kind::Repair, cid);
    obtain(Kind::Repair, cid, "world/repair_marker", kRepairHeight).child<Countdown>("time").countTo(tower.time);
}

void SiteMarkers::showStronghold(int cid, const StrongholdRecord& site, int cells) {
    if (site.state == SiteState::NotOpen || site.state == SiteState::SignUp) return hideStronghold(cid);
    const bool contested = site.state == SiteState::Contest;
    // A state that we don't know keeps the markers that are there, and makes none.
    if (!contested && site.state != SiteState::Protected && !_shown.contains({Kind::State, cid})) return;

    const bool isCore = findSite(districtCores(), cid);
    Widget& state = obtain(Kind::State, cid, "world/site_marker", isCore ? kCoreStateHeight : kStrongholdStateHeight);
    state.setPicture(contested ? "images/world/trongholdstate2.png" : "images/world/trongholdstate3.png");
    state.setText("state", contested ? langString("争夺状态") : langString("保护状态"));
    auto& time = state.child<Countdown>("time");
    time.countTo(site.endTime, [&time, isCore] {
        if (isCore) time.setText("-- / --");
    });

    const float holderHeight = kHolderHeight - float(std::max(0, cells - 2)) * kCellHeight;
    Widget& holder = obtain(Kind::Holder, cid, "world/holder_marker", holderHeight);
    holder.setText("name", site.unionname.size() > 1 ? site.unionname : langString("无人占领"));
}

void SiteMarkers::hideStronghold(int cid) {
    remove(Kind::State, cid);
    remove(Kind::Holder, cid);
}

}  // namespace qelt
