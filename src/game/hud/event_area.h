// The room between the bars in the city: the two lists of event buttons, their templates, and the help desk.
#pragma once

#include "game/hud/hud_element.h"

namespace qelt {

class EventArea : public HudElement {
public:
    static constexpr HudSlot kSlot{"mainBtns", "hudEvents", HudDepth::Events};

    // The tutorial keeps events and offers out of sight until it is well on.
    static bool areEventsUnlocked();
    void checkGuide();
    // The phone's account panel, which no code of the game adds: unchecks its "show" and hides its "info".
    void foldSignInPanel();

private:
    void onCreate() override;
    void onShow(SceneKind scene, bool slideIn) override;

    void initButton();
    void showHelpList();
};

}  // namespace qelt
