// Takes the world map to a cell whose coordinates the player types.
#pragma once

#include "game/hud/hud_element.h"
#include "native/numbers.h"

namespace qelt {

class CellSearch : public HudDialog {
public:
    static constexpr HudSlot kSlot{"search", "hudSearch", HudDepth::Dialog};

    void showSearch();

private:
    void onCreate() override;
    void onCloseSearch() { dismiss(); }
    void onWorldGo();
    void worldGo();

    // As they were typed last; both 0 before that.
    Long _x = 0;
    Long _y = 0;
};

}  // namespace qelt
