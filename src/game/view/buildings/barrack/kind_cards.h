// The cards from which the player picks a kind of soldier, defence or vehicle, wherever on the screen they lie.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/ui/widget.h"
#include "native/numbers.h"
#include "state/enums.h"

namespace qelt {

class ScrollView;
struct SoldierRow;

class KindCards {
public:
    // `model` is "barrack/kindTile" or "barrack/kindRow".
    void add(Widget& host, const Widget& model, const SoldierRow& kind, const std::string& icon, bool locked);
    void clear();

    bool has(Id kind) const { return _cards.contains(kind); }
    bool empty() const { return _cards.empty(); }
    bool isLocked(Id kind) const;

    void select(Id kind);  // 0 for none
    // Also takes the marks of a running job off.
    void showCounts(QueueType job);
    void showProgress(Id kind, double percent, const std::string& time);

private:
    std::map<Id, Handle<Widget>> _cards;
};

// Fills a "barrack/squadCard".
void showSquad(Widget& card, Id soldier, int tier, const std::string& count);
// Makes a view as high as its `grid` of those cards, up to two rows.
void fitSquads(ScrollView& view);

}  // namespace qelt
