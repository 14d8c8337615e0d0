#include "game/view/report/fight_show_others_layer.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "game/kit/kit.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"

namespace qelt {
namespace {

constexpr int kGuardianFace = 1005;
constexpr std::size_t kItemSlots = 5;
constexpr Long kOilLevel = 11, kSteelLevel = 15;

const FightSide& sideOf(const FightReport& r, FightSideId side) {
    return side == FightSideId::A ? r.A : r.B;
}

}  // namespace

bool fightShowOthersLayer::onShowfightShowOthers(const FightReport& record) {
    if (_info && _info->id == record.id) return true;  // as it was left, open entries and all
    _info = record;
    onShow();
    return true;
}

void fightShowOthersLayer::onEnd() {
    _info.reset();
    child<ListView>("list").removeAllChildren();
}

void fightShowOthersLayer::onShow() {
    auto& list = child<ListView>("list");
    list.removeAllChildren();
    list.addClone(child<Widget>("side")).setText(langString("进攻方"));
    for (std::size_t n = 1; n <= _info->A.info.size(); ++n) addEntry(list, FightSideId::A, n);
    list.addClone(child<Widget>("side")).setText(langString("防御方"));
    for (std::size_t n = 1; n <= _info->B.info.size(); ++n) addEntry(list, FightSideId::B, n);
}

void fightShowOthersLayer::addEntry(Widget& list, FightSideId side, std::size_t row) {
    const FightSide& rows = sideOf(*_info, side);
    const FightParticipant& who = rows.info[row - 1];
    Widget& entry = list.addClone(child<Widget>("entry"));
    entry.setTag(Tag(side == FightSideId::A ? row : 100 + row));  // the second defender is @102
    const bool guardian = side == FightSideId::B && who.type == FightParticipant::Type::TowerGuardian;
    entry.setPicture("header/face", getPlayerIcon(guardian ? Id(kGuardianFace) : who.ico));
    const std::string tag = rows.union_Name2.empty() ? "" : "[" + rows.union_Name2 + "]";
    entry.setText("header/name", guardian ? langString("黑杰克") : tag + who.name);
    entry.setText("header/power", labelValue(langString("战力"), getFormatMoney(who.powerUp), Colon::Narrow));
    entry.setText("header/powerLose", " - " + getFormatMoney(who.powerLose));
    Count deployed = 0, killed = 0;
    for (const FightTroops& t : _info->amyInfo) {
        if (t.playerid != who.id) continue;
        deployed += t.power;
        killed += t.powerlose;
    }
    entry.setText("header/troops", labelValue(langString("部队"), getFormatMoney(deployed), Colon::Narrow));
    entry.setText("header/troopsLost", " - " + getFormatMoney(killed));
    closeItems(entry, side, row);
}

void fightShowOthersLayer::openItems(Widget& entry, FightSideId side, std::size_t row) {
    if (!isOpen() || !_info || row > sideOf(*_info, side).info.size()) return;
    const FightParticipant& who = sideOf(*_info, side).info[row - 1];
    entry.show("header/open", false);
    entry.show("header/closeBtn", true);
    entry.onTap("header/closeBtn", [this, &entry, side, row] { closeItems(entry, side, row); });
    entry.onTap("header", [this, &entry, side, row] { closeItems(entry, side, row); });

    auto& details = entry.child<Widget>("details");
    details.removeAllChildren();
    details.addClone(child<Widget>("troopTitle"));
    std::vector<const FightTroops*> troops;
    for (const FightTroops& t : _info->amyInfo) {
        if (t.playerid == who.id) troops.push_back(&t);
    }
    for (auto it = troops.rbegin(); it != troops.rend(); ++it) {  // the last at the top
        const FightTroops& t = **it;
        Widget& line = details.addClone(child<Widget>("troop"));
        const SoldierRow* soldier = dd.cfgSoldier.find(t.id);
        line.setText("name", soldier ? langString(soldier->soldierName) : std::to_string(t.id));
        line.setText("step", soldier ? std::to_string(soldier->step) : "");
        line.setText("alive", getFormatMoney(t.power - t.powerlose - t.medcnt));
        line.setText("wounded", getFormatMoney(t.medcnt));
        line.setText("killed", getFormatMoney(t.powerlose));
    }
    if (side != FightSideId::A) return;

    std::vector<const FightLoot*> items;
    Count amounts[7] = {};
    for (const FightLoot& loot : _info->resInfo) {
        if (loot.playerid != who.id) continue;
        if (loot.itemType == GiftKind::Item) {
            items.push_back(&loot);
        } else if (int kind = int(loot.itemType); kind >= 2 && kind <= 6) {
            amounts[kind] = loot.itemCnt;
        }
    }
    if (!items.empty()) {
        Widget& row5 = details.addClone(child<Widget>("items"));
        for (std::size_t n = 0; n < kItemSlots; ++n) {
            const std::string slot = fmt::format("i{}", n + 1);
            auto& icon = row5.child<ItemSlot>(slot + "/slot");
            if (n < items.size()) {
                icon.setItem(getToolsIcon(items[n]->itemId), 0);
                row5.setText(slot + "/count", "+" + showKM(items[n]->itemCnt));
            } else {
                icon.setItem(kNoPicture, 0);
                row5.setText(slot + "/count", "");
            }
        }
    }
    Widget& res = details.addClone(child<Widget>("resources"));
    const auto amount = [&](std::string_view slot, GiftKind kind) {
        res.setText(std::string(slot) + "/count", "+" + showKM(amounts[int(kind)]));
    };
    amount("stone", GiftKind::Stone);
    amount("wood", GiftKind::Wood);
    amount("iron", GiftKind::Iron);
    amount("food", GiftKind::Food);
    amount("silver", GiftKind::Silver);
    const Long level = dd.myinfo["level"];
    res.show("stone", level >= kOilLevel);
    res.show("iron", level >= kSteelLevel);
}

void fightShowOthersLayer::closeItems(Widget& entry, FightSideId side, std::size_t row) {
    entry.show("header/open", true);
    entry.show("header/closeBtn", false);
    entry.onTap("header/open", [this, &entry, side, row] { openItems(entry, side, row); });
    entry.onTap("header", [this, &entry, side, row] { openItems(entry, side, row); });
    entry.child<Widget>("details").removeAllChildren();
}

}  // namespace qelt
