// What readers, scenes and screens may ask of the HUD: its bars, its layers and its state, besides the toasts that
// every part of it shows (`toasts.h`) and its shared dialogs (`dialogs.h`).
#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"

namespace qelt {

class Node;

enum class Alarm { Help = 1, Battle = 2 };

struct RecommendedTask {
    int group = 0;
    int id = 0;
};

class Hud : public Toasts, public Dialogs {
public:
    static constexpr float kTopBarHeight = 112;
    static constexpr float kBottomBarHeight = 214;

    // The full-size containers of the popup levels, and of passing effects above them.
    enum class Layer { Pop2, Pop3, Pop4, Effect };

    virtual Node& layer(Layer which) = 0;
    virtual Rect mapArea() = 0;      // where a scene shows its map, between the bars
    virtual Rect openMapArea() = 0;  // the part of it that no strip, task bar, queue tab or event button covers
    // The cover that blocks touches while the scene changes or the camera moves.
    virtual void showMask(bool shown) = 0;

    // Notices beside the toasts.
    virtual void showGetItem(int item) = 0;
    virtual void closeWarnings() = 0;  // the toast and the build-complete notice

    // The building menu.
    virtual void closeBuilds() = 0;
    virtual void closeBuildsNow() = 0;

    // The bars.
    virtual void onShow(bool slideIn) = 0;  // lays the HUD out for the current scene
    virtual void unSelectBtns() = 0;
    virtual void canTouchSelectBtns() = 0;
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
