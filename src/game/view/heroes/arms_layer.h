// The equipment picker: a grid of the pieces it is given, the card of the one chosen, and handing it back.
#pragma once

#include <optional>

#include "framework/screen.h"
#include "framework/screens/heroes.h"
#include "game/view/heroes/arm_grid.h"

namespace qelt {

class armsLayer : public Screen {
public:
    void onShowArmsLayer(const ArmChoice& choice);

private:
    void onCreate() override;
    void onStart() override;
    void onEnd() override;
    void updateArms(int armRow, int place);
    void onArmCheck(Widget& cell);
    void onConfirm();

    std::vector<std::int64_t> _arms;
    std::function<void(std::int64_t)> _callback;
    int _oldArmRow = 0;
    std::optional<ArmGrid> _grid;
};

}  // namespace qelt
