/*
 * Lays one looping glow over the map area and takes it off again by its tag. The player's warning
 * settings in qz decide for both showAlarm and prepareAlarm whether there is a glow at all.
 */
#include "game/hud/dialogs/alarm_overlay.h"

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/gfx/pictures.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Tag kAlarmTag = 9;
constexpr std::string_view kGlow = "images/city/hxd";

bool isShown(Alarm alarm) {
    return (alarm == Alarm::Help ? qz.set_warn_help : qz.set_warn_battle) != 0;
}

}  // namespace

void showAlarm(Node& mapArea, Alarm alarm) {
    // Cleared before the setting is checked, so that an alarm of a kind switched off still removes
    // the glow on show.
    clearAlarm(mapArea);
    if (!isShown(alarm)) return;

    const auto glow = makeNode<Skeleton>(kGlow);
    glow->setName("hxd");
    // Only the height is stretched: a glow 300 high on a map area of 600 gets a factor of 2.
    glow->setScale(1, mapArea.size().height / glow->size().height);
    glow->setPosition(mapArea.size().centre());
    mapArea.addChild(glow, 0, kAlarmTag);
    glow->loop(fmt::format("HXD{}_animation", int(alarm)));
}

void prepareAlarm(Alarm alarm) {
    if (!isShown(alarm) || !pictures().preparesAhead()) return;
    std::vector<Ref<Texture>> textures;
    // Held while its bones are read, as nobody else may keep it yet.
    const auto glow = SkeletonData::load(kGlow);
    for (const SkeletonData::Bone& bone : glow->bones) textures.push_back(bone.frame.texture());
    pictures().prepare(std::move(textures));
}

void clearAlarm(Node& mapArea) {
    mapArea.removeChildByTag(kAlarmTag);
}

}  // namespace qelt
