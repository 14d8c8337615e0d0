// The end of a battle replay, over the field: won or lost, the resources carried off, the troops killed, the
// defences destroyed and the troops lost, and the ways out, back to where the replay began or to the mailbox's
// reports. It is built once and filled afresh for every replay.
#pragma once

#include "engine/base/geometry.h"
#include "framework/screen.h"
#include "game/battle/replay_state.h"

namespace qelt {

class resultLayer : public Screen {
public:
    static constexpr Tag kBubbleTag = 77;

    bool onShowPvpResult();
    void showReport(const ReplayState& state);

private:
    void onCreate() override;
    bool onBefore() override { return false; }

    void onInit();
    void onEndBattle();
    void skipDialog(int resource, int slot, Widget& slotWidget, Count amount);
    void onReports(Widget& sender, TouchPhase phase);

    std::string _name = "resultLayer";
    bool _init = false;
    std::array<Count, 5> _res{};
    Color _titleColor;
};

}  // namespace qelt
