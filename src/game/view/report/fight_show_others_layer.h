// The participants of one fight, attackers first, each of which opens to its soldiers and, for an attacker, its loot.
#pragma once

#include <optional>

#include "framework/screen.h"
#include "message/fight_report.h"

namespace qelt {

class fightShowOthersLayer : public Screen {
public:
    bool onShowfightShowOthers(const FightReport& record);

private:
    void onEnd() override;
    void onShow();
    void addEntry(Widget& list, FightSideId side, std::size_t row);
    void openItems(Widget& entry, FightSideId side, std::size_t row);
    void closeItems(Widget& entry, FightSideId side, std::size_t row);

    std::optional<FightReport> _info;
};

}  // namespace qelt
