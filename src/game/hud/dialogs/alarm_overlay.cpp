#include "game/hud/dialogs/alarm_overlay.h"

#include "engine/anim/skeleton.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Tag kAlarmTag = 9;

}  // namespace

void showAlarm(Node& mapArea, Alarm alarm) {
    clearAlarm(mapArea);
    if ((alarm == Alarm::Help ? qz.set_warn_help : qz.set_warn_battle) == 0) return;

    const auto glow = makeNode<Skeleton>("images/city/hxd");
    glow->setName("hxd");
    glow->setScale(1, mapArea.size().height / glow->size().height);
    glow->setPosition(mapArea.size().centre());
    mapArea.addChild(glow, 0, kAlarmTag);
    glow->loop(fmt::format("HXD{}_animation", int(alarm)));
}

void clearAlarm(Node& mapArea) {
    mapArea.removeChildByTag(kAlarmTag);
}

}  // namespace qelt
