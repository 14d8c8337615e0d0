/*
 * Lists the participants of one fight as a flat table of entries: a heading for each side, then
 * its participants. onShow builds the entries from a private copy of the record, and the table's
 * callbacks read them again at every refresh. A tap only flips an entry's open flag and refreshes;
 * fillEntry then redraws the row, with openItems adding the soldiers and the loot. The entries
 * hold positions in the record, so both are replaced and dropped together.
 */
#include "game/view/report/fight_show_others_layer.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "game/kit/gifts.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"

namespace qelt {
namespace {

constexpr int kGuardianFace = 1005;
constexpr std::size_t kItemSlots = 5;
// The player levels from which the stone and the iron amounts show.
constexpr Long kOilLevel = 11, kSteelLevel = 15;

const FightSide& sideOf(const FightReport& r, FightSideId side) {
    return side == FightSideId::A ? r.A : r.B;
}

}  // namespace

void fightShowOthersLayer::onCreate() {
    // The callbacks look at _entries when they are called, so after a change to it a refresh is
    // enough.
    child<RowTable>("list").setRows(
        {.count = [this] { return int(_entries.size()); },
         .fill = [this](Widget& row, int index) { fillEntry(row, std::size_t(index)); },
         .model = [this](int index) { return _entries[std::size_t(index)].row == 0 ? "side" : "entry"; },
         .fitted = true,
         // An attacker by his place from 1, a defender from 101: the second defender is @102.
         .tag =
             [this](int index) {
                 // Both headings share tag 0; only participants can be told apart by tag.
                 const Entry& entry = _entries[std::size_t(index)];
                 if (entry.row == 0) return Tag(0);
                 return Tag(entry.side == FightSideId::A ? entry.row : 100 + entry.row);
             }});
}

bool fightShowOthersLayer::onShowfightShowOthers(const FightReport& record) {
    // onEnd drops _info, so this holds only until the screen ends; after that the same report is
    // built anew with every entry closed.
    if (_info && _info->id == record.id) return true;  // as it was left, open entries and all
    _info = record;
    onShow();
    return true;
}

void fightShowOthersLayer::onEnd() {
    _info.reset();
    _entries.clear();
    child<RowTable>("list").dropRows();
}

// Each side under its heading, every entry closed.
void fightShowOthersLayer::onShow() {
    _entries.clear();
    for (const FightSideId side : {FightSideId::A, FightSideId::B}) {
        // Two attackers and one defender give five entries: A 0, A 1, A 2, B 0, B 1.
        _entries.push_back({side, 0});
        for (std::size_t n = 1; n <= sideOf(*_info, side).info.size(); ++n) _entries.push_back({side, n});
    }
    child<RowTable>("list").refresh();
}

void fightShowOthersLayer::fillEntry(Widget& entry, std::size_t index) {
    const Entry& shown = _entries[index];
    if (shown.row == 0) return entry.setText(langString(shown.side == FightSideId::A ? "进攻方" : "防御方"));
    const FightSide& rows = sideOf(*_info, shown.side);
    // Row 0 is the heading, so row 1 is info[0]. The heading has to be dealt with before this, or
    // the index would wrap below zero.
    const FightParticipant& who = rows.info[shown.row - 1];
    // Only a defender can be shown as the guardian, whose fixed face and name replace those in the
    // record.
    const bool guardian = shown.side == FightSideId::B && who.type == FightParticipant::Type::TowerGuardian;
    entry.setPicture("header/face", getPlayerIcon(guardian ? Id(kGuardianFace) : who.ico));
    const std::string tag = rows.union_Name2.empty() ? "" : "[" + rows.union_Name2 + "]";
    entry.setText("header/name", guardian ? langString("黑杰克") : tag + who.name);
    entry.setText("header/power", labelValue(langString("战力"), getFormatMoney(who.powerUp), Colon::Narrow));
    entry.setText("header/powerLose", " - " + getFormatMoney(who.powerLose));
    Count deployed = 0, killed = 0;
    // A participant may have several troop rows, one for each kind of soldier he brought, so they
    // are summed by his id. Rows of 100 and 50 with losses of 30 and 5 read 150 and - 35.
    for (const FightTroops& t : _info->amyInfo) {
        if (t.playerid != who.id) continue;
        deployed += t.power;
        killed += t.powerlose;
    }
    entry.setText("header/troops", labelValue(langString("部队"), getFormatMoney(deployed), Colon::Narrow));
    entry.setText("header/troopsLost", " - " + getFormatMoney(killed));
    // Makes a handler that sets the entry to a fixed state, not one that flips it. The entry is
    // reached by index at the time of the tap, so no reference into _entries is kept.
    const auto toggle = [this, index](bool open) {
        return [this, index, open] {
            _entries[index].open = open;
            child<RowTable>("list").refresh();
        };
    };
    entry.show("header/open", !shown.open);
    entry.show("header/closeBtn", shown.open);
    entry.onTap("header/open", toggle(true));
    entry.onTap("header/closeBtn", toggle(false));
    entry.onTap("header", toggle(!shown.open));
    auto& details = entry.child<Widget>("details");
    // The same row is filled again at each refresh; without this the details would pile up.
    details.removeAllChildren();
    if (shown.open) openItems(details, shown.side, who);
}

// Appends to details, which the caller has emptied: the soldiers for either side, then items and
// resources for an attacker.
void fightShowOthersLayer::openItems(Widget& details, FightSideId side, const FightParticipant& who) {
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
        // What is left after the dead and the wounded: of 100 with 30 dead and 10 wounded, 60.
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
            // The range check above keeps the index inside the seven places. A later row of the
            // same kind replaces the earlier amount, it does not add to it.
            amounts[kind] = loot.itemCnt;
        }
    }
    if (!items.empty()) {
        Widget& row5 = details.addClone(child<Widget>("items"));
        // All five slots are written, the spare ones as blank, so that nothing of the model shows;
        // a sixth item and those after it are left out.
        for (std::size_t n = 0; n < kItemSlots; ++n) {
            const std::string slot = fmt::format("i{}", n + 1);
            auto& icon = row5.child<ItemSlot>(slot + "/slot");
            if (n < items.size()) {
                icon.setItem(getToolsIcon(items[n]->itemId), 0);
                icon.setGrant(grantOf(int(items[n]->itemId)));
                row5.setText(slot + "/count", "+" + showKM(items[n]->itemCnt));
            } else {
                icon.setItem(kNoPicture, 0);
                row5.setText(slot + "/count", "");
            }
        }
    }
    // Added for each opened attacker, even one without any resources.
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

}  // namespace qelt
