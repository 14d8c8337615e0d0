/*
 * Draws the list of wars straight from `dd.myUnionBattle`, keeping no copy of its own. Opening the
 * page looks up the building for its troop cap, refreshes the table and scrolls it to the top;
 * from then on a tick each second refreshes it again, so that rows follow the table as it changes.
 * A tap carries the leader's id, not the row's index, and looks the war up anew before the detail
 * dialog opens.
 */
#include "game/view/war/war_house.h"

#include "engine/ui/progress.h"
#include "framework/popups.h"
#include "framework/screens/city.h"
#include "framework/screens/war.h"
#include "game/kit/countdown.h"
#include "game/kit/row_table.h"
#include "game/view/war/war_bars.h"
#include "state/config/city_rows.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"

namespace qelt {
namespace {

constexpr int kRally = 1, kDefence = 2;
constexpr int kCityTarget = 1, kNpcTarget = 2;

const char* stateText(Long status) {
    switch (status) {
        case 0: return "联军集结中";
        case 1: return "联军已出发";
        case 2: return "等待中";
        case 3: return "联合驻守";
        default: return nullptr;
    }
}

}  // namespace

std::string warTargetLine(ConstTableRow war) {
    switch (war.as<int>("targetType")) {
        case kNpcTarget: {
            // For this kind of target `attackedUid` is a key of `cfgNpc`, not a player; an id
            // without an entry leaves the line empty.
            const NpcRow* npc = dd.cfgNpc.find(war["attackedUid"]);
            if (!npc) return "";
            return labelValue(langString("攻击目标"), nameLevel(langString(npc->name), npc->level), Colon::Padded);
        }
        case kCityTarget: {
            const std::string tag = war.text("attackedUnionFlag");
            // The tag appears only when it is exactly three bytes long; with none, or one of
            // another length, the line names the player alone.
            if (tag.size() == 3)
                return langString("目标:[{0}] {1} 的城市", {playerText(tag), playerText(war.text("attackedUname"))});
            return langString("目标: {0} 的城市", {playerText(war.text("attackedUname"))});
        }
        default: return "";
    }
}

void warHouse::onCreate() {
    onTap("info/help", [] { pop.onShowPopDialog(screen::warHouseHelp); });
    // Both callbacks read the live table. The list counts its rows from 0 and the table from 1, so
    // list row 0 shows `row(1)`.
    child<RowTable>("wars").setRows(
        {.count = [] { return dd.myUnionBattle.rowCount(); },
         .fill = [this](Widget& row, int index) { fillRow(row, dd.myUnionBattle.row(index + 1), getServerTime()); }});
}

void warHouse::onShowWarHouse(const PlotArgs& plot) {
    // Must be set before `initWarList`, which finds the building, and through it the cap, by this
    // position.
    pos = plot.pos;
    initWarList();
    updateTime();
}

bool warHouse::onBefore() {
    return false;
}

void warHouse::onStart() {
    eachSecond([this] { updateTime(); });
}

void warHouse::onEnd() {
    child<RowTable>("wars").dropRows();
    pop.onClosePopDialog(screen::warHouseHelp);
}

void warHouse::initWarList() {
    setTipsInfos();
    auto& wars = child<RowTable>("wars");
    wars.refresh();
    wars.scrollToTop();
}

void warHouse::setTipsInfos() {
    const auto built = dd.mybuilds.findRow("pos", pos);
    bid = built.as<int>("bid");
    lv = built.as<int>("level");
    const auto* level = dd.cfgBuildingUp.find(bid, lv);
    // A building level without a config entry shows a cap of 0.
    setText("info/limit", labelValue(langString("盟军总数上限"), getFormatMoney(level ? level->value1 : 0)));
}

void warHouse::fillRow(Widget& row, ConstTableRow war, Seconds now) {
    // The attacker's id marks the war in both directions, so in a defence it is the enemy's.
    // `openWarInfo` searches by the same column.
    const Id leader = war["attackUid"];
    const bool defence = war["type"] == kDefence;
    // Status 3 makes a garrison of an attack only; a defence keeps its own icon and texts whatever
    // its status.
    const bool garrison = !defence && war["status"] == 3;
    row.onTap([this, leader] { openWarInfo(leader); });
    row.setPicture("icon", defence    ? "images/icon/union_mark/img02_un.png"
                           : garrison ? "images/icon/union_mark/img03_un.png"
                                      : "images/icon/union_mark/img01_un.png");
    row.setText("name", labelValue(langString(defence ? "被攻击人" : "发起人"),
                                   war.text(defence ? "attackedUname" : "attackUname")));
    row.setText("office", std::to_string(war[defence ? "attackedUnionOffical" : "unionOffical"]));
    if (defence) {
        row.setText("target", labelValue(langString("发起人"),
                                         "【" + war.text("attackUnionFlag") + "】" + war.text("attackUname")));
    } else {
        row.setText("target",
                    garrison ? labelValue(langString("目标"), langString("据点"), Colon::Padded) : warTargetLine(war));
    }
    row.setText("strength", labelCaption(langString(defence ? "防御兵力" : "总兵力")));
    auto& reinforce = row.child<Widget>("reinforce");
    reinforce.onTap([this, leader] { openWarInfo(leader); });
    reinforce.setVisible(defence);
    reinforce.setTouchable(defence);

    const char* state = stateText(war["status"]);
    // A status that `stateText` does not know yields null, which must not reach a string: the
    // label is blanked instead.
    row.setText("state", state ? langString(state) : std::string());
    row.setText("troops", partOf(war["currentSoldiers"], war["maxSoldiers"]));
    row.show("attackBar", war["type"] == kRally);
    row.show("defenceBar", war["type"] != kRally);
    const WarBar bar = warBar(war["status"], war["statusStart"], war["statusEnd"], now);
    showLeft(row.child<Countdown>("time"), bar);
    // Both bars get the percentage, though the war's type lets only one of them show.
    row.child<ProgressBar>("attackBar").setPercent(bar.percent);
    row.child<ProgressBar>("defenceBar").setPercent(bar.percent);
}

void warHouse::updateTime() {
    child<RowTable>("wars").refresh();
    show("empty", dd.myUnionBattle.empty());
}

void warHouse::openWarInfo(Id leader) {
    const auto war = dd.myUnionBattle.findRow("attackUid", leader);
    // The war may have left the table between the drawing of the row and the tap.
    if (!war) return;
    const bool defence = war["type"] == kDefence;
    // Name and tag are those of the other side: the attacker in a defence, the target in an
    // attack.
    pop.onShowPopDialog(screen::warhouseinfo, {.leader = leader,
                                               .warType = war.as<int>("type"),
                                               .name = war.text(defence ? "attackUname" : "attackedUname"),
                                               .tag = war.text(defence ? "attackUnionFlag" : "attackedUnionFlag")});
}

}  // namespace qelt
