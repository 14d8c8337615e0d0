/*
 * Draws one fight report, from a record handed in or from one fetched by its id. onInit stores the
 * arguments, and onStart then either draws at once or sends the request whose reply reaches
 * onReport. drawReport shows the bare outcome of a rout or the full list: loot, captured hero,
 * buttons, sides and totals. drawSides and drawTotals also write names, faces, cells and deployed
 * counts into the record's comparison, so openCompare passes on complete data only after drawFull
 * has run.
 */
#include "game/view/report/fight_rep_layer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/store.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "framework/world_grid.h"
#include "game/kit/gifts.h"
#include "game/kit/kit.h"
#include "game/view/report/fight_sums.h"
#include "native/cells.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kGuardianFace = 1005;
constexpr int kDefaultFace = 1001;
constexpr const char* kWinIcon = "images/icon/battle/type/win.png";
constexpr const char* kLossIcon = "images/icon/battle/type/loss.png";
constexpr const char* kWinSky = "images/report/sky_win.png";
constexpr const char* kLossSky = "images/report/sky_loss.png";
// The player levels from which the stone and the iron cells of the loot show: at level 12 stone
// shows and iron does not.
constexpr Long kOilLevel = 11, kSteelLevel = 15;
// The banner as its picture is drawn, and the most of its sky that a taller phone may show above it.
constexpr float kBannerHigh = 186, kSkyHigh = 469;

// The leading blank parts the cell from the label it is appended to.
std::string place(Id cell) {
    return " " + placeInBrackets(MapidToXY(cell));
}

std::string cityCell(Id cell) {
    return placeInBrackets(MapidToXY(cell));
}

// The fights whose defender's cell is left off his card when side A is on the left.
bool noCoordinates(FightType type) {
    return type == FightType::SentryTower || type == FightType::Stronghold || type == FightType::TowerGuardian;
}

// A soldier missing from the config gives 0, which is outside the works' 10 to 19, so totalsOf
// counts him as an ordinary soldier.
int soldierType(Id soldier) {
    const SoldierRow* row = dd.cfgSoldier.find(soldier);
    return row ? row->type : 0;
}

// The sort key for sortTroopsByStep; a soldier missing from the config gets 0.
int soldierStep(Id soldier) {
    const SoldierRow* row = dd.cfgSoldier.find(soldier);
    return row ? row->step : 0;
}

// What a list leaves empty under its last item.
float roomUnder(const ListView& list) {
    // The full height to start with, so a list with no visible item counts as all room. The
    // smallest y is the gap under the lowest item; it can fall below 0 when the items run past the
    // bottom, which giveRoomToSky clamps.
    float lowest = list.innerSize().height;
    for (const auto& item : list.content().children())
        if (item->isVisible()) lowest = std::min(lowest, item->bounds().y);
    return lowest;
}

// Nothing gained reads "0", without the plus sign.
std::string gained(Count amount) {
    return amount > 0 ? "+" + showKM(amount) : "0";
}

}  // namespace

void fightRepLayer::onCreate() {
    onTap("clear", [this] { deleteReport(); });
    child<Widget>("show").onTap([] {});
}

bool fightRepLayer::onShowFightRep(const FightReportArgs& args) {
    onInit(args);
    // The handler is registered even when a record was handed in; onStart decides whether a
    // request goes out.
    whileOpen(qz.net->registerEvent(Qmb_Get_Fight_Report, [this](const FightReportResult& r) { onReport(r); }));
    return true;
}

void fightRepLayer::onInit(const FightReportArgs& args) {
    _id = args.id;
    _isAll = args.isAll;
    _fromView = args.fromView;
    _collected = args.collected;
    // A copy, because drawing writes into the record's comparison and the caller's record must not
    // change. With no record _info stays empty, which is what makes onStart fetch the report by
    // _id.
    _info = args.record ? std::make_shared<FightReport>(*args.record) : nullptr;
    _compare = false;
    child<Button>("clear").setActive(!_fromView);
}

void fightRepLayer::onStart() {
    if (!_info) {
        qz.net->rpc(fightReportRequest(_id), Mask::Clear);
        return;
    }
    // The draw methods only append clones of the model rows, so the list has to be empty before
    // them.
    child<ListView>("list").removeAllChildren();
    drawReport();
}

// Undoes what either way of drawing leaves behind, so that the next report does not open over old
// texts and marks. The list is shown again because a rout hides it.
void fightRepLayer::onEnd() {
    show("show", false);
    _info.reset();
    show("strinfo", false);
    show("head/red", false);
    show("head/green", false);
    setText("head/title", "");
    setText("head/place", "");
    setText("head/time", "");
    setPicture("head/banner/titleIcon", kNoPicture);
    child<ListView>("list").removeAllChildren();
    child<Widget>("head/banner").setHeight(kBannerHigh);
    show("list", true);
}

void fightRepLayer::hideShareCover() {
    show("show", false);
}

void fightRepLayer::onReport(const FightReportResult& result) {
    // The reply may come after the player has closed the screen; it is then dropped.
    if (!isOpen()) return;
    // Any failure is told to the player as a deleted report, and the screen closes.
    if (!result.code.ok()) {
        close();
        tip("该战报已被删除");
        return;
    }
    _info = std::make_shared<FightReport>(result.report);
    // Lowest tier first. The participants' screen walks these rows backwards and so has the
    // highest tier on top.
    sortTroopsByStep(_info->amyInfo, soldierStep);
    child<ListView>("list").removeAllChildren();
    drawReport();
}

void fightRepLayer::drawReport() {
    // An earlier draw may have stretched the banner; a rout keeps this plain height.
    child<Widget>("head/banner").setHeight(kBannerHigh);
    show("list", _isAll == 0);
    if (_isAll != 0) {
        drawRouted();
    } else {
        drawFull();
        // Only after drawFull, since the room is measured from the rows it has placed.
        giveRoomToSky();
    }
}

// A report shorter than the screen shows the sky over its banner in the room it leaves under the totals.
void fightRepLayer::giveRoomToSky() {
    const float room = roomUnder(child<ListView>("list"));
    // A room of 200 gives a banner of 386; a room of 600 is cut to 469 and gives 655; a negative
    // room leaves 186.
    child<Widget>("head/banner").setHeight(kBannerHigh + std::clamp(room, 0.0F, kSkyHigh));
}

// The troops were wiped out: nothing came back but the outcome.
void fightRepLayer::drawRouted() {
    show("strinfo", true);
    show("head/red", true);
    show("head/green", false);
    setPicture("head/banner/titleIcon", kLossIcon);
    setText("head/title", langString("你溃败了") + "!");
    setText("head/time", showData(_info->time));
    setText("head/place", langString("战斗坐标") + place(_info->pos));
    // A collected report is not marked as read here.
    if (!_collected) qz.net->rpc(reportStateRequest(ReportState::Read, {_id}), Mask::Clear);
}

void fightRepLayer::drawFull() {
    FightReport& r = *_info;
    auto& list = child<ListView>("list");
    // Worked out once and given to both drawSides and drawTotals, so that a side has its cards in
    // the same column in both blocks.
    const bool aLeft = sideAOnLeft(r, dd.uid);
    drawLoot(list);

    if (r.zhuajiang != FightSideId::None) {
        Widget& row = list.addClone(child<Widget>("capture"));
        const bool heroOfA = r.zhuajiang == FightSideId::A;
        row.setPicture("head", getHeroIcon(heroOfA ? r.A.hero_ID : r.B.hero_ID));
        // zhuajiang is the side whose hero was taken, and the left side is treated as the viewer's
        // own. For a defender aLeft is false; if B's hero was taken heroOfA is false too, the two
        // match, and the text says that his own hero was lost.
        const bool ownLost = heroOfA == aLeft;
        row.setPicture("badge", ownLost ? "report_1.png" : "report_2.png");
        row.setText("text", langString(ownLost ? "你的英雄被抓走了！" : "你抓获了目标的英雄！"));
    }

    Widget& buttons = list.addClone(child<Widget>("buttons"));
    buttons.onTap("Button1", [this] { openCompare(); });
    auto& replay = buttons.child<Button>("Button2");
    replay.setActive(false);
    auto& shareButton = buttons.child<Button>("btnShare");
    shareButton.onTap([this] { share(); });
    shareButton.setActive(!_fromView);
    buttons.onTap("btnDetail", [this] {
        if (_info) pop.onShowPopDialog(screen::fightShowOthers, *_info);
    });

    drawSides(list, aLeft);
    drawTotals(list, aLeft);
}

// Shows what lootOf credits to one attacker, not the sum of the whole side. The resource row needs
// one amount above 0, the item row both an id and a count.
void fightRepLayer::drawLoot(Widget& list) {
    const FightLootSums loot = lootOf(*_info);
    if (loot.anyResource()) {
        Widget& row = list.addClone(child<Widget>("loot"));
        const Long level = dd.myinfo["level"];
        row.setText("cells/stone/count", gained(loot.stone));
        row.setText("cells/wood/count", gained(loot.wood));
        row.setText("cells/iron/count", gained(loot.iron));
        row.setText("cells/food/count", gained(loot.food));
        row.setText("cells/silver/count", gained(loot.silver));
        row.show("cells/stone", level >= kOilLevel);
        row.show("cells/iron", level >= kSteelLevel);
    }
    if (loot.item > 0 && loot.itemCount > 0) {
        Widget& row = list.addClone(child<Widget>("item"));
        showProp(row.child<ItemSlot>("slot"), int(loot.item), "");
        row.setText("name", getGiftsTips(GiftKind::Item, int(loot.item), loot.itemCount).name);
        row.setText("count", "+" + showKM(loot.itemCount));
    }
}

// The same two cards go by two pairs of names: left and right by place, cardA and cardB by side.
// Markers, captions and the greyed face go by place, the fighters' details by side.
void fightRepLayer::drawSides(Widget& list, bool aLeft) {
    FightReport& r = *_info;
    Widget& sides = list.addClone(child<Widget>("sides"));
    Widget& left = sides.child<Widget>("left/card");
    Widget& right = sides.child<Widget>("right/card");
    Widget& cardA = aLeft ? left : right;
    Widget& cardB = aLeft ? right : left;
    // Changes the title only when side A is on the left; a defender reads the same words against
    // one attacker or several.
    const bool multiple = r.A.info.size() > 1;
    const bool won = r.result == FightSideId::A;
    const bool guardian = r.type == FightType::TowerGuardian;

    left.setPicture("marker", aLeft ? "report_attack.png" : "report_attack2.png");
    right.setPicture("marker", aLeft ? "report_attack2.png" : "report_attack.png");
    std::string title;
    bool green = false;
    // green means that the side on the left won, and the loser's face is greyed. With B on the
    // left and A the winner, green is false, the title tells of a failed defence, and the left
    // face, B's, turns grey.
    if (aLeft) {
        green = won;
        title = won ? (multiple ? "联合攻击成功" : "攻击成功") : (multiple ? "联合攻击失败" : "攻击失败");
        (won ? right : left).child<Widget>("face").setGrey(true);
    } else {
        green = !won;
        title = won ? "防御失败" : "防御成功";
        (won ? left : right).child<Widget>("face").setGrey(true);
    }
    show("head/green", green);
    show("head/red", !green);
    setPicture("head/banner/titleIcon", green ? kWinIcon : kLossIcon);
    setPicture("head/banner/sky", green ? kWinSky : kLossSky);
    setText("head/title", langString(title));
    setText("head/time", showData(r.time));
    setText("head/place", langString("战斗坐标") + place(r.pos));
    left.setText("caption", langString(aLeft ? "进攻方" : "防御方"));
    right.setText("caption", langString(aLeft ? "防御方" : "进攻方"));

    FightComparison* compare = r.compare ? &*r.compare : nullptr;
    // who may be null when a side has no headline participant: the card then gets the default
    // face, an empty name and cell, and zero power and loss.
    const auto fill = [&](Widget& card, const FightParticipant* who, const FightSide& side, bool showCell,
                          bool isGuardian) {
        const Id face = isGuardian ? kGuardianFace : who ? who->ico : kDefaultFace;
        card.setPicture("face", getPlayerIcon(face));
        card.setText("pos", showCell && who ? cityCell(who->pos) : "");
        card.setText("tag", side.union_Name2.empty() ? langString("暂无联盟") : "[" + side.union_Name2 + "]");
        card.setText("name", isGuardian ? langString("黑杰克") : who ? who->name : "");
        card.setText("power", langString("Power:") + showKM(who ? who->powerUp : 0));
        card.setText("lose", labelValue(langString("战损"), showKM(who ? who->powerLose : 0), Colon::Narrow));
    };
    const FightParticipant* a = headlineA(r);
    const FightParticipant* b = headlineB(r);
    fill(cardA, a, r.A, true, false);
    // B's cell is held back only when A is on the left, and the guardian's face and name are used
    // only then too. A defender on the left sees his own cell for each fight type.
    fill(cardB, b, r.B, !aLeft || !noCoordinates(r.type), aLeft && guardian);

    // The comparison screen gets nothing but this block, so what it needs of the two headline
    // participants is copied in here.
    if (compare) {
        compare->A_name = a ? a->name : "";
        compare->A_pos = a ? a->pos : 0;
        compare->AIco = a ? a->ico : kDefaultFace;
        compare->B_name = aLeft && guardian ? langString("黑杰克") : b ? b->name : "";
        compare->B_pos = b ? b->pos : 0;
        compare->BIco = aLeft && guardian ? kGuardianFace : b ? b->ico : kDefaultFace;
        compare->ALeft = aLeft;
        // An empty name does not overwrite the one the comparison already has.
        if (!r.A.union_Name2.empty()) compare->A_union_Name = r.A.union_Name2;
        if (!r.B.union_Name2.empty()) compare->B_union_Name = r.B.union_Name2;
        // With B on the left the comparison keeps the type it came with.
        if (aLeft) compare->type = r.type;
    }
}

void fightRepLayer::drawTotals(Widget& list, bool aLeft) {
    FightReport& r = *_info;
    Widget& totals = list.addClone(child<Widget>("totals"));
    Widget& cardA = totals.child<Widget>(aLeft ? "left/card" : "right/card");
    Widget& cardB = totals.child<Widget>(aLeft ? "right/card" : "left/card");
    const FightTotals a = totalsOf(r, FightSideId::A, soldierType);
    const FightTotals b = totalsOf(r, FightSideId::B, soldierType);
    cardA.setText("overview", langString("进攻方总览"));
    cardB.setText("overview", langString("防御方总览"));
    // openCompare hands these counts on, so they are stored while the totals are at hand.
    if (r.compare) {
        r.compare->Achuzhan = a.deployed;
        r.compare->Bchuzhan = b.deployed;
    }

    const auto hero = [](Widget& card, const FightSide& side) {
        // Without both a level and an id the card says that no hero fought and hides the portrait.
        const bool fought = side.hero_level > 0 && side.hero_ID > 0;
        card.show("hero/portrait", fought);
        if (!fought) {
            card.setText("hero/name", langString("无英雄出战"));
            card.setText("hero/exp", "");
            return;
        }
        card.setPicture("hero/portrait/head", getHeroIcon(side.hero_ID));
        const HeroRow* row = dd.cfgHero.find(side.hero_ID);
        card.setText("hero/name", nameLevel(row ? langString(row->name) : std::string(), side.hero_level));
        card.setText("hero/exp", langString("经验 +{0}", getFormatMoney(side.hero_exp)));
    };
    hero(cardA, r.A);
    hero(cardB, r.B);

    // An empty key hides row n; a key without a value keeps its label and leaves the figure blank.
    const auto stat = [](Widget& card, int n, std::string_view key, std::optional<Count> value) {
        const std::string row = fmt::format("stats/s{}", n);
        card.show(row, !key.empty());
        if (key.empty()) return;
        card.setText(row + "/key", labelCaption(langString(key), Colon::Narrow));
        card.setText(row + "/value", value ? getFormatMoney(*value) : "");
    };
    stat(cardA, 1, "出战", a.deployed);
    // One side's kills are the other side's dead. If B has 30 dead and 10 wounded, A's kills read
    // 30; B's works are counted apart, in the row of things destroyed.
    stat(cardA, 2, "击杀", b.dead);
    stat(cardA, 3, "阵亡", a.dead);
    stat(cardA, 4, "摧毁", b.worksLost);
    // The card has seven rows and the attacker fills four, so the rest are hidden.
    for (int n = 5; n <= 7; ++n) stat(cardA, n, "", std::nullopt);
    stat(cardB, 1, "出战", b.deployed);
    stat(cardB, 2, "击杀", a.dead);
    stat(cardB, 3, "阵亡", b.dead);
    stat(cardB, 4, "受伤", b.wounded);
    stat(cardB, 5, "防御工事", b.works);
    stat(cardB, 6, "城防损失", b.worksLost);
    // Blank, not 0, when the record has no defence loss.
    stat(cardB, 7, "城防值", r.defenceLoss ? std::optional(r.defenceLoss->nowcf) : std::nullopt);
}

void fightRepLayer::deleteReport() {
    // The same condition under which onInit turns the button off.
    if (_fromView) return;
    qz.net->rpc(deleteReportsRequest({_id}), Mask::Clear);
    close();
}

void fightRepLayer::openCompare() {
    if (!_info) return;
    if (!_info->compare) {
        tip("此次战斗不能对比");
        return;
    }
    // Set until compareClosed or onInit clears it, so a second tap does not open the comparison
    // twice.
    if (_compare) return;
    _compare = true;
    pop.onShowPopDialog(screen::fightCompare, *_info->compare);
}

void fightRepLayer::share() {
    if (_fromView || !_info) return;
    // The cover goes up before the dialog and stays until hideShareCover takes it down.
    show("show", true);
    dialogs().showShare(*_info);
}

}  // namespace qelt
