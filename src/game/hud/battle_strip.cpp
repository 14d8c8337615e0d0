/*
 * Shows itself only in the battle scene and writes the names, levels and health that its caller
 * hands in. `nameOf` turns a side into "red" or "blue", and both setters build their widget paths
 * from that word, so the layout must use the same names.
 */
#include "game/hud/battle_strip.h"

#include <fmt/format.h>

#include "engine/ui/progress.h"
#include "native/names.h"
#include "state/formats.h"
#include "state/qz.h"
#include "state/rules/replay.h"

namespace qelt {
namespace {

const char* nameOf(BattleStrip::Side side) {
    return side == BattleStrip::Side::Red ? "red" : "blue";
}

}  // namespace

void BattleStrip::onCreate() {
    // The strip is left only through the result.
    show("close", false);
}

void BattleStrip::onShow(SceneKind scene, bool) {
    setVisible(scene == SceneKind::Battle);
    // On a screen 1000 high, a strip 90 high gets y = 910; x stays as it was.
    if (isVisible()) setPosition(position().x, float(qz.height) - size().height);
}

void BattleStrip::setSide(Side side, const std::string& tag, const std::string& name, Long level) {
    Widget& info = child<Widget>("info");
    info.child<Widget>(nameOf(side)).setText(taggedName(tag, name));
    info.child<Widget>(fmt::format("{}_level/level", nameOf(side))).setText(level > 0 ? fmt::format("{}", level) : "-");
}

void BattleStrip::setHealth(Side side, Count shown, Count start) {
    Widget& bar = child<Widget>("progress").child<Widget>(nameOf(side));
    bar.child<Widget>("hp").setText(partOf(shown, start));
    bar.child<ProgressBar>("progress").setPercent(replay::barPercent(shown, start));
}

}  // namespace qelt
