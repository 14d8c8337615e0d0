// Finding one's way around the city map.
#include "engine/scene/node.h"
#include "framework/camera.h"
#include "framework/upward/hud_bars.h"
#include "game/city/building_sprite.h"
#include "game/city/city_layer.h"
#include "game/view/buildings/builds_list_layer.h"
#include "state/dd.h"
#include "tools/driver/journey.h"

namespace qelt::drive {
namespace {

// A point of the map that lies on the plot's building, or on the wall beside the gate.
Vec2 spotOn(int pos) {
    const BuildingSprite* plot = city().findPlot(pos);
    if (!plot) throw Error("there is no plot {}", pos);
    if (pos == kWallPlot) return {2050, 800};
    const Vec2 origin = plotOrigin(pos);
    const float halfWidth = plot->position().x - origin.x;
    return origin + Vec2{halfWidth * 1.3F, halfWidth / 2};
}

// Waits until the map takes touches, and centres the point as a drag would.
Vec2 lookAt(Rig& rig, const std::function<Vec2()>& point) {
    const auto mapIsFree = [] {
        const Node* front = director().touches().frontAt(hudBars().mapArea().centre());
        return findCity() && dd._canMove && (!front || front->isInside(city()));
    };
    rig.client();
    if (!rig.waitUntil(mapIsFree)) throw Error("the city map is not showing, or is covered");
    city().setZoomMove(offsetThatCentres(point(), city().mapScale()), 0, city().mapScale());
    rig.frame();
    return city().map().toScreen(point());
}

// A plot, or a point of the map.
Vec2 lookAt(Rig& rig, Step& step) {
    const auto first = step.number();
    if (step.atEnd()) return lookAt(rig, [first] { return spotOn(int(first)); });
    const Vec2 point{float(first), step.decimal()};
    return lookAt(rig, [point] { return point; });
}

// The first tap may only collect what the building has made, and the menu may open on the building's own screen.
void tapToUpgrade(Rig& rig, int pos) {
    auto& menu = hudElement<buildsListLayer>();
    for (int taps = 0; taps < 2 && !menu.isVisible(); ++taps) tapAt(rig, lookAt(rig, [pos] { return spotOn(pos); }));
    if (!rig.waitUntil([&] { return menu.isVisible() && !menu.isSlidingIn(); })) throw Error("the menu does not open");
    if (!menu.isUpgradeShowing()) tapAt(rig, menu.child("tabRoom/btns/upgrade").screenBounds().centre());
}

}  // namespace

void addCityVerbs(Verbs& verbs) {
    verbs["tap-upgrade"] = [](Journey& journey, Step& step) { tapToUpgrade(journey.rig(), int(step.number())); };
    verbs["look-at"] = [](Journey& journey, Step& step) { lookAt(journey.rig(), step); };
    verbs["tap-plot"] = [](Journey& journey, Step& step) { tapAt(journey.rig(), lookAt(journey.rig(), step)); };
}

}  // namespace qelt::drive
