// The alliances of the server by rank, loaded a page at a time as the player pulls the list past its end; a row opens
// that alliance's profile. The join page embeds it as a child screen.
#pragma once

#include <vector>

#include "framework/screen.h"
#include "framework/screens/alliance.h"
#include "game/kit/spinner.h"
#include "message/union/lists.h"

namespace qelt {

class unionRankLayer : public Screen, public UnionRankView {
public:
    void onShowUnionRank();
    bool onClose() override;

private:
    void onCreate() override;
    bool onBefore() override { return false; }  // the embedder shows it at once
    void onStart() override;
    void onEnd() override;

    void checkUpdate();
    void onUpdate(const UnionRankPage& page);
    void updatePage();
    void fillRow(Widget& row, const RankedRecord& r);
    void showWaiting(bool play);

    std::vector<RankedRecord> _history;
    Long _lastID = 0;
    int _drawn = 0;  // the rows shown: up to the last that a page brought
    bool _isLast = false;
    UnionRelation _serach = UnionRelation::Any;
    Spinner _spinner;
};

}  // namespace qelt
