// The rally screen's view of one member's troops: his hero and each kind of soldier that he sends, and, for the
// player's own garrison, the buttons to withdraw or add troops. The slots and the rally itself are in
// `warhouseinfo.cpp`.
#include "game/view/war/warhouseinfo.h"

#include "engine/ui/scroll_view.h"
#include "game/kit/kit.h"
#include "game/view/war/war_troops.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"

namespace qelt {
namespace {

constexpr std::size_t kIconsInARow = 3;
constexpr float kOneRow = 296, kTwoRows = 579, kActionBar = 120;

}  // namespace

void warhouseinfo::openSoilderInfo(int number) {
    if (!warInfoData || number < 1 || number > int(warInfoData->data.size())) return;
    const WarMember& member = warInfoData->data[std::size_t(number - 1)];
    Widget& view = child<Widget>("armyInfo/view");
    view.setText("num_text", getFormatMoney(soldiersOf(member)));
    view.setText("chu_title", langString("{0}的军队", {playerText(member.name)}));
    const bool own = warInfoData->status == WarStatus::Garrison && member.uid == dd.uid;
    view.show("oper", own);
    view.show("oper/cancel", own && number == 1);
    loadArmys(member);

    _armyInfo.show();
}

void warhouseinfo::loadArmys(const WarMember& member) {
    auto& list = child<ScrollView>("armyInfo/view/list");
    Widget& grid = list.child<Widget>("grid");
    grid.removeAllChildren();
    const Widget& model = child<Widget>("armyInfo/armyItem");
    if (member.heroGID > 0) {
        Widget& hero = grid.addClone(model);
        hero.setPicture("icon", getHeroIcon(member.heroGID));
        hero.setText("nums", levelText(member.heroLevel));
        hero.show("star", false);
        const HeroRow* kind = dd.cfgHero.find(member.heroGID);
        hero.setText("name_text", !member.heroName.empty() ? langString(member.heroName)
                                  : kind                   ? langString(kind->name)
                                                           : "");
    }
    for (const SentSoldiers& kind : sentSoldiers(member, true)) {
        Widget& icon = grid.addClone(model);
        icon.setPicture("icon", kind.icon);
        icon.setText("nums", getFormatMoney(kind.count));
        icon.setText("star", starLine(kind.step));
        icon.show("name_text", false);
    }
    // The action bar takes the foot of a grid area made higher by its own height.
    const bool bar = child("armyInfo/view/oper").isVisible();
    list.show("underBar", bar);
    list.setHeight((grid.children().size() > kIconsInARow ? kTwoRows : kOneRow) + (bar ? kActionBar : 0));
    list.scrollToTop();
}

void warhouseinfo::hideSoilderInfo() {
    child("armyInfo/view/list/grid").removeAllChildren();
    _armyInfo.hide();
}

}  // namespace qelt
