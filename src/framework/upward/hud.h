// What readers, scenes and screens may ask of the HUD: its layers, its bars' figures and alerts, the chat strip and its
// state, besides the narrow parts that most of them need alone: the toasts (`toasts.h`), the shared dialogs
// (`dialogs.h`) and the bars around the map (`hud_bars.h`).
#pragma once

#include <optional>

#include "framework/upward/dialogs.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/toasts.h"

namespace qelt {

class Node;

enum class Alarm { Help = 1, Battle = 2 };

struct RecommendedTask {
    int group = 0;
    int id = 0;
};

class Hud : public Toasts, public Dialogs, public HudBars {
public:
    // The full-size containers of the popup levels, and of passing effects above them.
    enum class Layer { Pop2, Pop3, Pop4, Effect };

    virtual Node& layer(Layer which) = 0;

    // Notices beside the toasts.
    virtual void showGetItem(int item) = 0;
    virtual void closeWarnings() = 0;  // the toast and the build-complete notice

    // The building menu.
    virtual void closeBuilds() = 0;
    virtual void closeBuildsNow() = 0;

    // The bars.
    virtual void onShow(bool slideIn) = 0;  // lays the HUD out for the current scene
    virtual void pulseGold() = 0;
    virtual void showTaskArrow(bool shown) = 0;
    virtual std::optional<RecommendedTask> getRecommendTaskID() = 0;

    // Red dots and alerts.
    virtual void checkTags() = 0;
    virtual void checkBattles() = 0;
    virtual void checkGuide() = 0;
    virtual void showDangrous(Alarm alarm) = 0;
    virtual void clearDangrous() = 0;

    // The chat strip. Channels are those of the chat service: 1 world, 2 alliance.
    virtual void onChating(int channel, std::optional<int> newLines = std::nullopt) = 0;
    virtual void onChatingChannel(int channel) = 0;  // and sets the channel switch to match

protected:
    ~Hud() = default;
};

// For scenes and screens, which exist only while the HUD does. Throws when there is none.
Hud& hud();
// For readers, which also run under the loading scene: the HUD of the current scene layer, or null.
Hud* sceneHud();

}  // namespace qelt
