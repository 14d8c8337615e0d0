// Sells time for one running job: against items, for gold, or for nothing when little is left.
#pragma once

#include "engine/base/clock.h"
#include "game/hud/dialogs/sheet_dialog.h"
#include "native/numbers.h"
#include "state/enums.h"

namespace qelt {

class ItemStrip;

class SpeedUpDialog : public SheetDialog {
public:
    static constexpr HudSlot kSlot{"addspeed", "hudSpeedUp", HudDepth::Dialog};

    SpeedUpDialog() : SheetDialog(CloseOrder::AddSpeed) {}

    void onShowBuyTime(QueueType type, std::function<void()> onPaid);

private:
    void onCreate() override;

    ItemStrip& strip() const;
    void refresh();
    bool showTimeLeft();
    void showPrice();
    void offerFreeFinish(bool free);
    void onQueueAction();
    void pay();
    void finishFree();

    QueueType _type{};
    std::function<void()> _callback;
    Count _price = 0;       // the one on show
    Seconds _freeTime = 0;  // as it was at the opening
    Seconds _shownAt = 0;   // the server's second that the price is for
};

}  // namespace qelt
