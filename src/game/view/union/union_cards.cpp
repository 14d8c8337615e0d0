// The alliance home's board preview, war summary and gift card.
#include <array>

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/upward/toasts.h"
#include "game/city/open_plot.h"
#include "game/kit/countdown.h"
#include "game/kit/kit.h"
#include "game/view/union/union_layer.h"
#include "message/union/board.h"
#include "message/union/perks.h"
#include "native/names.h"
#include "state/chat_history.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Id kJointOperations = 15;
constexpr int kGiftsOnTop = 3;
constexpr const char* kNoBattle = "images/icon/unionbattle/unbattle.png";
constexpr const char* kOurRally = "images/icon/unionbattle/ubattle_1.jpg";
constexpr const char* kOtherRally = "images/icon/unionbattle/ubattle_1.png";
constexpr const char* kNoGift = "images/icon/uniongift/1.png";

// Kind 1 is an item, named by its own row.
constexpr std::array<const char*, 16> kRewardKinds{
    "",     "",         "石油",     "木材",    "钢铁",     "粮食",     "银币",     "金币",
    "士兵", "英雄经验", "联盟贡献", "VIP点数", "联盟礼物", "联盟商店", "联盟基金", "晶体"};

// Kind 1 takes its name from the item that `dropid` points to. Kinds 2 to 15 are looked up in the
// table, so 7 gives the word for gold, and any other kind gives an empty name.
std::string rewardName(ConstTableRow box) {
    const Long kind = box["type"];
    if (kind == 1) {
        const PropRow& item = dd.cfgProp[box.as<int>("dropid")];
        return propName(item);
    }
    if (kind < 2 || kind >= Long(kRewardKinds.size())) return {};
    return langString(kRewardKinds[std::size_t(kind)]);
}

// A rally's words, then the time until `moment`, or with `since` the time since it.
void showRally(Countdown& text, const std::string& words, Seconds moment, bool since = false) {
    text.setLead(labelCaption(words, Colon::Narrow) + " ");
    // Set on every call, not only for true: the same text serves all rallies, and one that counted
    // up would otherwise leave the next one counting up too.
    text.countUp(since);
    text.setFormat(zeroWhenDone);
    text.showUntil(moment);
}

}  // namespace

void unionLayer::updateMessage() {
    const auto newest = newestBoardNote(qz.dbmanager, dd.myUnion["unionid"]);
    auto& card = cards().child<Widget>("board");
    if (!newest) {
        // With no note the time label carries the message. The other labels are emptied and the
        // level is hidden, so nothing of an earlier note stays on the card; the other path must
        // show the level again.
        card.setText("time", langString("暂无任何留言"));
        for (const char* label : {"level", "name", "text"}) card.setText(label, "");
        card.show("level", false);
        return;
    }
    const std::string& tag = newest->tag;
    // The note's age is measured on the chat server's clock, not with getServerTime.
    card.setText("time", getTimeTips(getChatServerTime() - newest->time) + "  ");
    card.show("level", true);
    card.setText("level", std::to_string(newest->ulevel));
    card.setText("name", labelCaption(taggedName(tag, newest->name)));
    card.setText("text", newest->message);
}

void unionLayer::updateUMessage(const BoardPageResult& result) {
    // A page of another alliance's board, or a failed request, leaves the card as it is.
    if (result.code.ok() && result.page.alliance == dd.myUnion["unionid"]) updateMessage();
}

void unionLayer::onShowMessage() {
    pop.onShowPopDialog(screen::unionMessage, dd.myUnion["unionid"]);
}

// Shows one rally at a time, the one at the cursor `_battle`. The picture and words depend on
// whose rally it is and, for the player's own alliance, on its status.
void unionLayer::dealAction() {
    auto& card = cards().child<Widget>("battle");
    auto& text = card.child<Countdown>("text");
    const int rows = int(dd.myUnionBattle.rowCount());
    const Seconds now = getServerTime();
    // The cursor is stepped with the present row count before a row is read, as the table may have
    // changed since the last call. The empty case returns before any row is touched.
    _battle = stepBattleCursor(_battle, now, rows);
    if (rows == 0) {
        card.setPicture("icon", kNoBattle);
        text.setText(langString("暂无战事"));
        return;
    }
    const auto rally = dd.myUnionBattle.row(std::size_t(_battle.row));
    // For another alliance's rally the text names the player under attack instead of the leader,
    // and the status is not looked at.
    if (rally["unionid"] != dd.myUnion["unionid"]) {
        card.setPicture("icon", kOtherRally);
        showRally(text, langString("{0}即将受到攻击", playerText(rally.text("attackedUname"))), rally["statusEnd"]);
        return;
    }
    const std::string leader = rally.text("attackUname");
    switch (rally["status"]) {
        case 0:
            card.setPicture("icon", kOurRally);
            showRally(text, langString("{0}的联军集结中", playerText(leader)), rally["statusEnd"]);
            break;
        case 1:
            card.setPicture("icon", kOurRally);
            showRally(text, langString("{0}的联军行进中", playerText(leader)), rally["statusEnd"]);
            break;
        case 2:
            card.setPicture("icon", kOurRally);
            // The one status that counts up, from `statusStart`; the others count down to
            // `statusEnd`.
            showRally(text, langString("{0}的联军等待中", playerText(leader)), rally["statusStart"], true);
            break;
        // Any status other than 0, 1 and 2 is drawn as a stationed force.
        default:
            card.setPicture("icon", kOtherRally);
            showRally(text, langString("{0}的联军驻守中", playerText(leader)), rally["statusEnd"]);
            break;
    }
}

void unionLayer::showUnionBattlePannel() {
    const auto centre = dd.mybuilds.findRow("bid", kJointOperations);
    // Without the building there is no list to open, so the player is told to build it first and
    // the home stays open.
    if (!centre) {
        return tip("请先建造{0}", {langString(dd.cfgBuilding[kJointOperations].name)}, TipStyle::Good);
    }
    // The plot is read from the row before the home closes, and the building's list then opens at
    // that plot.
    const int pos = centre.as<int>("pos");
    onClose(true);
    close();
    onShowBuildsList(pos);
}

void unionLayer::initGift() {
    cards().onTap("gift/icon", [this] { openGifts(); });
}

void unionLayer::openGifts() {
    // If the dialog can't be opened or found, the method leaves before the mask is shown, so the
    // home isn't left dimmed with nothing over it.
    if (!pop.popDialog(screen::unionGift, *this)) return;
    Screen* gifts = pop.getDialog(screen::unionGift);
    if (!gifts) return;
    // The gift boxes are a screen of their own, opened over this one, not a panel of it: the popup manager runs it.
    gifts->stopAllActions();
    gifts->setZOrder(kGiftsOnTop);
    pop.showPopEffect(Effect::Rise, *gifts, {.skipBefore = true});
    show("mask", true);
}

// A box counts as waiting while its `start` is 0 and its `endtime` is still ahead. Of three boxes,
// one started and one ended, the badge shows 1.
void unionLayer::updateGiftList() {
    const Seconds now = getServerTime();
    Count waiting = 0;
    std::string picture = kNoGift;
    for (const auto box : dd.myUnionGifts) {
        if (box["start"] != 0 || box["endtime"] <= now) continue;
        // The increment comes after the test, so only the first waiting box in table order sets
        // the picture. With none, kNoGift stays.
        if (waiting++ == 0) picture = getUnionGiftIcon(box.as<int>("tid"));
    }
    cards().setPicture("gift/icon", picture);
    auto& badge = cards().child<Badge>("gift/badge");
    badge.setCount(waiting);
    if (waiting == 0) {  // the card counts its boxes even when there are none
        // Done after setCount, so that whatever it does with a count of 0 is overridden and the
        // badge shows "0".
        badge.setVisible(true);
        badge.setText("label", "0");
    }
}

void unionLayer::onUnionGiftAction(const GiftBoxResult& result) {
    if (refuse(result.code)) return;
    // Any accepted action refreshes the card, but only opening a box goes on to tell of a reward.
    updateGiftList();
    if (result.action != GiftBoxAction::Open) return;
    // The answer is used only for the box's id; the reward's kind, count and gold are read from
    // the box's row in the table.
    const auto box = dd.myUnionGifts.findRow("id", result.box);
    if (!box) return;  // nothing to tell of a box that is no longer known
    tip("领取成功,获得 {0} x{1},金币 x{2}",
        {rewardName(box), getFormatMoney(box["count"]), getFormatMoney(box["gold"])}, TipStyle::Good);
}

}  // namespace qelt
