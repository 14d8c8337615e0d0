#include "game/view/union/union_gift_layer.h"

#include <array>

#include "engine/scene/actions.h"
#include "engine/ui/progress.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/upward/hud.h"
#include "game/kit/countdown.h"
#include "message/personal/offers.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/alliance_perks.h"

namespace qelt {
namespace {

constexpr Tag kFillTag = 4001;
constexpr std::size_t kFirstAtOnce = 10;
constexpr float kRowSeconds = 0.01F, kOpenPause = 0.5F;
// Rows are 126 high and stand 15 from the left; the list shows 390 and grows past it with its rows.
constexpr float kRowHeight = 126, kRowLeft = 15, kListHeight = 390, kTopGap = 4;
constexpr const char* kOpenIcon = "public/gift_ic37.png";
constexpr const char* kCleanIcon = "public/gift_ic36.png";

// The label of each content kind, from 1; kind 1 and 13 are named by their item, 8 by its soldier, 15 by its crystal.
constexpr std::array<const char*, 16> kKinds{"",         "道具",     "石油",     "木材",     "钢铁",     "粮食",
                                             "银币",     "金币",     "士兵",     "英雄经验", "联盟贡献", "VIP点数",
                                             "联盟礼物", "联盟商店", "联盟基金", "晶体"};

std::string kindLabel(Long kind) {
    if (kind < 1 || kind >= Long(kKinds.size())) return {};
    return langString(kKinds[std::size_t(kind)]);
}

}  // namespace

void unionGiftLayer::onCreate() {
    onTap("clean", [this] { cleanAll(); });
}

void unionGiftLayer::onShowUnionGiftLayer() {
    onUpdateInfo();
}

bool unionGiftLayer::onBefore() {
    child<ScrollView>("list").scrollToTop();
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
    stopFill();
    _countDown.clear();
    if (auto* home = pop.getDialog<UnionView>(screen::union_)) home->closeGiftClear();
}

void unionGiftLayer::freePictures() {
    auto& list = child<ScrollView>("list");
    for (Tag tag = 1; Widget* row = list.findChild<Widget>(tag); ++tag) {
        for (const char* picture : {"icon", "openbtn/icon", "cleanbtn/icon"}) row->setPicture(picture, kNoPicture);
    }
}

// A total of 0 leaves the bar empty.
void unionGiftLayer::onUpdateInfo() {
    const auto& u = dd.myUnion;
    setText("level", levelText(u["boxlevel"]));
    setText("exp/points", partOf(u["boxexp"], u["boxtotal"]));
    child<ProgressBar>("exp").setPercent(filledPercent(u["boxexp"], u["boxtotal"]));
}

Widget& unionGiftLayer::rowWidget(std::size_t index) {
    auto& list = child<ScrollView>("list");
    if (Widget* found = list.findChild<Widget>(Tag(index + 1))) return *found;
    Widget& row = list.addClone(child<Widget>("item"));
    row.setTag(Tag(index + 1));
    return row;
}

// The content is as high as the rows, and at least as the list; the first row's top is 4 below the content's.
void unionGiftLayer::sizeList() {
    auto& list = child<ScrollView>("list");
    const float rows = kRowHeight * float(dd.myUnionGifts.rowCount());
    const bool over = rows > kListHeight;
    list.setInnerSize({list.size().width, over ? rows : kListHeight});
    _top = over ? rows + kTopGap : kListHeight;
}

void unionGiftLayer::drawRow(std::size_t index, bool firstFill) {
    if (index >= std::size_t(dd.myUnionGifts.rowCount())) return;
    const auto box = dd.myUnionGifts.row(int(index + 1));
    Widget& row = rowWidget(index);
    row.setVisible(true);
    row.setPosition(kRowLeft, _top - kRowHeight * float(index + 1));
    auto& tips = row.child<Widget>("time/tips");
    tips.setColor(palette::kMuted);
    row.child<Widget>("icon").setGrey(false);
    row.setPicture("openbtn/icon", kOpenIcon);
    row.setPicture("cleanbtn/icon", kCleanIcon);
    const Id id = box["id"];
    if (box["start"] != 0) {
        row.show("openbtn", false);
        row.show("cleanbtn", true);
        row.show("time/time", false);
        tips.setText(nameCount(langString("金币"), box["gold"]));
        showContent(row, box, firstFill);
    } else {
        const UnionGiftRow* kind = dd.cfgUnionGift.find(box.as<int>("tid"));
        row.setText("chu_name", kind ? langString(kind->name) : "");
        row.setPicture("icon", getUnionGiftIcon(box.as<int>("tid")));
        const Seconds left = box["endtime"] - getServerTime();
        if (left > 0) {
            row.show("openbtn", true);
            row.show("cleanbtn", false);
            tips.setText(langString("结束剩余时间:"));
            row.show("time/time", true);
            row.child<Countdown>("time/time").showUntil(box["endtime"]);
            _countDown.push_back(index);
        } else {
            row.show("openbtn", false);
            row.show("cleanbtn", true);
            tips.setText(langString("已过期"));
            tips.setColor(palette::kBad);
            row.show("time/time", false);
            row.child<Widget>("icon").setGrey(true);
        }
    }
    row.child<Widget>("openbtn").onTap([this, id](Widget& button) { onOpenGift(button, id); });
    row.child<Widget>("cleanbtn").onTap([this, id] { onCleanGift(id); });
}

// What an opened box held. Kinds 9 and 12, and those past 15, keep the box's own picture.
void unionGiftLayer::showContent(Widget& row, ConstTableRow box, bool firstFill) {
    const Long kind = box["type"];
    const int id = box.as<int>("dropid");
    const Count count = box["count"];
    std::string name = nameCount(kindLabel(kind), count);
    std::string icon = getUnionGiftIcon(box.as<int>("tid"));
    switch (kind) {
        case 1:
        case 13: {
            const PropRow* item = dd.cfgProp.find(id);
            name = nameCount(item ? langString(item->name, {item->name1_lan}) : "", count);
            icon = getToolsIcon(id);
            break;
        }
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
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

void unionGiftLayer::stopFill() {
    stopActionByTag(kFillTag);
}

// One row every 0.01 s from `index` on; at the end, the rows past the table are hidden.
void unionGiftLayer::fillFrom(std::size_t index, bool firstFill) {
    const std::size_t rows = std::size_t(dd.myUnionGifts.rowCount());
    if (index >= rows) return hideRowsFrom(rows);
    run(act::sequence(act::delay(kRowSeconds), act::call([this, index, firstFill] {
                          drawRow(index, firstFill);
                          fillFrom(index + 1, firstFill);
                      })),
        kFillTag);
}

void unionGiftLayer::hideRowsFrom(std::size_t count) {
    auto& list = child<ScrollView>("list");
    for (Tag tag = Tag(count) + 1; Widget* row = list.findChild<Widget>(tag); ++tag) row->setVisible(false);
}

void unionGiftLayer::onUpdateGiftList_First() {
    stopFill();
    _countDown.clear();
    hideRowsFrom(0);
    sizeList();
    child<ScrollView>("list").scrollToTop();
    const std::size_t rows = std::size_t(dd.myUnionGifts.rowCount());
    show("nogift", rows == 0);
    const std::size_t atOnce = std::min(rows, kFirstAtOnce);
    for (std::size_t i = 0; i < atOnce; ++i) drawRow(i, true);
    fillFrom(atOnce, true);
}

void unionGiftLayer::onUpdateGiftList() {
    stopFill();
    _countDown.clear();
    const Vec2 offset = child<ScrollView>("list").offset();
    sizeList();
    child<ScrollView>("list").scrollTo(offset);
    show("nogift", dd.myUnionGifts.rowCount() == 0);
    fillFrom(0, false);
}

void unionGiftLayer::showAction() {
    const Seconds now = getServerTime();
    for (const std::size_t index : _countDown) {
        if (index >= std::size_t(dd.myUnionGifts.rowCount())) continue;
        const Seconds left = dd.myUnionGifts.row(int(index + 1))["endtime"] - now;
        if (left <= 0) return onUpdateGiftList();
        rowWidget(index).child<Countdown>("time/time").showUntil(dd.myUnionGifts.row(int(index + 1))["endtime"]);
    }
}

void unionGiftLayer::onOpenGift(Widget& button, Id box) {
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
        if (box["start"] != 0 || box["endtime"] - now <= 0) {
            qz.net->rpc(giftBoxRequest(GiftBoxAction::Delete, box["id"]), Mask::Clear);
        }
    }
}

void unionGiftLayer::onUnionGiftAction(const GiftBoxResult& result) {
    if (refuse(result.code)) return;
    onUpdateGiftList();
}

}  // namespace qelt
