/*
 * Puts a building's picture, a looping skeleton or a still sprite, into a widget as a child under
 * one fixed tag. Each way of showing it first removes the child with that tag, then has a new node
 * made and, if that node has a size, scales it, places it and adds it. Without a usable picture
 * the holder is left with none, not with the earlier one.
 */
#include "game/kit/building_picture.h"

#include "engine/anim/skeleton.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/widget.h"
#include "state/config/city_rows.h"
#include "state/config/ids.h"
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

Ref<Node> pictureOf(int bid, int level) {
    const BuildingLevelRow& row = dd.cfgBuildingUp[bid][level];
    const Ref<Node> picture = row.isSkeletal() ? loopingSkeleton(row) : makeNode<Sprite>(getBuildImage(bid, level));
    // A node without width or height counts as no picture: the callers divide by both to get a
    // scale.
    const Size size = picture->size();
    return size.width > 0 && size.height > 0 ? picture : nullptr;
}

}  // namespace

void showBuildingPicture(Widget& holder, int bid, int level) {
    clearBuildingPicture(holder);
    const Ref<Node> picture = pictureOf(bid, level);
    if (!picture) return;
    const Size size = picture->size();
    // The smaller ratio keeps the whole picture inside and its shape unchanged: 400 by 100 in a
    // holder of 200 by 100 gives 0.5 and 1, so it is drawn 200 by 50. A small picture is enlarged
    // the same way.
    picture->setScale(std::min(holder.size().width / size.width, holder.size().height / size.height));
    picture->setPosition(holder.size().centre());
    holder.addChild(picture, 0, kPicture);
}

void showBuildingPicture(Widget& holder, int bid, int level, float stillWidth, float skeletonHeight) {
    clearBuildingPicture(holder);
    const Ref<Node> picture = pictureOf(bid, level);
    if (!picture) return;
    const Size size = picture->size();
    const bool skeletal = dd.cfgBuildingUp[bid][level].isSkeletal();
    const float fitted = std::min(holder.size().width / size.width, holder.size().height / size.height);
    // A skeleton goes by its height alone and a still by its width alone, so either may reach past
    // the holder; just the fitted scale heeds the holder's size.
    picture->setScale(skeletal ? skeletonHeight / size.height : stillWidth > 0 ? stillWidth / size.width : fitted);
    picture->setPosition(holder.size().centre());
    holder.addChild(picture, 0, kPicture);
}

void showUpgradePicture(Widget& holder, int bid, int level) {
    constexpr float kWidth = 220, kRaised = 30, kTowerHeight = 278, kTowerRaised = 40;
    clearBuildingPicture(holder);
    const Ref<Node> picture = pictureOf(bid, level);
    if (!picture) return;
    const Size size = picture->size();
    // A watchtower level that has a still is sized and raised like other buildings.
    const bool tower = bid == building::Watchtower && dd.cfgBuildingUp[bid][level].isSkeletal();
    picture->setScale(tower ? kTowerHeight / size.height : kWidth / size.width);
    picture->setPosition(holder.size().centre() + Vec2{0, tower ? kTowerRaised : kRaised});
    holder.addChild(picture, 0, kPicture);
}

void clearBuildingPicture(Widget& holder) {
    holder.removeChildByTag(kPicture);
}

}  // namespace qelt
