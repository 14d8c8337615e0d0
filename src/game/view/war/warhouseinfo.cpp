/*
 * Shows one war in detail, slot by slot, and sends the player's orders about it. Opening clears
 * the old state and asks for the detail; the reply is kept in `warInfoData`, from which
 * `initWarInfo` works out the header and the number of slots. After that a tick each second copies
 * the status, times and soldiers from `dd.myUnionBattle` into the detail and refreshes the list,
 * which draws itself through `fillSlot`. Notices edit the same detail in between. It is empty
 * until the reply comes, so handlers test it before use.
 */
#include "game/view/war/warhouseinfo.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/actions.h"
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/troops.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "framework/world_grid.h"
#include "game/kit/countdown.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "game/kit/row_table.h"
#include "game/view/war/war_bars.h"
#include "game/view/war/war_troops.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Long kMostSlots = 25;
constexpr Long kFreeSlots = 3;
// Its stock decides whether a slot can be opened with items, and its config value sets the price
// in gold.
constexpr Id kSlotItem = 1016;
constexpr Id kSlotEffect = 1006;
constexpr float kSlideSeconds = 0.5F;
constexpr const char* kNextPicture = "public/img01_next.png";

// The war hall's own form of a cell, with a blank where the others have a comma.
std::string cellText(Id cell) {
    const CellXY at = MapidToXY(cell);
    return langString("(X:{0} Y:{1})", at.x, at.y);
}

// The word alone when there is no name to follow it: a target without one must not read "Target:".
std::string namedWithTag(const std::string& name, const std::string& tag) {
    if (name.empty()) return "";
    return tag.empty() ? ": " + name : ": [" + tag + "] " + name;
}

const char* stateText(WarStatus status) {
    switch (status) {
        case WarStatus::Gathering: return "集结中";
        case WarStatus::Marching: return "出征中";
        case WarStatus::Garrison: return "驻守中";
        // A waiting war reads so, and so does a status outside the three above.
        default: return "等待中";
    }
}

// Hides the cancel or send-back button, so that the state's bar takes the room.
void setProgressSize(Widget& slot) {
    slot.show("panel/cancelbtn", false);
}

// Alliance, tag and level are the player's own; the caller gives only the kind, the place and the
// leader. `maxarmys` is left at its default, and the orders that are bound by the rally's cap set
// it afterwards.
MarchTarget ownAllianceTarget(MarchKind kind, int cid, Id leader) {
    return {.kind = kind,
            .cid = cid,
            .uid = leader,
            .unionid = dd.myUnion["unionid"],
            .level = dd.myinfo.as<int>("level"),
            .name = dd.myUnion.text("unionname"),
            .tag = dd.myUnion.text("unionflag")};
}

}  // namespace

void warhouseinfo::onCreate() {
    // The Chinese buttons read as the march states 撤回 and 部队补充 do; the English says what they do.
    setText("armyInfo/view/oper/cancel", langString("Withdraw"));
    setText("armyInfo/view/oper/join", langString("Add troops"));
    onTap("armyInfo/view/oper/cancel", [this] { cancelAttackEx(); });
    onTap("armyInfo/view/oper/join", [this] { BuBing(); });
    _armyInfo.attach(child<Widget>("armyInfo"), {.seconds = kSlideSeconds, .box = &child<Widget>("armyInfo/view")});
    // The leader's slot first, in the room of its reinforcement line; every other one compact.
    child<RowTable>("contain2/listcontain")
        .setRows({.count = [this] { return warInfoData ? _slots : 0; },
                  .fill = [this](Widget& slot, int index) { fillSlot(slot, index + 1); },
                  .model = [](int index) { return index == 0 ? "item" : "slot"; },
                  .fitted = true});
}

void warhouseinfo::onShowWarInfo(const RallyArgs& args) {
    _type = WarType(args.warType);
    _leader = args.leader;
    attackedName = args.name;
    attackedUnionFlag = args.tag;
    _canjoin = true;
    // Lets the first reply of this showing start the tick; later replies find it set.
    _ticking = false;
    warInfoData.reset();
    _opened.clear();
    show("contain2", false);
    hideSoilderInfo();
    // With no slots and no detail, this refresh clears the rows of the war shown before, so they
    // don't stand there while the reply is awaited.
    _slots = 0;
    child<RowTable>("contain2/listcontain").refresh();

    NetLayer& net = *qz.net;
    // The handlers are in place before the request goes out at the end, so the reply finds its
    // own.
    whileOpen(net.registerEvent(Qmb_getUnionWarInfo, [this](const WarDetail& r) { geUnionWarInfoBack(r); }));
    whileOpen(net.registerEvent(Qmb_unlockUnionWarSite, [this](const WarSlotResult& r) { unlockUnionWarSiteBack(r); }));
    whileOpen(net.registerEvent(Qmb_unionWarAddItemNotify, [this](const WarSlotNotice& r) { addItemNotify(r); }));
    whileOpen(net.registerEvent(Qmb_unionWarAllyWarReturn, [](const WarReturnResult& r) { refuse(r.code); }));
    whileOpen(net.registerEvent(Qmb_unionWarNotify, [this](const WarNotice& r) { exitBattle(r); }));
    // Without a war type and a leader above 0 nothing is asked for, and the list stays empty.
    if (args.warType > 0 && args.leader > 0) net.rpc(warDetailRequest(_type, _leader), Mask::Clear);
}

void warhouseinfo::onEnd() {
    hideSoilderInfo();
    warInfoData.reset();
    _opened.clear();
    _slots = 0;
    child<RowTable>("contain2/listcontain").dropRows();
}

bool warhouseinfo::onReturn() {
    // Asked before the panel is hidden, so that the result tells whether there was one to close.
    const bool showing = _armyInfo.isShown();
    hideSoilderInfo();
    return showing;
}

bool warhouseinfo::leadsIt() const {
    // `uid` is the first member of the detail, set by `initWarInfo`, and not `_leader`. In a
    // defence the two differ: `_leader` is the attacker, by whom the war is found, while the first
    // member is the player under attack. There this asks whether the player is the one attacked.
    return uid == dd.uid;
}

void warhouseinfo::geUnionWarInfoBack(const WarDetail& detail) {
    // A refused request leaves the detail empty, and with it the list.
    if (refuse(detail.code)) return;
    warInfoData = detail;
    initWarInfo();
}

void warhouseinfo::initWarInfo() {
    const WarDetail& war = *warInfoData;
    show("contain2");
    uid = war.data.empty() ? 0 : war.data.front().uid;
    site = war.site;

    const Long bonus = dd.myeffect.findRow("id", kSlotEffect)["param"];
    openSites = std::clamp<Long>(war.slotOpened, 0, kMostSlots);  // a reply can't open more places than a rally has
    // A rally shows its open slots and one locked slot to buy: 5 open give 6 rows, but 25 open
    // give 25, since there is no more to offer. A defence has just one row for each member.
    const Long slots = _type == WarType::Rally ? openSites + (openSites < kMostSlots ? 1 : 0) : Long(war.data.size());
    // The slots opened beyond the free ones and the effect's bonus. With 5 open and a bonus of 1
    // it is 5 - 3 - 1 = 1, so the next slot costs 2 items.
    opennums = openSites - kFreeSlots - bonus;

    if (attackedName.empty()) {  // opened without a name: the alliance's war list knows the other side
        const bool defence = _type != WarType::Rally;
        if (const auto row = dd.myUnionBattle.findRow("attackUid", _leader)) {
            attackedName = row.text(defence ? "attackUname" : "attackedUname");
            attackedUnionFlag = row.text(defence ? "attackUnionFlag" : "attackedUnionFlag");
        }
    }
    setText("contain2/info/chu_power", langString("Power:") + getFormatMoney(war.fighting));
    if (_type == WarType::Rally) {
        // A garrison has no opponent to name: the line gives the stronghold instead, and the power
        // is blanked.
        if (war.status == WarStatus::Garrison) {
            setText("contain2/info/attacklabel", labelValue(langString("联合驻守"), langString("据点"), Colon::Spaced));
            setText("contain2/info/chu_power", "");
        } else {
            setText("contain2/info/attacklabel",
                    langString("攻击目标") + namedWithTag(attackedName, attackedUnionFlag));
        }
        setText("contain2/info/site", cellText(site));
        child<Widget>("contain2/info").setSkin("header");
    } else {
        setText("contain2/info/attacklabel", langString("攻击来自") + namedWithTag(attackedName, attackedUnionFlag));
        // A defence gives the cell in `buildMapID`, where a rally gives `site`.
        setText("contain2/info/site", cellText(war.buildMapID));
        child<Widget>("contain2/info").setSkin("stripe2");  // the defence look
    }

    // Must come before `updateTime`, which can take the right to join away but does not give it
    // back.
    _canjoin = !checkIsInList(dd.uid);
    // The first slot is drawn even when the detail has no members; `drawWarDetail` then leaves its
    // name blank.
    _slots = int(std::max<Long>(slots, 1));
    updateTime();
    child<RowTable>("contain2/listcontain").scrollToTop(0.2F);

    // A second reply in the same showing must not add a second tick.
    if (!_ticking) eachSecond([this] { updateTime(); });
    _ticking = true;
}

// Runs only while the detail is held, as the list counts no rows without it; the drawing functions
// below rely on that and read it unchecked. `number` counts from 1, and slot 1 is the leader's.
void warhouseinfo::fillSlot(Widget& slot, int number) {
    slot.child<Widget>("infobtn").onTap([this, number] { openSoilderInfo(number); });
    slot.child<Widget>("zengyuanbtn").onTap([this] { zengyuan(); });
    slot.child<Widget>("btn_open").onTouch(listTap([this](Widget&) { unlock(); }));
    slot.child<Widget>("btn_join").onTouch(listTap([this, number](Widget&) { addToTeam(number); }));
    slot.child<Widget>("panel/cancelbtn").onTouch(listTap([this, number](Widget&) {
        // On the first slot the button calls off the whole attack; on the others it concerns that
        // one member.
        if (number == 1) return cancelAttack();
        openMember(number);
    }));
    // Shown afresh on each fill, because the steps that follow decide whether to hide it. Without
    // this a button hidden once, say during a march, would stay hidden.
    slot.show("panel/cancelbtn");
    if (number == 1) {
        drawWarDetail(slot);
    } else {
        drawWarInfoItem(slot, number);
    }
    // Comes last, since the war's status may hide a cancel button that the drawing has just shown.
    showState(slot, number);
}

void warhouseinfo::drawWarDetail(Widget& slot) {
    const WarDetail& war = *warInfoData;
    const WarMember* head = war.data.empty() ? nullptr : &war.data.front();
    slot.setText("panelname/name", head ? head->name : "");
    slot.setText("panelname/uLevel", std::to_string(head ? head->unionJob : 0));
    slot.setText("numrow/nums", getFormatMoney(getArmysCount(1)));
    slot.setPicture("box/icon", getPlayerIcon(head ? int(head->face) : 0));
    const std::string cap = partOf(war.currentSoldiers, war.maxSoldiers);
    const bool defence = _type == WarType::Defence;
    // The type picks one of two bars; `showState` sets the percentage of both.
    slot.show("panel/bg/progress", !defence);
    slot.show("panel/bg/progress1", defence);
    if (defence) {
        slot.setText("zengyuan", labelValue(langString("增援部队上线"), cap, Colon::Narrow));
        slot.setText("panelname/lab_name", labelCaption(langString("防御方")));
        slot.show("panel/cancelbtn", false);
        // The player under attack can't reinforce himself, so the button is for the others.
        slot.show("zengyuanbtn", !leadsIt());
        return;
    }
    slot.setText("zengyuan", labelValue(langString("进攻部队上线"), cap, Colon::Narrow));
    slot.setText("panelname/lab_name", labelCaption(langString("发起人")));
    slot.show("zengyuanbtn", false);
    slot.setPicture("infobtn", war.status == WarStatus::Garrison ? kNextPicture : "");
    // Only the leader calls off a rally, and not from this button once it is a garrison: that goes
    // through the troop panel, whose question in `cancelAttackEx` speaks of leaving the
    // stronghold.
    const bool cancels = war.status != WarStatus::Garrison && leadsIt();
    slot.child<Widget>("panel/cancelbtn").setTouchable(cancels);
    if (!cancels) setProgressSize(slot);
}

void warhouseinfo::drawWarInfoItem(Widget& slot, int number) {
    const WarDetail& war = *warInfoData;
    slot.show("zengyuan", false);
    slot.show("zengyuanbtn", false);

    // Members are matched first, then free slots, then the locked one. With 3 members and 5 open
    // places, slots 2 and 3 show members, 4 and 5 can be joined and 6 is locked. A member in a
    // slot above `openSites` is still drawn as a member.
    if (number <= Long(war.data.size())) {
        const WarMember& member = war.data[std::size_t(number - 1)];
        for (const char* part : {"panel", "panelname", "numrow", "infobtn"}) slot.show(part);
        for (const char* part : {"btn_join", "btn_open", "chu_emptysite", "needitempanel"}) slot.show(part, false);
        slot.child<Widget>("infobtn").setTouchable(true);
        slot.setPicture("infobtn", war.status == WarStatus::Garrison ? kNextPicture : "");
        slot.setText("panelname/lab_name", labelCaption(langString("增援人")));
        slot.setText("panelname/name", member.name);
        slot.setText("panelname/uLevel", std::to_string(member.unionJob));
        slot.setText("numrow/nums", getFormatMoney(soldiersOf(member)));
        slot.setPicture("box/icon", getPlayerIcon(member.face));
        slot.show("panel/cancelbtn");
        slot.setText("panel/cancelbtn/chu_label", langString(_type == WarType::Rally && leadsIt() ? "送回" : "取消"));
        // Only the leader sends members back; in a defence nobody here does.
        if (_type == WarType::Defence || !leadsIt()) setProgressSize(slot);
        return;
    }

    for (const char* part : {"panelname", "numrow", "infobtn", "panel"}) slot.show(part, false);
    slot.show("chu_emptysite");
    slot.setPicture("box/icon", "");
    const bool locked = number > openSites;
    slot.show("btn_open", locked);
    slot.show("btn_join", !locked);
    slot.show("needitempanel", locked);
    if (!locked) {
        slot.setText("btn_join/chu_label", langString("加入"));
        slot.child<Widget>("btn_join").setBright(_canjoin);
        return;
    }
    // Each slot costs one item more than the last. With `opennums` at 1 the next needs 2 items, or
    // twice the item's value in gold; the gold price shows only when the items fall short.
    const Count n = opennums + 1;
    const Count price = n * dd.cfgProp[kSlotItem].value;
    const bool hasItems = getToolsCount(kSlotItem) >= n;
    slot.setText("btn_open/chu_label", langString("Open"));
    slot.show("btn_open/icon", !hasItems);
    slot.show("btn_open/nums", !hasItems);
    slot.setText("btn_open/nums", getFormatMoney(price));
    slot.child("btn_open/nums").setColor(dd.gold() < price ? palette::kBad : palette::kText);
    slot.setText("needitempanel/nums", countText(n));
    slot.child("needitempanel/nums").setColor(hasItems ? palette::kText : palette::kBad);
}

// A slot opened while the screen shows is free at once, and the next one is offered.
bool warhouseinfo::openSlot(Long number) {
    // The buyer's reply and the notice can both report the same slot. With 5 open, the first
    // message about slot 6 raises `openSites` to 6, and the second stops here instead of counting
    // it twice.
    if (number <= openSites) return false;
    _opened.insert(int(number));
    ++openSites;
    // A new locked row follows only below the cap. When the 25th slot opens, the row that was
    // locked becomes the free one, and there is no next slot to price.
    if (_slots < kMostSlots) {
        ++opennums;
        ++_slots;
    }
    child<RowTable>("contain2/listcontain").refresh();
    return true;
}

void warhouseinfo::updateTime() {
    if (!warInfoData) return;
    WarDetail& war = *warInfoData;
    // While the alliance's list has the war, its values replace those of the detail; once the row
    // is gone the last ones stay.
    if (const auto row = dd.myUnionBattle.findRow("attackUid", _leader)) {
        war.currentSoldiers = row["currentSoldiers"];
        war.status = row.as<WarStatus>("status");
        war.statusEnd = row["statusEnd"];
        war.statusStart = row["statusStart"];
    }
    // No one joins a waiting war, or one with a status beyond the known ones.
    if (war.status == WarStatus::Waiting || int(war.status) > int(WarStatus::Garrison)) _canjoin = false;
    child<RowTable>("contain2/listcontain").refresh();
}

// The slot's state, its bar and its time, as they stand this second.
void warhouseinfo::showState(Widget& slot, int number) {
    const WarDetail& war = *warInfoData;
    const char* state = stateText(war.status);
    const bool waiting = war.status == WarStatus::Waiting;
    // This form of `warBar` knows nothing of waiting and goes by the times alone. The first slot
    // of a defence uses it as it is; the other slots rest full and at zero while the war waits.
    const WarBar formula = warBar(war.statusStart, war.statusEnd, getServerTime());
    WarBar bar = waiting ? WarBar{} : formula;
    const std::string cap = partOf(war.currentSoldiers, war.maxSoldiers);
    if (number == 1 && _type == WarType::Rally) {
        slot.setText("zengyuan", labelValue(langString("进攻部队上线"), cap, Colon::Narrow));
        slot.setText("panel/state/label", langString(state));
        // Once the troops march, the leader's button goes too.
        if (war.status == WarStatus::Marching) setProgressSize(slot);
    } else if (number == 1) {
        slot.setText("zengyuan", labelValue(langString("增援部队上线"), cap, Colon::Narrow));
        slot.setText("panel/state/label", langString("敌军行进中:"));
        bar = formula;
    } else {
        slot.setText("panel/state/label", langString(_type == WarType::Defence ? "援军集结中:" : state));
        slot.child<Widget>("panel/cancelbtn").setBright(war.status != WarStatus::Marching);
        if (_type == WarType::Rally && !leadsIt() && number <= Long(war.data.size())) setProgressSize(slot);
    }
    showLeft(slot.child<Countdown>("panel/state/time"), bar);
    slot.child<ProgressBar>("panel/bg/progress").setPercent(bar.percent);
    slot.child<ProgressBar>("panel/bg/progress1").setPercent(bar.percent);

    // The leader's last slot keeps its join button, which tells him that he cannot join.
    auto& join = slot.child<Widget>("btn_join");
    const bool last = leadsIt() && number == _slots;
    join.setBright(_canjoin);
    // On that last slot the button stays touchable though dimmed, so that a tap reaches the
    // message in `addToTeam`.
    join.setTouchable(last || _canjoin);
}

Count warhouseinfo::getArmysCount(int number) const {
    // Slots count from 1; one without a member, or a call before the detail is there, gives 0.
    if (!warInfoData || number < 1 || number > int(warInfoData->data.size())) return 0;
    return soldiersOf(warInfoData->data[std::size_t(number - 1)]);
}

bool warhouseinfo::checkIsInList(Id member) const {
    if (!warInfoData) return false;
    return std::ranges::any_of(warInfoData->data, [member](const WarMember& row) { return row.uid == member; });
}

void warhouseinfo::unlock() {
    const Count n = opennums + 1;
    // Items are used without a question when there are enough. Gold is spent only after the player
    // confirms, and the dialog keeps the leader's id by value, so the answer applies to the war
    // that was asked about.
    if (getToolsCount(kSlotItem) >= n) return unlockUnionWarSite(_leader, SlotPayment::Item);
    dialogs().onShowSure(*this, {.title = langString("道具不足提示"),
                                 .text = langString("您的道具不足，但可以直接花费金币完成?\n确定要直接使用金币吗?"),
                                 .onConfirm = [leader = _leader] { unlockUnionWarSite(leader, SlotPayment::Gold); },
                                 .look = SureLook::Warning});
}

void warhouseinfo::unlockUnionWarSiteBack(const WarSlotResult& result) {
    if (refuse(result.code)) return;
    // A reply about another war must not open a slot in this one.
    if (!warInfoData || result.nLeaderID != _leader) return;
    // The message appears only if this reply opened the slot; when the notice came first, it has
    // been shown already.
    if (openSlot(result.nSlot)) tip("新槽位开启!", TipStyle::Good);
}

void warhouseinfo::addToTeam(int number) {
    if (!warInfoData) return;
    if (leadsIt()) return tip("您不能加入!");
    if (_opened.contains(number) && checkIsInList(dd.uid)) return tip("您已经加入!");
    // Joining passes the player's own city as the place, where the two orders below pass `site`.
    MarchTarget target = ownAllianceTarget(MarchKind::JoinRally, dd.mycity.as<int>("cid"), uid);
    // The room left under the cap: 500,000 at most with 420,000 already there leaves 80,000 to
    // send.
    target.maxarmys = warInfoData->maxSoldiers - warInfoData->currentSoldiers;
    pop.onShowPopDialog(screen::chuzhen, target);
}

void warhouseinfo::zengyuan() {
    if (!warInfoData || leadsIt()) return;
    pop.onShowPopDialog(screen::chuzhen, ownAllianceTarget(MarchKind::Reinforce, int(site), uid));
}

void warhouseinfo::BuBing() {
    if (!warInfoData) return;
    // The reverse of joining: only a player who already has troops in the war can add to them.
    if (!checkIsInList(dd.uid)) return tip("您不在队伍里!");
    MarchTarget target = ownAllianceTarget(MarchKind::AddToRally, int(site), uid);
    target.maxarmys = warInfoData->maxSoldiers - warInfoData->currentSoldiers;
    pop.onShowPopDialog(screen::chuzhen, target);
}

void warhouseinfo::cancelAttack() {
    dialogs().onShowSure(*this,
                         {.title = langString("警告"), .text = langString("确定取消攻击么?"), .onConfirm = [this] {
                              // The request carries no id of the war, and the page closes without
                              // waiting for an answer.
                              qz.net->rpc(cancelWarRequest(), Mask::Clear);
                              close();
                          }});
}

void warhouseinfo::cancelAttackEx() {
    dialogs().onShowSure(
        *this, {.title = langString("警告"),
                .text = langString("由于你是集结攻击发起者，退出驻守后所有成员都将退出据点防守，是否确定要撤离？"),
                .onConfirm = [this] {
                    // The same request as in `cancelAttack`; only the question differs.
                    qz.net->rpc(cancelWarRequest(), Mask::Clear);
                    close();
                }});
}

void warhouseinfo::openMember(int number) {
    if (!warInfoData || number < 1 || number > int(warInfoData->data.size())) return;
    // The member's id goes on, not the slot's number, because the list may shift while the
    // question is open.
    callBackSoilder(warInfoData->data[std::size_t(number - 1)].uid);
}

void warhouseinfo::callBackSoilder(Id member) {
    // Nothing is taken off the list here; the member leaves it when a notice with the negated id
    // arrives.
    dialogs().onShowSure(*this, {.title = langString("警告"),
                                 .text = langString("确定送回该队伍么?"),
                                 .onConfirm = [member] { qz.net->rpc(sendBackRequest(member), Mask::Clear); }});
}

void warhouseinfo::addItemNotify(const WarSlotNotice& notice) {
    if (notice.attackUid != _leader || !warInfoData) return;
    WarDetail& war = *warInfoData;
    // The sign of the id tells what happened: 0 means a slot was opened, -42 that member 42 has
    // left, and 42 that this member has joined or changed.
    const Id member = notice.member.uid;
    if (member == 0) {
        // Tested before `openSlot`, which raises `openSites` and would make the comparison fail.
        if (notice.nSlot > openSites) tip("新槽位开启!", TipStyle::Good);
        openSlot(notice.nSlot);
        return;
    }
    if (member < 0) {
        // The search starts at the second member, so the leader's row is not removed this way.
        // `min` keeps the start inside an empty list, where `begin() + 1` would lie beyond the
        // end.
        const auto gone = std::find_if(war.data.begin() + std::min<std::ptrdiff_t>(1, std::ssize(war.data)),
                                       war.data.end(), [&](const WarMember& row) { return row.uid == -member; });
        if (gone == war.data.end()) return;
        // Worked out before the erase, which invalidates the iterator.
        const int row = int(gone - war.data.begin()) + 1;
        war.data.erase(gone);
        // A defence's slots close up; a rally's stay, drawn again from the member's place on.
        if (_type == WarType::Defence && row <= _slots) --_slots;
        child<RowTable>("contain2/listcontain").refresh();
        if (-member == dd.uid) {
            // Having left, the player may join again, unless `updateTime` finds that the status
            // forbids it.
            _canjoin = true;
            updateTime();
        }
        return;
    }
    auto found = std::ranges::find(war.data, member, &WarMember::uid);
    if (found == war.data.end()) {
        war.data.push_back(notice.member);
        // Grows only when the members outnumber the rows. In a defence with 2 members and 2 rows a
        // third adds a row; in a rally the newcomer usually takes a free slot.
        _slots = std::max(_slots, int(war.data.size()));
        child<RowTable>("contain2/listcontain").refresh();
    } else {
        *found = notice.member;
    }
    if (member == dd.uid) {
        _canjoin = false;
        updateTime();
    }
}

void warhouseinfo::exitBattle(const WarNotice& notice) {
    if (notice.reason != WarChange::Ended && notice.reason != WarChange::Cancelled) return;
    // Notices about other wars arrive here too, and must not close this one.
    if (notice.removed != _leader) return;
    // Before the detail has come there was nothing on show to explain, so the page closes without
    // a message.
    if (warInfoData) tip(notice.reason == WarChange::Cancelled ? "本次联合攻击被取消" : "本次联合攻击结束");
    close();
}

}  // namespace qelt
