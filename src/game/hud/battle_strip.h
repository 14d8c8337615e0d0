// The strip that takes the top bar's place over a battle replay: the defender (blue) and the attacker (red) by
// name and level, and each side's health bar. The replay fills it.
#pragma once

#include <string>

#include "game/hud/hud_element.h"
#include "native/numbers.h"

namespace qelt {

class BattleStrip : public HudElement {
public:
    static constexpr HudSlot kSlot{"battle", "hudBattle", HudDepth::TopBar};

    enum class Side { Red, Blue };

    // A tag is shown in brackets before the name; a level of 0, which a side without players has, as "-".
    void setSide(Side side, const std::string& tag, const std::string& name, Long level);
    // As "shown/start", with the bar at the share; a side that started with nothing shows an empty bar.
    void setHealth(Side side, Count shown, Count start);

private:
    void onCreate() override;
    void onShow(SceneKind scene, bool slideIn) override;
};

}  // namespace qelt
