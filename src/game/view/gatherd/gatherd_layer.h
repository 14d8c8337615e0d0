// The assembly ground: the roll of the city's soldiers, defences and wounded, from which some can be dismissed.
#pragma once

#include <vector>

#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "native/numbers.h"
#include "state/enums.h"

namespace qelt {

struct TroopActionResult;

// A section of the roll is named by the job that deals with its kinds: training, the wall or healing.
class gatherdLayer : public Screen {
public:
    void onShowGatherdLayer();
    bool onReturn() override;

private:
    void onCreate() override;
    void onStart() override;
    void onEnd() override;

    void updates();
    void updateTop();
    void updateList(QueueType section, const char* name, const std::vector<Id>& kinds);
    void showRow(Widget& row, QueueType section, Id kind) const;
    void openPop(QueueType section, Id kind);
    void updateSliderByNum(Count count);
    void closePop();
    void onSureDismis();
    void onArmyAction(const TroopActionResult& result);

    Long _plus = 0;       // the upkeep reduction, per mille
    InnerPanel _dismiss;  // how many of one kind to send home
    // What the dismiss popup is about.
    QueueType _type = queue::Training;
    Id _soliderid = 0;
    Count _solidernum = 0;
    Count _sliderMax = 0;  // the most that may be chosen
};

}  // namespace qelt
