/*
 * Looks through the plots in the order that dd.plotOrder() gives, leaves the building's id on the
 * first one that fits and has the camera glide there.
 */
#include "game/city/free_plot.h"

#include "framework/camera.h"
#include "game/city/building_sprite.h"
#include "game/city/city_layer.h"
#include "state/config/city_rows.h"
#include "state/dd.h"

namespace qelt {
namespace {

constexpr float kGlideSeconds = 1;
constexpr float kFlashDelay = 0.5F;

bool takes(const PlotRow& plot, const BuildingRow& kind) {
    return plot.type == kind.type && plot.mod == kind.mod && plot.lv <= dd.myinfo["level"] &&
           !dd.mybuilds.findRow("pos", plot.pos);
}

}  // namespace

bool skipCreateBuildLayer(int bid) {
    if (!findCity()) return false;
    for (const int pos : dd.plotOrder(bid)) {
        BuildingSprite* plot = city().findPlot(pos);
        // A plot in the order may have no sprite. takes() also turns down plots that are built on
        // or that open above the player's level.
        if (!plot || !takes(dd.cfgPos[pos], dd.cfgBuilding[bid])) continue;
        plot->_newbie = bid;
        pointAtPlot(pos);
        return true;
    }
    return false;
}

void pointAtPlot(int pos) {
    BuildingSprite* plot = findCity() ? city().findPlot(pos) : nullptr;
    if (!plot) return;
    MoveMapPointToScreenCenter(pos, kGlideSeconds);
    plot->run(act::sequence(act::delay(kFlashDelay), act::call([plot] { plot->flash(true); })));
}

}  // namespace qelt
