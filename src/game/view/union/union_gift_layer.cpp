/*
 * Draws the alliance's gift boxes straight from `dd.myUnionGifts`, keeping no copy but the ids of
 * the boxes still counting down. Opening or deleting a box only sends a request; the reply handler
 * then draws the level and the list again from `dd`. Redraws go through showList, which sets the
 * padding, collects `_counting`, and has the table call drawRow for its rows. Once a second
 * showAction looks through those ids and redraws when one has run out; otherwise it only brings
 * the clocks up to date.
 */
#include "game/view/union/union_gift_layer.h"

#include <array>

#include "engine/scene/actions.h"
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "game/kit/row_table.h"
#include "message/personal/offers.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/alliance_perks.h"

namespace qelt {
namespace {

constexpr float kOpenPause = 0.5F;
// Rows are 126 high; the list shows 390.
constexpr float kRowHeight = 126, kListHeight = 390, kTopGap = 4;
constexpr const char* kOpenIcon = "public/gift_ic37.png";
constexpr const char* kCleanIcon = "public/gift_ic36.png";

// The label of each content kind, from 1; kind 1 and 13 are named by their item, 8 by its soldier, 15 by its crystal.
constexpr std::array<const char*, 16> kKinds{"",         "道具",     "石油",     "木材",     "钢铁",     "粮食",
                                             "银币",     "金币",     "士兵",     "英雄经验", "联盟贡献", "VIP点数",
                                             "联盟礼物", "联盟商店", "联盟基金", "晶体"};

// Kinds 1 to 15 have a label; 0, negative and larger ones give an empty string. The test comes
// before the cast, which would turn a negative kind into a huge index.
std::string kindLabel(Long kind) {
    if (kind < 1 || kind >= Long(kKinds.size())) return {};
    return langString(kKinds[std::size_t(kind)]);
}

}  // namespace

void unionGiftLayer::onCreate() {
    onTap("clean", [this] { cleanAll(); });
    child<RowTable>("list").setRows({.count = [] { return dd.myUnionGifts.rowCount(); },
                                     .fill = [this](Widget& row, int index) { drawRow(row, index); }});
}

void unionGiftLayer::onShowUnionGiftLayer() {
    onUpdateInfo();
}

bool unionGiftLayer::onBefore() {
    child<RowTable>("list").scrollToTop();
    return true;
}

void unionGiftLayer::onStart() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_union_unionGiftAction, [this](const GiftBoxResult& r) { onUnionGiftAction(r); }));
    whileOpen(net.registerEvent(Qmb_charge_TestCharge, [this](Code code) {
        if (!code.ok()) return;
        onUpdateInfo();
        onUpdateGiftList();
    }));
    eachSecond([this] { showAction(); });
    onUpdateGiftList_First();
}

void unionGiftLayer::onEnd() {
    _counting.clear();
    if (auto* home = pop.getDialog<UnionView>(screen::union_)) home->closeGiftClear();
}

void unionGiftLayer::freePictures() {
    // onEnd leaves the rows standing and clears only `_counting`; they are dropped here.
    child<RowTable>("list").dropRows();
}

// A total of 0 leaves the bar empty.
void unionGiftLayer::onUpdateInfo() {
    const auto& u = dd.myUnion;
    setText("level", levelText(u["boxlevel"]));
    setText("exp/points", partOf(u["boxexp"], u["boxtotal"]));
    child<ProgressBar>("exp").setPercent(filledPercent(u["boxexp"], u["boxtotal"]));
}

// The rows of a list taller than its view stand 4 higher than those of a shorter one: the first card's margin above
// the content's top, the last card's foot 8 above the content's.
void unionGiftLayer::showList() {
    auto& list = child<RowTable>("list");
    // Three boxes take 378 of the 390 and fit; a fourth makes 504, and the padding changes.
    const bool over = kRowHeight * float(dd.myUnionGifts.rowCount()) > kListHeight;
    Flow flow = list.innerContainer().flow();
    flow.padding.top = over ? -kTopGap : 0;
    flow.padding.bottom = over ? kTopGap : 0;
    list.innerContainer().setFlow(flow);
    // The boxes that count down are watched from now on, to draw the list again when one runs out.
    _counting.clear();
    const Seconds now = getServerTime();
    for (const auto box : dd.myUnionGifts) {
        // An unopened box has `start` 0. The ids have to be collected anew on each redraw: an
        // expired box left among them would make showAction redraw the list every second.
        if (box["start"] == 0 && box["endtime"] > now) _counting.push_back(box["id"]);
    }
    list.refresh();
    show("nogift", dd.myUnionGifts.rowCount() == 0);
}

void unionGiftLayer::drawRow(Widget& row, int index) {
    const auto box = dd.myUnionGifts.row(index + 1);
    auto& tips = row.child<Widget>("time/tips");
    // Put back first: the expired case below changes the colour and greys the icon, and no other
    // branch undoes that when the row is filled again.
    tips.setColor(palette::kMuted);
    row.child<Widget>("icon").setGrey(false);
    row.setPicture("openbtn/icon", kOpenIcon);
    row.setPicture("cleanbtn/icon", kCleanIcon);
    const Id id = box["id"];
    // A box is opened, counting down or expired, and is tested in that order, so an opened box
    // shows its content even past its end time. Both buttons are set in each case, because a row
    // filled again would otherwise keep those of its last state.
    if (box["start"] != 0) {
        row.show("openbtn", false);
        row.show("cleanbtn", true);
        row.show("time/time", false);
        tips.setText(nameCount(langString("金币"), box["gold"]));
        showContent(row, box, _firstFill);
    } else {
        const UnionGiftRow* kind = dd.cfgUnionGift.find(box.as<int>("tid"));
        row.setText("chu_name", kind ? langString(kind->name) : "");
        row.setPicture("icon", getUnionGiftIcon(box.as<int>("tid")));
        // A box whose end time is this very second has 0 left and counts as expired, as it does in
        // showList and cleanAll.
        const Seconds left = box["endtime"] - getServerTime();
        if (left > 0) {
            row.show("openbtn", true);
            row.show("cleanbtn", false);
            tips.setText(langString("结束剩余时间:"));
            row.show("time/time", true);
            row.child<Countdown>("time/time").showUntil(box["endtime"]);
        } else {
            row.show("openbtn", false);
            row.show("cleanbtn", true);
            tips.setText(langString("已过期"));
            tips.setColor(palette::kBad);
            row.show("time/time", false);
            row.child<Widget>("icon").setGrey(true);
        }
    }
    // Both handlers carry the box's id, not its row, so a tap still means the same box after the
    // table has changed.
    row.child<Widget>("openbtn").onTap([this, id](Widget& button) { onOpenGift(button, id); });
    row.child<Widget>("cleanbtn").onTap([this, id] { onCleanGift(id); });
}

// What an opened box held. Kinds 9 and 12, and those past 15, keep the box's own picture.
void unionGiftLayer::showContent(Widget& row, ConstTableRow box, bool firstFill) {
    const Long kind = box["type"];
    const int id = box.as<int>("dropid");
    const Count count = box["count"];
    // The defaults are the label with its count and the box's own picture. Each case replaces only
    // what differs, so kind 9 needs none.
    std::string name = nameCount(kindLabel(kind), count);
    std::string icon = getUnionGiftIcon(box.as<int>("tid"));
    switch (kind) {
        case 1:
        case 13: {
            const PropRow* item = dd.cfgProp.find(id);
            name = nameCount(item ? propName(*item) : "", count);
            icon = getToolsIcon(id);
            break;
        }
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            // The picture's number is one below the kind: kind 2 gives ic01, kind 6 gives ic05.
            icon = firstFill ? fmt::format("images/icon/res/ic0{}_bk.png", kind - 1)
                             : fmt::format("images/icon/charge/ic0{}_big.png", kind - 1);
            break;
        case 7: icon = "images/icon/charge/gold.png"; break;
        case 8: {
            const SoldierRow* soldier = dd.cfgSoldier.find(id);
            name = nameCount(soldier ? langString(soldier->soldierName) : "", count);
            icon = getArmyIcon(id);
            break;
        }
        case 10: icon = "images/icon/charge/unionpoint.png"; break;
        case 11: icon = "images/icon/charge/vippoint.png"; break;
        case 12: name = kindLabel(kind); break;
        case 14: icon = "public/ic14.png"; break;
        case 15: {
            const CrystalRow* crystal = dd.cfgCrystal.find(id);
            name = nameCount(crystal ? langString(crystal->name) : "", count);
            icon = getHuizhangIcon(id);
            break;
        }
        default: break;
    }
    row.setText("chu_name", name);
    row.setPicture("icon", icon);
}

void unionGiftLayer::onUpdateGiftList_First() {
    // Set before showList, whose refresh leads to showContent and its choice of resource pictures.
    _firstFill = true;
    showList();
    child<RowTable>("list").scrollToTop();
}

// The list keeps the offset from its foot that it had.
void unionGiftLayer::onUpdateGiftList() {
    _firstFill = false;
    auto& list = child<RowTable>("list");
    // Taken before showList, since the new padding and row count can shift it.
    const Vec2 offset = list.offset();
    showList();
    list.scrollTo(offset);
}

void unionGiftLayer::showAction() {
    const Seconds now = getServerTime();
    for (const Id id : _counting) {
        const auto box = dd.myUnionGifts.findRow("id", id);
        // One redraw covers all the boxes that ran out, so the first one found ends the pass;
        // showList then leaves them out of `_counting`. An id whose box has gone from the table is
        // passed over.
        if (box && box["endtime"] - now <= 0) return onUpdateGiftList();
    }
    auto& list = child<RowTable>("list");
    for (int index = 0; index < dd.myUnionGifts.rowCount(); ++index) {
        const auto box = dd.myUnionGifts.row(index + 1);
        Widget* row = list.findRow(index);
        if (row && box["start"] == 0 && box["endtime"] > now)
            row->child<Countdown>("time/time").showUntil(box["endtime"]);
    }
}

void unionGiftLayer::onOpenGift(Widget& button, Id box) {
    // Dead for half a second, so that a quick second tap does not send the request twice. The
    // delay hangs on the button itself, which its callback refers to.
    button.setTouchable(false);
    performWithDelay(
        button, [&button] { button.setTouchable(true); }, kOpenPause);
    qz.net->rpc(giftBoxRequest(GiftBoxAction::Open, box), Mask::Clear);
}

void unionGiftLayer::onCleanGift(Id box) {
    qz.net->rpc(giftBoxRequest(GiftBoxAction::Delete, box), Mask::Clear);
}

void unionGiftLayer::cleanAll() {
    const Seconds now = getServerTime();
    for (const auto box : dd.myUnionGifts) {
        // The same boxes that drawRow gives a clean button. Each gets its own request: two opened,
        // one expired and three counting down make three requests, and each accepted reply redraws
        // the list.
        if (box["start"] != 0 || box["endtime"] - now <= 0) {
            qz.net->rpc(giftBoxRequest(GiftBoxAction::Delete, box["id"]), Mask::Clear);
        }
    }
}

void unionGiftLayer::onUnionGiftAction(const GiftBoxResult& result) {
    if (refuse(result.code)) return;
    // An opened box earns the alliance gift points, and the reply has stored them: the bar shows them at once.
    onUpdateInfo();
    onUpdateGiftList();
}

}  // namespace qelt
