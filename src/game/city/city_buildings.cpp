/*
 * Keeps the city's plots as its children and passes changes in the player's data on to them.
 * `onInitBuilds` has to come first, as it makes the plots; `updateBuilding` then redraws them from
 * the data, and `refresh` renews their marks, weighing all of them against one `CityStanding`.
 * `_dust` remembers for each construction queue where its dust lies, so repeated updates act only
 * when the queue moves to another plot. One plot at a time holds the press.
 */
#include "game/city/city_buildings.h"

#include "engine/anim/skeleton.h"
#include "framework/sounds.h"
#include "game/city/building_sprite.h"
#include "game/city/city_layer.h"
#include "state/config/city_rows.h"
#include "state/dd.h"

namespace qelt {
namespace {

constexpr int kDustOrder = 18;
constexpr Vec2 kWallDust{2350, 958};

// Where the effects of a building go, from its plot's origin, and the ending of their animations' names.
struct EffectPlace {
    Vec2 offset;
    const char* size;
};

int buildingOn(int pos) {
    return dd.mybuilds.findRow("pos", pos).as<int>("bid");
}

EffectPlace effectPlace(int pos) {
    const BuildingRow* kind = dd.cfgBuilding.find(buildingOn(pos));
    // A building that the config lacks is given the place and size of a large one.
    const int mod = kind ? kind->mod : plot_size::kLarge;
    if (mod == plot_size::kLarge) return {{324, 275}, "LARGE"};
    if (mod == plot_size::kSmall) return {{127, 128}, "SMALL"};
    return {{225, 178}, "MEDIUM"};
}

}  // namespace

void CityBuildings::onInitBuilds() {
    for (const PlotRow& plot : dd.cfgPos) add<BuildingSprite>(plot).setPlace();
    updateBuilding();
}

std::vector<BuildingSprite*> CityBuildings::plots() const {
    std::vector<BuildingSprite*> all;
    // The cast is unchecked, so nothing but a `BuildingSprite` may be added as a child; the wall's
    // dust hangs on the parent and the burst on the city.
    for (const auto& child : children()) all.push_back(static_cast<BuildingSprite*>(child.get()));
    return all;
}

void CityBuildings::updateBuilding(bool first) {
    for (BuildingSprite* plot : plots()) {
        const auto built = dd.mybuilds.findRow("pos", plot->pos());
        // A kept layer may have missed the end of a demolition or of an unlocking.
        const bool stale = plot->bid() > 0 || (first && !plot->isCleared() && dd.myLocks.findRow("pos", plot->pos()));
        if (built) {
            plot->setBuildingFrame(built.as<int>("bid"), built.as<int>("level"));
        } else if (stale) {
            plot->updateRemove();
        }
        // Goes last, since it depends on the building and the clock that the steps above have just
        // changed.
        plot->addLock(first);
    }
    for (const auto type : {queue::Build, queue::SecondBuild}) updateDust(type);
}

void CityBuildings::updateRemove(int pos) {
    if (auto* plot = findChild<BuildingSprite>(Tag(pos))) plot->updateRemove();
}

void CityBuildings::refresh() {
    const CityStanding standing = CityStanding::now();
    for (BuildingSprite* plot : plots()) {
        plot->setState();
        plot->showCanUp(standing);
    }
    for (const auto type : {queue::Build, queue::SecondBuild}) updateDust(type);
}

void CityBuildings::updateDust(QueueType type) {
    const int pos = dd.mylists.findRow("type", type).as<int>("param1");
    Dust& dust = _dust[type];
    if (dust.pos == pos) return;
    if (dust.node) dust.node->removeFromParent();
    // The plot is stored even when no child has that number, so nothing is tried again until the
    // queue names another.
    dust = {pos, findChild(Tag(pos)) ? Handle<Node>(addDust(pos)) : nullptr};
}

Node& CityBuildings::addDust(int pos) {
    const bool atWall = pos == kWallPlot;
    const auto dust = makeNode<Skeleton>(atWall ? "images/city/cq" : "images/city/dust");
    dust->setName("dust");
    if (atWall) {
        dust->loop("dustCQ_animation");
        dust->setPosition(kWallDust);
        parent()->addChild(dust, city_depth::_wallEffectIndex);
        return *dust;
    }
    auto [offset, size] = effectPlace(pos);
    // These two plots have an offset of their own but keep the animation of their building's size.
    if (pos == 112 || pos == 117) offset = {115, 90};
    Node& plot = child(Tag(pos));
    dust->loop(fmt::format("dust{}", size));
    // A child is placed from the plot's middle, not its origin. With the origin at (1000, 500), an
    // offset of (127, 128) and the plot at (1100, 560), the dust goes to (27, 68).
    dust->setPosition(plotOrigin(pos) + offset - plot.position());
    plot.addChild(dust, kDustOrder);
    return *dust;
}

void CityBuildings::buildEvent_clear() {
    // Emptying the map along with the nodes keeps the next `updateDust` from taking removed dust
    // as still lying there.
    for (const auto& [type, dust] : std::exchange(_dust, {})) {
        if (dust.node) dust.node->removeFromParent();
    }
    for (BuildingSprite* plot : plots()) plot->closeFlash();
}

void CityBuildings::showBuildingUpLevel(int pos) {
    auto* plot = findChild<BuildingSprite>(Tag(pos));
    if (!plot) return;
    const auto [offset, size] = effectPlace(pos);
    // Loaded at the first upgrade and kept for later ones.
    if (!_levelUpBurst) _levelUpBurst = SkeletonData::load("images/city/bsj");
    auto& burst = city().addForVisit<Skeleton>(city_depth::_buildingIndex, _levelUpBurst);
    burst.play(fmt::format("sj{}", size));
    burst.setPosition(pos == kWallPlot ? kWallDust : plotOrigin(pos) + offset);
    playSound(buildingOn(pos) == building::Headquarters ? sound::HeadquartersUp : sound::BuildingUp);

    const auto flash = [shown = Handle<BuildingSprite>(*plot)](bool on) {
        return act::call([=] { shown->flash(on); });
    };
    // The plot flashes from 0.3 to 0.5 seconds, and then the burst removes itself.
    burst.run(act::sequence(act::delay(0.3F), flash(true), act::delay(0.2F), flash(false), act::removeSelf()));
}

bool CityBuildings::press(BuildingSprite& plot) {
    // A second plot under the finger is refused until `release`, which the holder calls when its
    // touch ends or is cancelled.
    if (_pressed) return false;
    _pressed = &plot;
    return true;
}

}  // namespace qelt
