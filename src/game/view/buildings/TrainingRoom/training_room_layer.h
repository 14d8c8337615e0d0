// The training room: resources donated for badges, badges donated for luck and levels, the effects of the level,
// and the donation cooldown that gold buys off.
#pragma once

#include <optional>

#include "engine/base/handle.h"
#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "message/build/economy.h"

namespace qelt {

class Label;

class TrainingRoomLayer : public Screen {
public:
    void onShowTrainingRoom();

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    bool onReturn() override;

    void onJuanRes(Resource resource);
    void onJuan();
    void onJiasu();
    void OnTrainingRoomAction(const TrainingRoomResult& result);
    void refreshUI(const TrainingRoomResult& info);
    void showCrit(Long badges);
    void update();
    void showCooldown();

    std::optional<TrainingRoomResult> info;  // the last answer
    Handle<Label> _crit;                     // the floating count still showing
    InnerPanel _help, _speedUp;
};

}  // namespace qelt
