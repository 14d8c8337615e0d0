// The recommended task over the bottom bar. A tap claims its reward, or leads to where it can be done.
#pragma once

#include <optional>

#include "framework/upward/hud_bars.h"
#include "game/hud/hud_element.h"

namespace qelt {

class TaskBar : public HudElement {
public:
    static constexpr HudSlot kSlot{"task", "hudTask", HudDepth::Map, "mainBtns"};

    static std::optional<RecommendedTask> getRecommendTaskID();

    void updateTask();
    void checkGuide();
    // Puts the advisor and her pulsing ring on the task button, once.
    void addAdvisorMarker();
    // The arrow shows only between the tutorial's early steps.
    void showTaskArrow(bool shown);

private:
    void onCreate() override;
    void initEvent() override;
    void onShow(SceneKind scene, bool slideIn) override;

    void onUpdateTask();
    void onCompleteTask();
    void showState(bool claimable);
    Node& taskArrow();

    bool _hasTask = false;
};

}  // namespace qelt
