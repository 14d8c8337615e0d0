// The diplomacy, the alliance home's third tab: the server's alliances by power, page by page, narrowed to the
// friends, the neutral or the enemies of the player's alliance; its leader and deputies set a relation in a panel.
#pragma once

#include <vector>

#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "game/kit/spinner.h"
#include "message/union/lists.h"
#include "message/union/perks.h"

namespace qelt {

class unionDiplomacyLayer : public Screen {
public:
    void onShowUnionDiplomacy();
    // The screen holds nothing that the home's back key must close first.
    bool onClose() const { return false; }

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void initState();
    void checkUpdate();
    void onUpdate(const UnionRankPage& page);
    void updatePage();
    void fillRow(Widget& row, std::size_t index);
    void showRelation(Widget& row, UnionRelation relation) const;
    void selectFilter(UnionRelation filter);
    void rowTapped(std::size_t index);
    void updatePop();
    void selectRelation(UnionRelation relation);
    void closePop();
    void updateRelation(const RelationResult& result);

    std::vector<RankedRecord> _history;
    UnionRelation _serach = UnionRelation::Any;
    Long _lastID = 0;
    std::size_t _drawn = 0;  // the rows shown: up to the last that a page brought
    bool _isLast = false;
    std::size_t selKey = 0;  // from 1; 0 while the panel is closed
    UnionRelation selRelation = UnionRelation::Neutral;
    Spinner _spinner;
    InnerPanel _pop;  // the relation of the row tapped, over the mask
};

}  // namespace qelt
