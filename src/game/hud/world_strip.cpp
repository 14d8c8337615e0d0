#include "game/hud/world_strip.h"

#include <algorithm>

#include "framework/upward/hud.h"
#include "game/hud/shortcuts.h"
#include "state/qz.h"

namespace qelt {

void WorldStrip::onCreate() {
    onTap("search", [] { hud().showSearch(); });
    onTap("lianjinsuo", onLianjinsuo);
    onTap("col", showCol);
    onTap("wmp", showWmp);
    onTap("kfpaihang", showkfpaihang);
}

void WorldStrip::onShow(SceneKind scene, bool) {
    setVisible(scene == SceneKind::World);
}

void WorldStrip::setCidTips(int gid) {
    const int width = qz.world_maplayerSize.width;
    const int index = std::max(gid - 1, 0);
    setText("cid", fmt::format("X:{} Y:{}", index % width + 1, std::min(index / width + 1, width)));
}

void WorldStrip::showRoom(bool inRoom, std::string_view timeLeft) {
    show("col", !inRoom);
    show("kfpaihang", inRoom);
    setText("kfpaihang/time", timeLeft);
}

}  // namespace qelt
