#include "framework/camera.h"

#include <algorithm>
#include <optional>

#include "engine/scene/actions.h"
#include "engine/scene/node.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/tutorial.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Size kMap = CityScene::kMapSize;
constexpr int kWallPlot = 301;
constexpr Vec2 kWallCentre{2000, 900};
constexpr float kSecondsWhenThere = 0.05F;
constexpr Tag kArrivalTag = 0x4341;  // an action of the current layer: the end of the running move

Vec2 plotCentre(int pos) {
    if (pos == kWallPlot) return kWallCentre;
    const PlotRow& plot = dd.cfgPos[pos];
    const float halfWidth = plot.mod == 2 ? 127 : plot.mod == 1 ? 324 : 225;
    return Vec2{float(plot.x), kMap.height - float(plot.y)} + Vec2{halfWidth, halfWidth / 2};
}

float chooseScale(float given, bool followTutorial) {
    if (given > 0) return given;
    if (followTutorial && tutorial().stepZoom() > 0) return tutorial().stepZoom();
    return dd.cityLayer ? dd.cityLayer->mapScale() : 1;
}

bool isMapAt(Vec2 offset) {
    if (!dd.cityLayer) return false;
    const Vec2 now = dd.cityLayer->mapOffset();
    return std::floor(now.x) == std::floor(offset.x) && std::floor(now.y) == std::floor(offset.y);
}

// A move replaces the one running: the map heads for the new place, and the old move's arrival, with the plot that it
// would have let the tutorial check, no longer comes. A step that moves the camera so anchors on its own plot.
void moveMap(Vec2 offset, float seconds, float scale, std::optional<int> checkedPlot) {
    hudBars().showMask(true);
    if (dd.cityLayer) dd.cityLayer->setZoomMove(offset, seconds, scale);
    const auto arrive = [checkedPlot] {
        if (dd.mainUI && !tutorial().inIntro()) hudBars().showMask(false);
        if (checkedPlot) tutorial().GuideCheck(checkedPlot);
    };
    Node& layer = dd.currentLayer->node();
    layer.stopActionByTag(kArrivalTag);
    layer.run(act::sequence(act::delay(seconds), act::call(arrive)), kArrivalTag);
}

}  // namespace

bool isMapMoving() {
    return dd.currentLayer && dd.currentLayer->node().hasActionWithTag(kArrivalTag);
}

Vec2 offsetThatCentres(Vec2 point, float scale) {
    const auto along = [scale](float target, float view, float map) {
        return std::max(std::min(view / 2 - target * scale, 0.0F), view - map * scale);
    };
    return {along(point.x, float(qz.width), kMap.width), along(point.y, hudBars().mapArea().height, kMap.height)};
}

void MoveMapPointToScreenCenter(int pos, float seconds, float scale) {
    if (!dd._canMove) return;
    scale = chooseScale(scale, true);
    const Vec2 offset = offsetThatCentres(plotCentre(pos), scale);
    moveMap(offset, isMapAt(offset) ? kSecondsWhenThere : seconds, scale, pos);
}

void MoveMapTo(Vec2 point, float seconds, float scale) {
    scale = chooseScale(scale, tutorial().isStepShowing());
    moveMap(offsetThatCentres(point, scale), seconds, scale, std::nullopt);
}

}  // namespace qelt
