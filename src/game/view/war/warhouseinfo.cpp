#include "game/view/war/warhouseinfo.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/actions.h"
#include "engine/ui/list_view.h"
#include "engine/ui/progress.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/troops.h"
#include "framework/upward/hud.h"
#include "framework/world_grid.h"
#include "game/kit/countdown.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "game/view/war/war_bars.h"
#include "state/config/army_rows.h"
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
constexpr Id kSlotItem = 1016;
constexpr Id kSlotEffect = 1006;
constexpr float kSlideSeconds = 0.5F;
constexpr std::size_t kIconsInARow = 3;
constexpr float kOneRow = 296, kTwoRows = 579, kActionBar = 120;
constexpr int kSteps = 6;
constexpr const char* kNextPicture = "public/img01_next.png";

Count soldiersOf(const WarMember& member) {
    constexpr std::size_t kShown = 22;  // the vehicles of steps 5 and 6 are left out
    Count total = 0;
    for (std::size_t i = 0; i < kShown; ++i) total += member.soldiers[i];
    return total;
}

std::string cellText(Id cell) {
    return placeInBrackets(MapidToXY(cell));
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
        default: return "等待中";
    }
}

// Hides the cancel or send-back button, so that the state's bar takes the room.
constexpr float kCompactSlotHeight = 170;

void setProgressSize(Widget& slot) {
    slot.show("panel/cancelbtn", false);
}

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
    onTap("armyInfo/view/close", [this] { onReturn(); });
    child<Widget>("item/infobtn").onTap([this](Widget& button) { openSoilderInfo(int(button.tag())); });
    child<Widget>("item/zengyuanbtn").onTap([this] { zengyuan(); });
    child<Widget>("item/btn_open").onTouch(listTap([this](Widget&) { unlock(); }));
    child<Widget>("item/btn_join").onTouch(listTap([this](Widget& button) { addToTeam(int(button.tag())); }));
    child<Widget>("item/panel/cancelbtn").onTouch(listTap([this](Widget& button) {
        if (button.tag() == 1) return cancelAttack();
        openMember(int(button.tag()));
    }));
}

void warhouseinfo::onShowWarInfo(const RallyArgs& args) {
    _type = WarType(args.warType);
    _leader = args.leader;
    attackedName = args.name;
    attackedUnionFlag = args.tag;
    _canjoin = true;
    _ticking = false;
    warInfoData.reset();
    _opened.clear();
    show("contain2", false);
    hideSoilderInfo();
    child("contain2/listcontain").removeAllChildren();

    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_getUnionWarInfo, [this](const WarDetail& r) { geUnionWarInfoBack(r); }));
    whileOpen(net.registerEvent(Qmb_unlockUnionWarSite, [this](const WarSlotResult& r) { unlockUnionWarSiteBack(r); }));
    whileOpen(net.registerEvent(Qmb_unionWarAddItemNotify, [this](const WarSlotNotice& r) { addItemNotify(r); }));
    whileOpen(net.registerEvent(Qmb_unionWarAllyWarReturn, [](const WarReturnResult& r) {
        if (!r.code.ok()) hud().onShowCodeTips(r.code);
    }));
    whileOpen(net.registerEvent(Qmb_unionWarNotify, [this](const WarNotice& r) { exitBattle(r); }));
    if (args.warType > 0 && args.leader > 0) net.rpc(warDetailRequest(_type, _leader), Mask::Clear);
}

void warhouseinfo::onEnd() {
    hideSoilderInfo();
    warInfoData.reset();
    _opened.clear();
    child("contain2/listcontain").removeAllChildren();
}

bool warhouseinfo::onReturn() {
    const bool showing = _armyInfo.isShown();
    hideSoilderInfo();
    return showing;
}

bool warhouseinfo::leadsIt() const {
    return uid == dd.uid;
}

void warhouseinfo::geUnionWarInfoBack(const WarDetail& detail) {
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
    const Long slots = _type == WarType::Rally ? openSites + (openSites < kMostSlots ? 1 : 0) : Long(war.data.size());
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
        if (war.status == WarStatus::Garrison) {
            setText("contain2/info/attacklabel", langString("联合驻守") + ": " + langString("据点"));
            setText("contain2/info/chu_power", "");
        } else {
            setText("contain2/info/attacklabel",
                    langString("攻击目标") + namedWithTag(attackedName, attackedUnionFlag));
        }
        setText("contain2/info/site", cellText(site));
        child<Widget>("contain2/info").setSkin("header");
    } else {
        setText("contain2/info/attacklabel", langString("攻击来自") + namedWithTag(attackedName, attackedUnionFlag));
        setText("contain2/info/site", cellText(war.buildMapID));
        child<Widget>("contain2/info").setSkin("stripe2");  // the defence look
    }

    child("contain2/listcontain").removeAllChildren();
    _canjoin = !checkIsInList(dd.uid);
    drawWarDetail(appendSlot(1));
    for (int k = 2; k <= slots; ++k) drawWarInfoItem(appendSlot(k), k);
    child<ScrollView>("contain2/listcontain").scrollToTop(0.2F);

    updateTime();
    if (!_ticking) eachSecond([this] { updateTime(); });
    _ticking = true;
}

Widget& warhouseinfo::appendSlot(int number) {
    Widget& slot = child<Widget>("contain2/listcontain").addClone(child<Widget>("item"));
    slot.setTag(number);
    if (number >= 2) slot.setHeight(kCompactSlotHeight);  // the first keeps the room of its reinforcement line
    return slot;
}

Widget* warhouseinfo::slotAt(int number) {
    return child("contain2/listcontain").findChild<Widget>(Tag(number));
}

void warhouseinfo::drawWarDetail(Widget& slot) {
    const WarDetail& war = *warInfoData;
    const WarMember* head = war.data.empty() ? nullptr : &war.data.front();
    slot.setText("panelname/name", head ? head->name : "");
    slot.setText("panelname/uLevel", std::to_string(head ? head->unionJob : 0));
    slot.setText("numrow/nums", getFormatMoney(getArmysCount(1)));
    slot.setPicture("box/icon", getPlayerIcon(head ? int(head->face) : 0));
    slot.child("infobtn").setTag(1);
    slot.child("panel/cancelbtn").setTag(1);
    const std::string cap = getFormatMoney(war.currentSoldiers) + "/" + getFormatMoney(war.maxSoldiers);
    const bool defence = _type == WarType::Defence;
    slot.show("panel/bg/progress", !defence);
    slot.show("panel/bg/progress1", defence);
    if (defence) {
        slot.setText("zengyuan", labelValue(langString("增援部队上线"), cap, Colon::Narrow));
        slot.setText("panelname/lab_name", labelCaption(langString("防御方")));
        slot.show("panel/cancelbtn", false);
        slot.show("zengyuanbtn", !leadsIt());
        return;
    }
    slot.setText("zengyuan", labelValue(langString("进攻部队上线"), cap, Colon::Narrow));
    slot.setText("panelname/lab_name", labelCaption(langString("发起人")));
    if (war.status == WarStatus::Garrison) slot.setPicture("infobtn", kNextPicture);
    const bool cancels = war.status != WarStatus::Garrison && leadsIt();
    slot.child<Widget>("panel/cancelbtn").setTouchable(cancels);
    if (!cancels) setProgressSize(slot);
}

void warhouseinfo::drawWarInfoItem(Widget& slot, int number) {
    const WarDetail& war = *warInfoData;
    slot.setTag(number);
    slot.show("zengyuan", false);
    slot.show("zengyuanbtn", false);
    for (const char* button : {"infobtn", "panel/cancelbtn", "btn_join", "btn_open"}) slot.child(button).setTag(number);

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
        if (_type == WarType::Rally && leadsIt()) slot.setText("panel/cancelbtn/chu_label", langString("送回"));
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

void warhouseinfo::clearItem(int number) {
    Widget* slot = slotAt(number);
    if (!slot) return;
    for (const char* part : {"zengyuan", "numrow", "infobtn", "needitempanel", "panelname", "panel", "btn_open"}) {
        slot->show(part, false);
    }
    slot->child<Widget>("infobtn").setTouchable(false);
    slot->child<Widget>("zengyuanbtn").setTouchable(false);
    slot->show("chu_emptysite");
    slot->setPicture("box/icon", "");
    auto& join = slot->child<Widget>("btn_join");
    join.setVisible(true);
    join.setTouchable(true);
    join.setText("chu_label", langString("加入"));
    join.setBright(_canjoin);
    _opened.insert(number);
}

bool warhouseinfo::openSlot(Long number) {
    if (number <= openSites) return false;
    clearItem(int(number));
    ++openSites;
    const auto slots = Long(child<ListView>("contain2/listcontain").itemCount());
    if (slots < kMostSlots) {
        ++opennums;
        const int next = int(slots) + 1;
        drawWarInfoItem(appendSlot(next), next);
    }
    return true;
}

void warhouseinfo::updateTime() {
    if (!warInfoData) return;
    WarDetail& war = *warInfoData;
    if (const auto row = dd.myUnionBattle.findRow("attackUid", _leader)) {
        war.currentSoldiers = row["currentSoldiers"];
        war.status = row.as<WarStatus>("status");
        war.statusEnd = row["statusEnd"];
        war.statusStart = row["statusStart"];
    }
    const char* state = stateText(war.status);
    if (war.status == WarStatus::Waiting || int(war.status) > int(WarStatus::Garrison)) _canjoin = false;
    const bool waiting = war.status == WarStatus::Waiting;
    const Seconds now = getServerTime();
    const WarBar formula = warBar(war.statusStart, war.statusEnd, now);
    const WarBar shown = waiting ? WarBar{} : formula;
    const std::string cap = getFormatMoney(war.currentSoldiers) + "/" + getFormatMoney(war.maxSoldiers);

    auto& list = child<ListView>("contain2/listcontain");
    for (std::size_t i = 0; i < list.itemCount(); ++i) {
        Widget& slot = list.item(i);
        const auto number = int(slot.tag());
        WarBar bar = shown;
        if (number == 1 && _type == WarType::Rally) {
            slot.setText("zengyuan", labelValue(langString("进攻部队上线"), cap, Colon::Narrow));
            slot.setText("panel/state/label", langString(state));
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
        if (leadsIt() && i + 1 == list.itemCount()) continue;
        auto& join = slot.child<Widget>("btn_join");
        join.setBright(_canjoin);
        join.setTouchable(_canjoin);
    }
}

Count warhouseinfo::getArmysCount(int number) const {
    if (!warInfoData || number < 1 || number > int(warInfoData->data.size())) return 0;
    return soldiersOf(warInfoData->data[std::size_t(number - 1)]);
}

bool warhouseinfo::checkIsInList(Id member) const {
    if (!warInfoData) return false;
    return std::ranges::any_of(warInfoData->data, [member](const WarMember& row) { return row.uid == member; });
}

void warhouseinfo::unlock() {
    const Count n = opennums + 1;
    if (getToolsCount(kSlotItem) >= n) return unlockUnionWarSite(_leader, SlotPayment::Item);
    hud().onShowSure(*this, {.title = langString("道具不足提示"),
                             .text = langString("您的道具不足，但可以直接花费金币完成?\n确定要直接使用金币吗?"),
                             .onConfirm = [leader = _leader] { unlockUnionWarSite(leader, SlotPayment::Gold); },
                             .warningIcon = true,
                             .redTitle = true});
}

void warhouseinfo::unlockUnionWarSiteBack(const WarSlotResult& result) {
    if (refuse(result.code)) return;
    if (!warInfoData || result.nLeaderID != _leader) return;
    if (openSlot(result.nSlot)) tip("新槽位开启!", TipStyle::Good);
}

void warhouseinfo::addToTeam(int number) {
    if (!warInfoData) return;
    if (leadsIt()) return tip("您不能加入!");
    if (_opened.contains(number) && checkIsInList(dd.uid)) return tip("您已经加入!");
    MarchTarget target = ownAllianceTarget(MarchKind::JoinRally, dd.mycity.as<int>("cid"), uid);
    target.maxarmys = warInfoData->maxSoldiers - warInfoData->currentSoldiers;
    pop.onShowPopDialog(screen::chuzhen, target);
}

void warhouseinfo::zengyuan() {
    if (!warInfoData || leadsIt()) return;
    pop.onShowPopDialog(screen::chuzhen, ownAllianceTarget(MarchKind::Reinforce, int(site), uid));
}

void warhouseinfo::BuBing() {
    if (!warInfoData) return;
    if (!checkIsInList(dd.uid)) return tip("您不在队伍里!");
    MarchTarget target = ownAllianceTarget(MarchKind::AddToRally, int(site), uid);
    target.maxarmys = warInfoData->maxSoldiers - warInfoData->currentSoldiers;
    pop.onShowPopDialog(screen::chuzhen, target);
}

void warhouseinfo::cancelAttack() {
    hud().onShowSure(*this, {.title = langString("警告"), .text = langString("确定取消攻击么?"), .onConfirm = [this] {
                                 qz.net->rpc(cancelWarRequest(), Mask::Clear);
                                 close();
                             }});
}

void warhouseinfo::cancelAttackEx() {
    hud().onShowSure(
        *this, {.title = langString("警告"),
                .text = langString("由于你是集结攻击发起者，退出驻守后所有成员都将退出据点防守，是否确定要撤离？"),
                .onConfirm = [this] {
                    qz.net->rpc(cancelWarRequest(), Mask::Clear);
                    close();
                }});
}

void warhouseinfo::openMember(int number) {
    if (!warInfoData || number < 1 || number > int(warInfoData->data.size())) return;
    callBackSoilder(warInfoData->data[std::size_t(number - 1)].uid);
}

void warhouseinfo::callBackSoilder(Id member) {
    hud().onShowSure(*this, {.title = langString("警告"),
                             .text = langString("确定送回该队伍么?"),
                             .onConfirm = [member] { qz.net->rpc(sendBackRequest(member), Mask::Clear); }});
}

void warhouseinfo::addItemNotify(const WarSlotNotice& notice) {
    if (notice.attackUid != _leader || !warInfoData) return;
    WarDetail& war = *warInfoData;
    const Id member = notice.member.uid;
    if (member == 0) {
        if (notice.nSlot > openSites) tip("新槽位开启!", TipStyle::Good);
        openSlot(notice.nSlot);
        return;
    }
    if (member < 0) {
        const auto gone = std::find_if(war.data.begin() + std::min<std::ptrdiff_t>(1, std::ssize(war.data)),
                                       war.data.end(), [&](const WarMember& row) { return row.uid == -member; });
        if (gone == war.data.end()) return;
        const int row = int(gone - war.data.begin()) + 1;
        war.data.erase(gone);
        if (_type == WarType::Defence) {
            if (Widget* slot = slotAt(row)) slot->removeFromParent();
            auto& list = child<ListView>("contain2/listcontain");
            for (std::size_t i = 0; i < list.itemCount(); ++i) {
                Widget& slot = list.item(i);
                if (slot.tag() <= row) continue;
                const Tag number = slot.tag() - 1;
                slot.setTag(number);
                slot.child("infobtn").setTag(number);
                slot.child("panel/cancelbtn").setTag(number);
            }
        } else {
            for (int k = row; k <= openSites; ++k) {
                if (Widget* slot = slotAt(k)) drawWarInfoItem(*slot, k);
            }
        }
        if (-member == dd.uid) {
            _canjoin = true;
            updateTime();
        }
        return;
    }
    auto found = std::ranges::find(war.data, member, &WarMember::uid);
    if (found == war.data.end()) {
        war.data.push_back(notice.member);
        const int row = int(war.data.size());
        if (Widget* slot = slotAt(row)) {
            drawWarInfoItem(*slot, row);
        } else {
            drawWarInfoItem(appendSlot(row), row);
        }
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
    if (notice.removed != _leader) return;
    if (warInfoData) tip(notice.reason == WarChange::Cancelled ? "本次联合攻击被取消" : "本次联合攻击结束");
    close();
}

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
    constexpr char kLines[] = {'b', 'q', 'g', 'w'};
    for (int step = kSteps; step >= 1; --step) {
        for (std::size_t line = 0; line < std::size(kLines); ++line) {
            if (kLines[line] == 'w' && step > 4) continue;
            const Count count = member.soldiers[line * kSteps + std::size_t(step - 1)];
            if (count <= 0) continue;
            Widget& icon = grid.addClone(model);
            const auto soldier = dd.cfgSoldierIndex2.find(fmt::format("{}{}", kLines[line], step));
            icon.setPicture("icon", soldier == dd.cfgSoldierIndex2.end() ? "" : getArmyIcon(soldier->second));
            icon.setText("nums", getFormatMoney(count));
            icon.setText("star", starLine(step));
            icon.show("name_text", false);
        }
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
