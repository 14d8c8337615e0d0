// What the panel that slides up for the chosen kind shows: its figures, and under them an order, a running job or a
// lock. It only fills the panel; its screen shows and hides it, as an inner panel of its own, and decides what its
// buttons do.
#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "game/view/buildings/barrack/troop_job.h"

namespace qelt {

class AmountSlider;

class Countdown;

class KindPanel {
public:
    explicit KindPanel(Widget& root) : _root(root) {}

    void showKind(const TroopJob& job, const SoldierRow& kind);

    // One of these three is on show.
    void showOrderPart(const TroopJob& job, bool dismissing, bool canDismiss);
    void showLockPart(const std::string& text, bool prominent, bool leadsToResearch);
    void showQueuePart(const std::string& text, const std::string& button, bool collects);

    AmountSlider& amount() const;
    void showRange(Count least, Count most);
    void showPrice(const Resources& need, Seconds time, Count gold);
    void showNoPrice();
    // The job's bar; its time, `jobTime`, counts by itself.
    void showProgress(double percent);
    Countdown& jobTime() const;

private:
    void showPart(std::string_view name);
    void showStars(std::string_view line, int stars, Long bonus);
    void showCost(Resource resource, const std::string& text, bool lacking);

    Widget& _root;
};

}  // namespace qelt
