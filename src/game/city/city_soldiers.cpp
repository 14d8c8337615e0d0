/*
 * Shows the player's army on the city map as a limited number of figures. The constructor reads
 * slots, thresholds and routes from the config. updateCityArmys works out which figures should
 * stand, compares their tags with the last set and fades only the difference. playArmysEffect
 * starts a march, beginPlayArmys takes it along its route leg by leg, and its arrival calls
 * updateCityArmys again. While _flowEye is set, the camera goes along, until the next update
 * clears it.
 */
#include "game/city/city_soldiers.h"

#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "framework/camera.h"
#include "framework/sounds.h"
#include "game/city/city_layer.h"
#include "game/city/facing.h"
#include "game/guide/lessons.h"
#include "state/config/city_queries.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/split.h"

namespace qelt {
namespace {

constexpr float kFadeSeconds = 0.5F;
constexpr int kVehicles = 3;
constexpr Long kRouteEnd = 999;
constexpr Long kOutsideTheGate = 19;
constexpr Long kWinter = 2;

// The numeric values go into the picture names, so their order matters.
enum class Pose { Standing, Walking, WalkingAway };

// A figure's place in its block, y downward, and its rank in the drawing order.
struct Place {
    Vec2 offset;
    int rank;
};
// Figures fill a block in this order, from the centre outwards. The ranks run from the back to the
// front: the place at y -18 is drawn first, the one at y 18 last.
constexpr Place kPlaces[]{{{0, 0}, 5},   {{-23, 9}, 8}, {{23, -9}, 2}, {{-23, -9}, 4}, {{-46, 0}, 7},
                          {{0, -18}, 1}, {{23, 9}, 6},  {{0, 18}, 9},  {{46, 0}, 3}};
constexpr Vec2 kVehiclePlaces[]{{17.25F, -6.75F}, {-17.25F, 6.75F}};

// All three count from 0.
Tag getZ(int group, int block, int figure) {
    // Serves as both tag and drawing order, and is different for each figure. Group 0, block 0,
    // figure 0 gives (0 + 1 + 3) * 1000 + 5 = 4005; group 2, block 4, figure 1 gives 18008.
    // Vehicles borrow the ranks of the first two places.
    return (group + 1 + 3 * (block + 1)) * 1000 + kPlaces[figure].rank;
}

// Kinds count from 1 here, and the pictures number the first two the other way round: kind 1
// standing starts with cit_20000_1.png. Each kind walks in 12 frames, while a standing vehicle has
// just one.
Action loopOf(int kind, Pose pose) {
    const int sheetKind = kind == 1 ? 2 : kind == 2 ? 1 : kVehicles;
    const int count = pose != Pose::Standing || kind == 2 ? 12 : kind == 1 ? 8 : 1;
    std::vector<Frame> frames;
    for (int n = 1; n <= count; ++n)
        frames.push_back(pictures().get(fmt::format("cit_{}000{}_{}.png", sheetKind, int(pose), n)));
    return act::forever(act::animate(std::move(frames), 0.1F));
}

std::array<Count, 3> totalsByGroup() {
    std::array<Count, 3> totals{};
    // Ids up to 10 fall in the first group, 11 to 20 in the second, higher ones in the third.
    for (const auto kind : dd.soliders)
        totals[kind["soldierid"] <= 10 ? 0 : kind["soldierid"] <= 20 ? 1 : 2] += kind["count"];
    return totals;
}

}  // namespace

Vec2 formationPlace(std::size_t figures, int facing, std::size_t figure) {
    constexpr Vec2 kPairs[][2]{
        {{-10, 10}, {10, -10}}, {{-10, -10}, {10, 10}}, {{10, -10}, {-10, 10}}, {{-10, -10}, {10, 10}}};
    constexpr Vec2 kThrees[][3]{{{-20, 10}, {0, 0}, {10, 20}},
                                {{0, 0}, {-20, 10}, {10, 20}},
                                {{0, 0}, {30, -10}, {10, 20}},
                                {{0, -20}, {30, -10}, {0, 0}}};
    // A facing outside 1 to 4 takes the nearest row. Groups of a size other than 2 or 3 stand on
    // the centre.
    const int way = std::clamp(facing, 1, 4) - 1;
    return figures == 3 ? kThrees[way][figure] : figures == 2 ? kPairs[way][figure] : Vec2{};
}

// Counts the thresholds that are met, so they must ascend. With 50, 100, 500 and 0, 150 soldiers
// give 2 figures; 30 meet none but still give 1, and no soldiers give 0.
int figuresFor(Count soldiers, const std::vector<Count>& thresholds) {
    const auto unmet =
        std::find_if(thresholds.begin(), thresholds.end(), [=](Count at) { return at == 0 || soldiers < at; });
    return std::max(int(unmet - thresholds.begin()), soldiers > 0 ? 1 : 0);
}

CitySoldiers::CitySoldiers() {
    setName("soldiers");
    initCityArmys();
    loadRoutes();
    int number = 0;
    for (const Vec2 at : {Vec2{950, 190}, Vec2{1466, 450}, Vec2{1860, 660}}) {
        auto& wall = add<Sprite>(fmt::format("wall{}{}.png", ++number, dd.HolidayAppearance == kWinter ? "2" : ""));
        wall.setAnchor({0, 0});
        wall.setPosition(at);
        // Below the standing soldiers, whose order starts at 4001.
        wall.setZOrder(1);
    }
}

void CitySoldiers::initCityArmys() {
    for (const ArmySlotRow& slot : armySlots(qz.dbmanager)) {
        // Positions count from 1 through the groups, five to each: 7 becomes index 6, which is
        // group 1, block 1. One past 15 throws.
        const auto index = std::size_t(slot.pos - 1);
        _show.at(index / kBlocks).at(index % kBlocks) = {float(slot.x), float(slot.y)};
    }
    for (const ArmyStagingRow& step : armyStaging(qz.dbmanager)) {
        _staging[0].push_back(step.infantry);
        _staging[1].push_back(step.cavalry);
        _staging[2].push_back(step.archers);
    }
}

void CitySoldiers::loadRoutes() {
    for (const ArmyPointRow& point : armyPoints(qz.dbmanager)) {
        _armysPos[point.id] = {{float(point.x), float(point.y)}, point.pos};
    }
    for (const ArmyRouteRow& route : armyRoutes(qz.dbmanager)) {
        const auto targets = Split(route.path, ",");
        const auto facings = Split(route.dir, ",");
        const auto times = Split(route.dis, ",");
        // The three lists run in parallel, one entry for each leg. A shorter list of facings or
        // times throws.
        for (std::size_t i = 0; i < targets.size(); ++i) {
            _armysPath[route.ids].push_back({std::stol(targets[i]), std::stoi(facings.at(i)), std::stof(times.at(i))});
        }
    }
}

void CitySoldiers::updateCityArmys() {
    if (!dd.soliders) return;
    Lessons::soldiersStand();
    _flowEye = false;

    const std::set<Tag> before = std::exchange(_lastArmy, {});
    const auto totals = totalsByGroup();
    for (int group = 0; group < kGroups; ++group) {
        // Five blocks hold 45 figures, or 10 vehicles.
        const int room = kBlocks * int(group + 1 == kVehicles ? std::size(kVehiclePlaces) : std::size(kPlaces));
        const int figures = std::min(figuresFor(totals[group], _staging[group]), room);
        for (int i = 0; i < figures; ++i) {
            // Figures are dealt out over the blocks in turn, so these fill evenly: number 7 goes
            // to block 2, place 1.
            const Tag tag = getZ(group, i % kBlocks, i / kBlocks);
            _lastArmy.insert(tag);
            if (!before.contains(tag)) stand(group, i % kBlocks, i / kBlocks);
        }
    }
    for (const Tag tag : before) {
        // A tag leaves the set when its fade begins, so the figures named in the set still have
        // their nodes.
        if (!_lastArmy.contains(tag)) child(tag).run(act::sequence(act::fadeOut(kFadeSeconds), act::removeSelf()));
    }
}

// One that is still fading out comes back.
void CitySoldiers::stand(int group, int block, int figure) {
    const Tag tag = getZ(group, block, figure);
    if (!findChild(tag)) {
        const Vec2 slot =
            _show[group][block] + (group + 1 == kVehicles ? kVehiclePlaces[figure] : kPlaces[figure].offset);
        const auto made = makeNode<Sprite>();
        made->setName("standing");
        // The config counts y downward, the scene upward.
        made->setPosition(slot.x, kCityMap.height - slot.y);
        made->setOpacity(0);
        addChild(made, int(tag), tag);
    }
    Node& soldier = child(tag);
    // Without this, a figure that comes back would still be removed at the end of its old fade.
    soldier.stopAllActions();
    soldier.run(loopOf(group + 1, Pose::Standing));
    soldier.run(act::fadeIn(kFadeSeconds));
}

void CitySoldiers::playArmysEffect(int pos, Count soldiers, int soldierType) {
    if (Lessons::followsSoldiersMarch()) _flowEye = true;
    const int type = std::clamp(soldierType, 1, kVehicles);
    playSound(fmt::format("p00{}", type));
    const auto start =
        std::find_if(_armysPos.begin(), _armysPos.end(), [pos](auto& point) { return point.second.plot == pos; });
    // With no route from this plot there is only the sound.
    if (start == _armysPos.end() || !_armysPath.contains(start->first)) return;

    Node& march = add<Sprite>("cityalpha.png");
    march.setName("marching");
    march.setPosition(start->second.at);
    march.setOpacity(0);
    march.run(act::fadeIn(kFadeSeconds));
    // At most 3 figures, or 1 vehicle, and fewer if there are fewer soldiers. They must be there
    // before the first leg begins, which arranges them and gives them their pictures.
    for (Count i = std::min<Count>(type == kVehicles ? 1 : 3, soldiers); i > 0; --i) march.add<Sprite>();
    if (_flowEye) city().setZoomMove(offsetThatCentres(start->second.at, city().mapScale()), 0, city().mapScale());
    beginPlayArmys(march, start->first, type, 0);
}

void CitySoldiers::beginPlayArmys(Node& march, Long route, int type, std::size_t leg) {
    // A route has to close with a leg to kRouteEnd; otherwise the index runs past its end and this
    // throws.
    const auto [target, way, seconds] = _armysPath.at(route).at(leg);
    const auto& figures = march.children();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        Node& figure = *figures[figures.size() - 1 - i];  // the first is in front
        // Ends the loop of the previous leg, which would otherwise run on beside the new one.
        figure.stopAllActions();
        figure.setFlippedX(facing::isMirrored(way));
        figure.setPosition(formationPlace(figures.size(), way, i));
        figure.run(loopOf(type, facing::drawnAs(way) == facing::kUpLeft ? Pose::WalkingAway : Pose::Walking));
    }
    if (target == kRouteEnd) {
        // The update comes as the march ends, so the new soldiers appear on the ground just as the
        // marching ones vanish.
        const auto arrive = [this] {
            playSound(sound::Troops);
            updateCityArmys();
        };
        follow(kMarchEnd, 1);
        march.run(act::sequence(act::parallel(act::fadeOut(kFadeSeconds), act::moveTo(1, kMarchEnd)), act::call(arrive),
                                act::removeSelf()));
        return;
    }
    const Vec2 to = _armysPos.at(target).at;
    // The camera changes its zoom on the way out of the gate, but not on a first leg; 0 keeps the
    // present scale.
    follow(to, seconds, leg > 0 && target == kOutsideTheGate ? 0.8F : 0);
    march.run(act::sequence(act::moveTo(seconds, to), act::call([this, route, type, leg](Node& self) {
                                beginPlayArmys(self, route, type, leg + 1);
                            })));
}

void CitySoldiers::follow(Vec2 point, float seconds, float zoom) const {
    if (_flowEye) MoveMapTo(point, seconds, zoom > 0 ? zoom : city().mapScale());
}

}  // namespace qelt
