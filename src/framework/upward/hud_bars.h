// What a scene, an effect, a reader or a tab's screen needs of the HUD's bars: their heights, the map's area between
// them, the cover over both, the layout for the scene on show, the bottom bar's tabs, the gold figure, the task bar,
// the queue list, the chat strip and the account panel beside the event buttons. The HUD implements it; a file that
// asks nothing else of the HUD includes this and not `hud.h`.
#pragma once

#include <optional>

#include "engine/base/geometry.h"

namespace qelt {

class Node;

struct RecommendedTask {
    int group = 0;
    int id = 0;
};

class HudBars {
public:
    static constexpr float kTopBarHeight = 112;
    static constexpr float kBottomBarHeight = 214;

    virtual Rect mapArea() = 0;      // where a scene shows its map, between the bars
    virtual Rect openMapArea() = 0;  // the part of it that no strip, task bar, queue tab or event button covers
    // The cover that blocks touches while the scene changes or the camera moves.
    virtual void showMask(bool shown) = 0;
    virtual void onShow(bool slideIn) = 0;  // lays the HUD out for the current scene

    // The bottom bar's tabs. A tab's screen takes the tab's mark away as it closes.
    virtual void unSelectBtns() = 0;
    virtual void canTouchSelectBtns() = 0;  // lets every tab be tapped again
    virtual void scrollTabsHome() = 0;      // scrolls the row of tabs back to its first

    virtual void pulseGold() = 0;
    // The task bar, its arrow, the task that it recommends, and the plate that describes the task, which the tutorial
    // frames.
    virtual void showTaskBar(bool shown) = 0;
    virtual void showTaskArrow(bool shown) = 0;
    virtual std::optional<RecommendedTask> getRecommendTaskID() = 0;
    virtual const Node* taskTip() = 0;
    // The list under the queue tabs is folded away.
    virtual bool isQueueListFolded() = 0;

    // The chat strip. Channels are those of the chat service: 1 world, 2 alliance.
    virtual void onChating(int channel, std::optional<int> newLines = std::nullopt) = 0;
    virtual void onChatingChannel(int channel) = 0;  // and sets the channel switch to match

    // The account panel that the phone may put among the event buttons: a touch on the map folds its open part away.
    // Does nothing while it is not there or not open.
    virtual void foldSignInPanel() = 0;

protected:
    ~HudBars() = default;
};

// For scenes and screens, which exist only while the HUD does. Throws when there is none.
HudBars& hudBars();
// For readers, which also run under the loading scene: the bars of the current scene layer's HUD, or null.
HudBars* sceneHudBars();

}  // namespace qelt
