// The HUD's top bar: the resources, gold, power, and the portrait with the stamina bar.
#pragma once

#include <map>
#include <optional>

#include "game/hud/hud_element.h"
#include "native/numbers.h"
#include "state/enums.h"

namespace qelt {

struct FieldChange;

class TopBar : public HudElement {
public:
    static constexpr HudSlot kSlot{"top", "hudTop", HudDepth::TopBar};

    void updateRes();
    // Redraws a figure. A gain, which the table holds already, also floats over it and, but for gold, counts up.
    void setResource(Resource resource, std::optional<Count> gain = std::nullopt);
    void setPower();
    void setFace();
    void setHP();

    // Oil and steel show from a certain level on.
    void checkResIcon();
    void checkResBuffIcon();

    // Where flying gains land: `icon(resource).screenBounds()`.
    Widget& icon(Resource resource) const;
    Widget& powerBox() const { return child<Widget>("power"); }
    Widget& portrait() const { return child<Widget>("header"); }
    void pulse(Resource resource);
    void pulsePower();

private:
    struct CountUp {
        Count value = 0;  // gained, and not shown yet
        Count step = 0;
        bool green = false;
    };

    void onCreate() override;
    void initEvent() override;
    void onShow(SceneKind scene, bool slideIn) override;

    Widget& figure(Resource resource) const;
    void startCountUp(Resource resource, Count gain);
    void countUp(Resource resource);
    void updatePower(const FieldChange& change);

    std::map<Resource, CountUp> _countUps;
};

}  // namespace qelt
