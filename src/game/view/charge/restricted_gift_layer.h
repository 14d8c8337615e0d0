// The limited packs I to III of a timed event: each is bought through the one-offer popup, after the one before it,
// and then gives a bonus on each of seven days, claimed here once a day.
#pragma once

#include <map>

#include <array>
#include <string>

#include "framework/screen.h"
#include "native/net_table.h"
#include "state/config/store_queries.h"

namespace qelt {

struct Drops;

class RestrictedGiftLayer : public Screen {
public:
    // A row of cfg_charge_purchase.
    using Pack = DailyPackRow;

    static constexpr int kPacks = 3;

    void onShowRestrictedGiftLayer();

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    bool onReturn() override;

    void refshUI();
    void update();
    void showBanner();
    void showClaim(Widget& panel, ConstTableRow row);
    bool showClaimable(Widget& panel, ConstTableRow row);
    void join(int pack);
    void showDay(int pack);
    void popRewardDialog(const Drops& drops);
    Widget& packPanel(int pack);

    std::map<int, Pack> _cfg;
    int _asked = 0;  // the pack that the confirm panel is about
};

}  // namespace qelt
