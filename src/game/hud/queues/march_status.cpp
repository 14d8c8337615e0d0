/*
 * Turns a march row into a title, a picture and a clock, and a tap on it into a view of the march.
 * Title and picture depend on the type as well as the state, because the two rally kinds override
 * what the state would say. The clocks read `arrival` in two ways, as a moment ahead or as the
 * start of a stay. onTroop may run twice for one tap: in the city it registers itself for the
 * world map, and there it finds the row afresh by its id.
 */
#include "game/hud/queues/march_status.h"

#include "framework/cloud.h"
#include "framework/upward/scene_layer.h"
#include "game/city/open_plot.h"
#include "game/world/world_control.h"
#include "native/map_content.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/rules/progress.h"

namespace qelt {
namespace {

using enum MarchState;

// Two kinds that only the player's own list knows: troops that join a rally, and those sent back from one.
constexpr auto kJoiningRally = MarchType(12);
constexpr auto kLeavingRally = MarchType(13);
constexpr int kDeferredView = 101;

std::string_view stateTitle(MarchState state) {
    switch (state) {
        case Going: return "出发";
        case Returning: return "返回";
        case Gathering: return "采集";
        case Stationed: return "驻扎";
        case Reinforcing: return "增援";
        case Assembling: return "集结中";
        case JointAttack: return "联合攻击";
        case Exploring: return "探险";
    }
    // Reached when the row holds a number that is none of the states above.
    return "军队1";
}

std::string armyPictureName(ConstTableRow march) {
    switch (march.as<MarchState>("state")) {
        case Going: return "101";
        case Returning: return "102";
        // Whole division drops the last two digits: a `param1` of 1203 gives "troop_res_12".
        case Gathering: return fmt::format("troop_res_{}", march["param1"] / 100);
        case Exploring: return "Exploring";
        default: return "103";
    }
}

std::string pictureName(ConstTableRow march) {
    const auto type = march.as<MarchType>("type");
    const auto state = march.as<MarchState>("state");
    // The two rally kinds are settled before the switch, whose default would leave them without a
    // picture.
    if (type == kJoiningRally) return "241";
    if (type == kLeavingRally) return "102";
    switch (type) {
        case MarchType::ToCell:
        case MarchType::Attack:
        case MarchType::Reinforce: return armyPictureName(march);
        case MarchType::Scout: return state == Going ? "201" : "202";
        case MarchType::Rally: return state == Returning ? "242" : "241";
        case MarchType::Transport: return "441";
        default: return {};
    }
}

bool countsDown(MarchState state) {
    // In these states `arrival` is a moment to wait for. In the others the march is already in
    // place, apart from Reinforcing, which marchRowClock handles for itself.
    return state == Going || state == Returning || state == Gathering || state == Assembling || state == JointAttack;
}

// Exploring counts down to its end; troops that stay count up from their arrival.
Seconds timeOfStay(ConstTableRow march, Seconds now) {
    // At 940, an exploration with an `arrival` of 1000 shows 60 seconds left, and troops stationed
    // since 900 show 40 seconds of stay.
    return march.as<MarchState>("state") == Exploring ? march["arrival"] - now : now - march["arrival"];
}

}  // namespace

std::string marchTitle(ConstTableRow march) {
    const auto type = march.as<MarchType>("type");
    if (type == kJoiningRally) return langString("部队补充");
    return langString(stateTitle(type == kLeavingRally ? Returning : march.as<MarchState>("state")));
}

std::string marchPicture(ConstTableRow march) {
    const std::string name = pictureName(march);
    // An empty name stays empty, or the caller would get a path to a file without a name.
    return name.empty() ? name : fmt::format("images/icon/que/{}.png", name);
}

MarchClock marchRowClock(ConstTableRow march, Seconds now) {
    const auto state = march.as<MarchState>("state");
    // Reinforcing troops are let through to the countdown here, while the tab counts them among
    // those that stay.
    if (!countsDown(state) && state != Reinforcing) return {timeOfStay(march, now)};
    MarchClock clock;
    if (march["arrival"] > now) clock.time = march["arrival"] - now;
    // The row's bar shows what is left of the way, the tab's what is done. From 100 to 300, at
    // 150, the row gives 75 and the tab 25. States that are not on the road leave the percentage
    // absent.
    if (state == Going || state == Returning)
        clock.percent = 100 - percentElapsed(march["start"], march["arrival"], now);
    return clock;
}

MarchClock marchTabClock(ConstTableRow march, Seconds now) {
    // A stay has no end to measure against, so the tab shows its bar full.
    if (!countsDown(march.as<MarchState>("state"))) return {timeOfStay(march, now), 100};
    if (march["arrival"] <= now) return {};
    return {march["arrival"] - now, percentElapsed(march["start"], march["arrival"], now)};
}

void onTroop(Id troop) {
    const auto march = dd.myTroops.findRow("id", troop);
    if (troop <= 0 || !march) return;
    const auto state = march.as<MarchState>("state");
    const int target = march.as<int>("to");
    // Handled before the scene is looked at, since an assembling rally is shown in its building,
    // not on the map. Without that building the tap does nothing.
    if (state == Assembling) {
        const auto centre = dd.mybuilds.findRow("bid", building::JointOperations);
        if (centre) onShowBuildsList(centre.as<int>("pos"));
        return;
    }

    // These marches are on the road, so the view follows the troop itself and no fixed cell is
    // given for the trip to the map.
    const bool isFollowed = state == Going || state == Returning || state == Reinforcing;
    if (isCurrentScene(SceneKind::City)) {
        // The callback is registered before the scene change starts. It carries the id, not the
        // row, so a march that has ended by then is not found and nothing happens.
        regCallBack(SceneKind::World, kDeferredView, [troop] { onTroop(troop); });
        return yunClose(SceneKind::World, {.cell = isFollowed ? std::nullopt : std::optional(target)});
    }
    if (!dd.worldLayer) return;
    if (isFollowed || state == Exploring) return worldControl().showGid(troop, true);
    // The two calls count cells differently: for cell 501 the centring gets 500 and showGid 501.
    dd.worldLayer->setSceneCenterByGid(target - 1LL, true);
    worldControl().showGid(target);
}

}  // namespace qelt
