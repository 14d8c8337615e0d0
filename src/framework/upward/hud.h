// What the HUD is to the game: all of its narrow parts in one. Its own files and the game's wiring include this; every
// other file includes the part that it uses: the toasts (`toasts.h`), the shared dialogs (`dialogs.h`), the bars around
// the map (`hud_bars.h`), the full-size containers (`hud_layers.h`), the red dots and the alarm (`hud_alerts.h`) and
// the building menu's host (`building_menu.h`).
#pragma once

#include "framework/upward/building_menu.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/hud_alerts.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/hud_layers.h"
#include "framework/upward/toasts.h"

namespace qelt {

class Hud : public Toasts, public Dialogs, public HudBars, public HudLayers, public HudAlerts, public BuildingMenuHost {
protected:
    ~Hud() = default;
};

// For the HUD's own files, which exist only while the HUD does. Throws when there is none.
Hud& hud();
// For the HUD's own files that also run under the loading scene: the HUD of the current scene layer, or null.
Hud* sceneHud();

}  // namespace qelt
