// The cards from which the player picks a kind of soldier, defence or vehicle, wherever on the screen they lie.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "engine/ui/widget.h"
#include "native/numbers.h"
#include "state/enums.h"

namespace qelt {

class Screen;
struct SoldierRow;

class KindCards {
public:
    // The end of the job that makes a kind, for the countdowns on the cards made from then on, on `screen`'s beat.
    void countJobs(Screen& screen, std::function<std::optional<Seconds>(Id kind)> end);
    // `model` is "barrack/kindTile" or "barrack/kindRow".
    void add(Widget& host, const Widget& model, const SoldierRow& kind, const std::string& icon, bool locked);
    void clear();

    bool has(Id kind) const { return _cards.contains(kind); }
    bool empty() const { return _cards.empty(); }
    bool isLocked(Id kind) const;

    void select(Id kind);  // 0 for none
    // Also takes the marks of a running job off.
    void showCounts(QueueType job);
    // Shows the marks of the job on that kind's card; their time counts by itself.
    void showProgress(Id kind, double percent);
    // The time of the job on that kind's card, at once.
    void showTime(Id kind);

private:
    std::map<Id, Handle<Widget>> _cards;
    Screen* _screen = nullptr;
    std::function<std::optional<Seconds>(Id kind)> _jobEnd;
};

}  // namespace qelt
