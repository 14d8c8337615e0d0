// The popup of a contested stronghold: who holds it with how strong a garrison, what holding it gives, its rules,
// and on a second tab the rewards that held strongholds let the alliance buy.
#pragma once

#include <map>
#include <optional>

#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "message/events/strongholds.h"

namespace qelt {

// A cross-server room's stronghold, from "cfg_kuafujudian".
struct RoomSite {
    std::string name;
    std::string pic;
    std::array<Id, 4> buff{};
    std::array<Long, 4> num{};
};

class StrongholdInfoLayer : public Screen {
public:
    void onShowStrongholdInfo(int id);
    bool onReturn() override;

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void initDate();
    void selectType(int type);
    void showList();
    void fillInfo(Widget& row, int index);
    void showHolder(Widget& block);
    void showBonus(Widget& row);
    void showBlessing(Widget& row);
    void fillReward(Widget& row, int index);
    void onJoin();
    void openPop();

    int _id = 0;
    int _type = 1;
    std::optional<StrongholdWarDetail> _info;
    std::map<int, RoomSite> _tecCfg;
    std::string _homeHelp, _homeText;
    InnerPanel _rules;
};

// The blessing's amounts as the effect texts show them: an amount over its divisor, without trailing zeros.
std::string effectAmount(Long amount, int divisor);

}  // namespace qelt
