#include "game/city/city_walkers.h"

#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "game/city/facing.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

enum class Condition { Always = 0, Building = 1, Research = 2 };

constexpr float kFrameSeconds = 1.0F / 24;
constexpr Long kTimeUnit = 30;

bool isDue(ConstTableRow figure) {
    const auto within = [&](Long level) { return level >= figure["minlevel"] && level <= figure["maxlevel"]; };
    switch (figure.as<Condition>("type")) {
        case Condition::Always: return true;
        case Condition::Building: return within(getBuildLevel(figure["id"]));
        case Condition::Research: return within(getTecLevel(figure["id"]));
    }
    return false;
}

std::optional<Vec2> waypoint(Long id) {
    const NetTable found = qz.dbmanager.sql_fetch_rows("select x, y from cfg_city_effects_pos where id = ?", {id});
    if (found.rowCount() != 1) return std::nullopt;
    return Vec2{float(found["x"]), float(found["y"])};
}

// With no leg to take, it stands.
void chooseLeg(TableRow figure) {
    const NetTable legs = qz.dbmanager.sql_fetch_rows("select * from cfg_city_effects where pos = ?", {figure["pos"]});
    const ConstTableRow leg = legs.empty() ? ConstTableRow() : legs.row(gameRandom().between(1, legs.rowCount()));
    figure.set("targetpos", leg["endp"]).set("face", leg["face"]).set("time", leg["time"] / kTimeUnit);
}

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
}

void CityWalkers::onInitEffects() {
    if (dd.myCityEffects) {
        for (const auto figure : dd.myCityEffects) figure.set("playing", 0);
        return;
    }
    const TableColumns configured{"eid", "frames", "type", "id", "minlevel", "maxlevel", "pos"};
    dd.myCityEffects = NetTable::plain(configured, {"targetpos", "face", "time", "playing"});
    for (const NetTable rows = qz.dbmanager.sql_fetch_rows("select * from cfg_city_effects_id");
         const auto row : rows) {
        const TableRow figure = dd.myCityEffects.append();
        for (const TableColumn& column : configured) figure.set(column.name, row[column.name]);
    }
}

void CityWalkers::checkCityEffects() {
    for (const auto figure : dd.myCityEffects) {
        if (figure["playing"] == 0 && isDue(figure)) return dealCityEffect(figure);
    }
}

void CityWalkers::dealCityEffect(TableRow figure) {
    figure.set("playing", 1);
    const auto at = waypoint(figure["pos"]);
    if (!at) return;
    chooseLeg(figure);
    auto& sprite = add<Sprite>(framesOf(figure).at(0));
    sprite.setName("walker");
    sprite.setTag(figure.number());
    sprite.setFlippedX(facing::isMirrored(figure.as<int>("face")));
    sprite.setPosition(*at);
    sprite.setOpacity(0);
    sprite.run(act::sequence(act::fadeIn(1), act::call(walk)));
}

void CityWalkers::walk(Node& sprite) {
    const TableRow figure = dd.myCityEffects.row(int(sprite.tag()));
    sprite.stopAllActions();
    sprite.setFlippedX(facing::isMirrored(figure.as<int>("face")));
    sprite.run(act::forever(act::animate(framesOf(figure), kFrameSeconds)));
    const auto target = figure["face"] == facing::kStanding ? std::nullopt : waypoint(figure["targetpos"]);
    if (!target) return;
    const auto arrive = [figure](Node& self) {
        chooseLeg(figure.set("pos", figure["targetpos"]));
        walk(self);
    };
    sprite.run(act::sequence(act::moveTo(2 * float(figure["time"]), *target), act::call(arrive)));
}

}  // namespace qelt
