/*
 * Keeps at most one picture in a holder, under a fixed child tag: showing a picture first clears
 * the one before, so nothing has to be remembered between calls.
 */
#include "game/view/buildings/building_picture.h"

#include "engine/anim/skeleton.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/widget.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/icons.h"

namespace qelt {
namespace {

constexpr Tag kPicture = 10;

Ref<Node> loopingSkeleton(const BuildingLevelRow& level) {
    const auto skeleton = makeNode<Skeleton>(fmt::format("images/builds/{0}/{0}_{1}", level.bid, level.picture()));
    skeleton->loop(fmt::format("{}_{}_animation", level.bid, level.picture()));
    return skeleton;
}

}  // namespace

void showBuildingPicture(Widget& holder, int bid, int level) {
    clearBuildingPicture(holder);
    const BuildingLevelRow& row = dd.cfgBuildingUp[bid][level];
    const Ref<Node> picture = row.isSkeletal() ? loopingSkeleton(row) : makeNode<Sprite>(getBuildImage(bid, level));
    const Size size = picture->size();
    // Guards the divisions below. The holder stays empty then, since the old picture has already
    // been removed.
    if (size.width <= 0 || size.height <= 0) return;

    // The smaller ratio keeps the whole picture inside: 200 by 100 in a holder of 100 by 100 gives
    // min(0.5, 1) = 0.5.
    const float scale = std::min(holder.size().width / size.width, holder.size().height / size.height);
    picture->setScale(scale);
    picture->setPosition(holder.size().centre());
    holder.addChild(picture, 0, kPicture);
}

void clearBuildingPicture(Widget& holder) {
    holder.removeChildByTag(kPicture);
}

}  // namespace qelt
