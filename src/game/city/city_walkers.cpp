/*
 * Brings the townsfolk onto the map and keeps them walking. checkCityEffects starts at most one
 * waiting figure at each call, and dealCityEffect gives it a first leg and a sprite. From then on
 * walk and chooseLeg take turns at each waypoint reached. The state of a figure is its row in
 * dd.myCityEffects, which the sprite finds through its tag.
 */
#include "game/city/city_walkers.h"

#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "game/city/facing.h"
#include "state/config/city_queries.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

enum class Condition { Always = 0, Building = 1, Research = 2 };

constexpr float kFrameSeconds = 1.0F / 24;
constexpr Long kTimeUnit = 30;

// Both ends of the level range count as within it. A figure of an unknown type never appears.
bool isDue(ConstTableRow figure) {
    const auto within = [&](Long level) { return level >= figure["minlevel"] && level <= figure["maxlevel"]; };
    switch (figure.as<Condition>("type")) {
        case Condition::Always: return true;
        case Condition::Building: return within(getBuildLevel(figure["id"]));
        case Condition::Research: return within(getTecLevel(figure["id"]));
    }
    return false;
}

// Pictures are numbered from 10000. A figure needs at least one, because dealCityEffect takes the
// first.
std::vector<Frame> framesOf(ConstTableRow figure) {
    std::vector<Frame> frames;
    for (Long n = 0; n < figure["frames"]; ++n) {
        frames.push_back(pictures().get(
            fmt::format("{}{}/{}.png", figure["eid"], facing::drawnAs(figure.as<int>("face")), 10000 + n)));
    }
    return frames;
}

}  // namespace

CityWalkers::CityWalkers() {
    setName("walkers");
    onInitEffects();
    for (const CityWaypointRow& point : cityWaypoints(qz.dbmanager))
        _waypoints.try_emplace(point.id, float(point.x), float(point.y));
    for (const CityLegRow& leg : cityLegs(qz.dbmanager)) _legs[leg.pos].push_back({leg.endp, leg.face, leg.time});
}

std::optional<Vec2> CityWalkers::waypoint(Long id) const {
    const auto found = _waypoints.find(id);
    return found == _waypoints.end() ? std::nullopt : std::optional(found->second);
}

// With no leg to take, it stands.
void CityWalkers::chooseLeg(TableRow figure) const {
    const auto found = _legs.find(figure["pos"]);
    if (found == _legs.end() || found->second.empty()) {
        figure.set("targetpos", 0).set("face", 0).set("time", 0);
        return;
    }
    const std::vector<Leg>& legs = found->second;
    // Drawn from 1 to the number of legs, then moved down to an index.
    const Leg& leg = legs[std::size_t(gameRandom().between(1, Long(legs.size())) - 1)];
    // Whole division: a configured 100 becomes 3, which walk doubles to 6 seconds.
    figure.set("targetpos", leg.end).set("face", leg.face).set("time", leg.time / kTimeUnit);
}

void CityWalkers::onInitEffects() {
    if (dd.myCityEffects) {
        // The table outlives this node but the sprites do not, so the figures wait to be started
        // again, from where they last stood.
        for (const auto figure : dd.myCityEffects) figure.set("playing", 0);
        return;
    }
    dd.myCityEffects = NetTable::plain({"eid", "frames", "type", "id", "minlevel", "maxlevel", "pos"},
                                       {"targetpos", "face", "time", "playing"});
    for (const CityFigureRow& row : cityFigures(qz.dbmanager)) {
        dd.myCityEffects.append()
            .set("eid", row.eid)
            .set("frames", row.frames)
            .set("type", row.type)
            .set("id", row.id)
            .set("minlevel", row.minlevel)
            .set("maxlevel", row.maxlevel)
            .set("pos", row.pos);
    }
}

void CityWalkers::checkCityEffects() {
    for (const auto figure : dd.myCityEffects) {
        // Because of the return, figures turn up one by one. The condition is not tested again
        // once a figure is out.
        if (figure["playing"] == 0 && isDue(figure)) return dealCityEffect(figure);
    }
}

void CityWalkers::dealCityEffect(TableRow figure) {
    // Marked before the waypoint is looked up; otherwise a figure with an unknown one would be
    // picked every time and hold up those after it.
    figure.set("playing", 1);
    const auto at = waypoint(figure["pos"]);
    if (!at) return;
    // The leg has to be chosen before the pictures, which depend on its facing.
    chooseLeg(figure);
    auto& sprite = add<Sprite>(framesOf(figure).at(0));
    sprite.setName("walker");
    sprite.setTag(figure.number());
    sprite.setFlippedX(facing::isMirrored(figure.as<int>("face")));
    sprite.setPosition(*at);
    sprite.setOpacity(0);
    sprite.run(act::sequence(act::fadeIn(1), act::call([this](Node& self) { walk(self); })));
}

void CityWalkers::walk(Node& sprite) const {
    const TableRow figure = dd.myCityEffects.row(int(sprite.tag()));
    // Ends the endless animation of the previous leg.
    sprite.stopAllActions();
    sprite.setFlippedX(facing::isMirrored(figure.as<int>("face")));
    sprite.run(act::forever(act::animate(framesOf(figure), kFrameSeconds)));
    const auto target = figure["face"] == facing::kStanding ? std::nullopt : waypoint(figure["targetpos"]);
    // A figure that stands, or whose target is unknown, stays here with its animation running and
    // takes no further leg.
    if (!target) return;
    const auto arrive = [this, figure](Node& self) {
        // The place is recorded on arrival only, so a figure cut off on its way starts from the
        // last waypoint it reached. It must be set first, since chooseLeg looks for legs from
        // there.
        chooseLeg(figure.set("pos", figure["targetpos"]));
        walk(self);
    };
    sprite.run(act::sequence(act::moveTo(2 * float(figure["time"]), *target), act::call(arrive)));
}

}  // namespace qelt
