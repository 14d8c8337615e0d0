// For an order that lacks resources: what is short, the items that would help, and the gold that makes up the rest.
#pragma once

#include "game/hud/dialogs/sheet_dialog.h"
#include "state/rules/costs.h"

namespace qelt {

class BuyResources : public SheetDialog {
public:
    static constexpr HudSlot kSlot{"buyres", "hudBuyRes", HudDepth::Dialog};

    BuyResources() : SheetDialog(CloseOrder::AddSpeed) {}
    void onShowBuyRes(QueueType job, int id, Count amount, std::function<void()> onPaid);

private:
    struct Needs {
        Resources resources;
        int item = 0;
        Count itemCount = 0;
    };

    static Needs needsOf(QueueType job, int id, Count amount);

    void onCreate() override;
    void listen();
    Count price() const;
    void showNeeds();
    void showPrice();
    void pay();

    Needs _needs;
    std::string_view _action;  // the source text of the button when nothing is short
    std::function<void()> _callback;
};

}  // namespace qelt
