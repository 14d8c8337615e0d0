// What calls for the player's attention: the red counts, the alarm, the battle icons and the lucky-gold candy.
// The scenes poll them every second, and each is worked out afresh from the tables.
#pragma once

#include <optional>

#include "framework/upward/hud_alerts.h"
#include "game/hud/hud_element.h"
#include "native/numbers.h"

namespace qelt {

Count allianceBadge();
Count questsBadge();
Count mailBadge();
Count friendsBadge();
std::optional<Alarm> currentAlarm();

// The HUD's `checkTags`.
void refreshAlerts();

// One pulsing icon for a fresh fight report, "report", and one for a rally against the alliance, "rally".
class BattleIcons : public HudElement {
public:
    static constexpr HudSlot kSlot{"battles", "hudBattles", HudDepth::Events};

    void checkBattles();

private:
    void onShow(SceneKind scene, bool slideIn) override;

    void checkPvp();
    void checkRallies();
    Widget& addIcon(std::string_view name);

    Handle<Widget> _pvp, _rally;  // each while it shows
};

// Shows while there are lucky-gold packets to grab.
class CandyButton : public HudElement {
public:
    static constexpr HudSlot kSlot{"Bonus", "hudCandy", HudDepth::Events};

    void check();

private:
    void onCreate() override;

    static void onBonus(Widget& button);

    Handle<Widget> _shown;  // the candy's button, while there is one
};

}  // namespace qelt
