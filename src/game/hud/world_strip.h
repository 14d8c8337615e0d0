// The shortcuts under the top bar on the world map, with the coordinates of the view's centre.
#pragma once

#include "game/hud/hud_element.h"
#include "state/site_records.h"

namespace qelt {

class WorldStrip : public HudElement {
public:
    static constexpr HudSlot kSlot{"topworld", "hudWorld", HudDepth::Map, "top"};

    // `gid` counts from 1.
    void setCidTips(int gid);
    // In a cross-server room its ranking, with the time left, takes the place of the bookmarks.
    void showRoom(bool inRoom, std::string_view timeLeft = {});
    // The alchemist's while there is one, and the strongholds' while the player's alliance holds one of these.
    void showButtons(const std::vector<StrongholdEntry>& strongholds);

private:
    void onCreate() override;
    void onShow(SceneKind scene, bool slideIn) override;
};

}  // namespace qelt
