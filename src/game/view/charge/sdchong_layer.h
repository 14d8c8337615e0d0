// The two top-up events: the days in a row on which the player topped up, and the tiers of all topped up in the
// event. The page is drawn once an opening; only its countdown follows the clock.
#pragma once

#include <optional>

#include "engine/base/clock.h"
#include "framework/screen.h"
#include "framework/screens/store.h"

namespace qelt {

class GiftSlot;

class sdchongLayer : public Screen {
public:
    void onShowsdchong(TopUpEvent type);

private:
    void onCreate() override;
    void onStart() override;
    void onEnd() override;

    void showList();
    void showContinuous();
    void showCumulative();
    std::optional<Seconds> eventEnd() const;
    void update();
    void fillItems(Widget& row, const std::string& gifts, int slots, bool grey);
    void showTip(GiftSlot& slot);

    TopUpEvent _type = TopUpEvent::Cumulative;
};

}  // namespace qelt
