// What a scene or the tutorial asks of the HUD's red dots and its alarm: to look at them again after a change that
// the HUD does not hear of by itself. The HUD implements it; a file that asks nothing else of the HUD includes this and
// not `hud.h`.
#pragma once

namespace qelt {

enum class Alarm { Help = 1, Battle = 2 };

class HudAlerts {
public:
    virtual void checkTags() = 0;     // the red dots on the bars' buttons
    virtual void checkBattles() = 0;  // the alarm, the march list and the strip of battles
    virtual void checkGuide() = 0;    // the task bar and the event buttons, which the tutorial unlocks
    // The alarm around the map's edges.
    virtual void showDangrous(Alarm alarm) = 0;
    virtual void clearDangrous() = 0;

protected:
    ~HudAlerts() = default;
};

// For scenes and screens, which exist only while the HUD does. Throws when there is none.
HudAlerts& hudAlerts();

}  // namespace qelt
