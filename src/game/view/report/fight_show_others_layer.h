// The participants of one fight, attackers first, each of which opens to its soldiers and, for an attacker, its loot.
#pragma once

#include <optional>
#include <vector>

#include "framework/screen.h"
#include "message/fight_report.h"

namespace qelt {

class fightShowOthersLayer : public Screen {
public:
    bool onShowfightShowOthers(const FightReport& record);

private:
    // A side's heading (row 0) or one of its participants (from 1).
    struct Entry {
        FightSideId side;
        std::size_t row = 0;
        bool open = false;
    };

    void onCreate() override;
    void onEnd() override;
    void onShow();
    void fillEntry(Widget& entry, std::size_t index);
    void openItems(Widget& details, FightSideId side, const FightParticipant& who);

    std::optional<FightReport> _info;
    std::vector<Entry> _entries;  // as the list shows them
};

}  // namespace qelt
