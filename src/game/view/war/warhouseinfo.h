// The rally screen: one rally or joint defence of the alliance, its slots and members, and what the player can do
// in it: join, reinforce, open a slot, cancel, send a member back, and look at a member's troops.
#pragma once

#include <optional>
#include <set>

#include "framework/screen.h"
#include "framework/screens/war.h"
#include "game/kit/inner_panel.h"
#include "message/union_war_message.h"

namespace qelt {

class warhouseinfo : public Screen {
public:
    void onShowWarInfo(const RallyArgs& args);
    bool onReturn() override;

private:
    void onCreate() override;
    void onEnd() override;

    void geUnionWarInfoBack(const WarDetail& detail);
    void unlockUnionWarSiteBack(const WarSlotResult& result);
    void addItemNotify(const WarSlotNotice& notice);
    void exitBattle(const WarNotice& notice);

    void initWarInfo();
    void fillSlot(Widget& slot, int number);  // from 1
    void drawWarDetail(Widget& slot);
    void drawWarInfoItem(Widget& slot, int number);
    void showState(Widget& slot, int number);
    bool openSlot(Long number);  // false for an opening that is already shown
    void updateTime();

    Count getArmysCount(int number) const;
    bool checkIsInList(Id uid) const;
    bool leadsIt() const;  // the player is member row 1

    void unlock();
    void addToTeam(int number);
    void zengyuan();
    void BuBing();
    void cancelAttack();
    void cancelAttackEx();
    void callBackSoilder(Id member);
    void openMember(int number);

    void openSoilderInfo(int number);
    void loadArmys(const WarMember& member);
    void hideSoilderInfo();

    WarType _type = WarType::Rally;
    Id _leader = 0;  // as given at opening: what `myUnionBattle` and the pushes name the war by
    std::string attackedName;
    std::string attackedUnionFlag;
    bool _canjoin = true;
    bool _ticking = false;
    std::optional<WarDetail> warInfoData;
    Id uid = 0;  // of member row 1
    Id site = 0;
    Long openSites = 0;
    Long opennums = 0;
    std::set<int> _opened;  // slots turned free while the screen shows
    int _slots = 0;         // so many are listed
    InnerPanel _armyInfo;
};

}  // namespace qelt
