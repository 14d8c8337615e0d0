/*
 * Shows an invitation screen with a tab for the player's points and reward tiers, a tab for the
 * invited friends' events, and a popup of the player's own codes. Opening clears the data and
 * rebuilds the tiers from configuration; onStart then asks for the code info and the first page of
 * events, and the handlers registered in onBefore take the answers. Accepted answers update _info
 * or _friendDate before anything is redrawn from them. The friend list grows by pages, with
 * _friendId as the cursor and _isGet holding back a second request while one is under way.
 */
#include "game/view/profile/invitation_layer.h"

#include "engine/ui/edit_box.h"
#include "engine/ui/progress.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/screens/store.h"
#include "framework/upward/toasts.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "state/config/event_queries.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/invitation.h"

namespace qelt {
namespace {

// Widgets item1 to item8 are wired by this number, and the number is also the key that onBox looks
// up in _cfg.
constexpr int kTiers = 8;
constexpr float kStripSeconds = 0.1F;

}  // namespace

bool InvitationLayer::onShowInvitation() {
    _friendId = 0;
    _isGet = false;
    _friendDate.clear();
    _friendRows.clear();
    _cfg.clear();
    for (const InvitationRow& row : invitations(qz.dbmanager)) _cfg[row.id] = {row.integral, giftPack(row.content)};
    _info = {};
    // Comes after the clearing and the tiers, because selecting the tab can draw the page from
    // them.
    selectTab(1);
    auto& box = child<EditBox>("list1/chatInput/input/code");
    box.setText("");
    box.setPlaceholder(langString("点击输入激活码"));
    return true;
}

void InvitationLayer::onCreate() {
    _pop.attach(child<Widget>("pop"), {.rise = InnerPanel::Rise::None});
    // The tab bar counts from 0 while _type counts from 1.
    child<Tabs>("topNavi").onSelect([this](int index) { selectTab(index + 1); });
    for (int tier = 1; tier <= kTiers; ++tier) {
        onTap(fmt::format("list1/top/ScrollView/item{}/box", tier), [this, tier] { onBox(tier); });
    }
    const int levels[] = {7, 10, 12, 14};
    for (int n = 0; n < 4; ++n)
        setText(fmt::format("list1/info/Label{}", n + 3), langString("好友HQ达到LV.{0}", levels[n]));
    setText("list2/top/Label_386", langString("使用了你的邀请码的玩家将自动互相添加好友，你可以在好友列表中找到他们"));
    setText(
        "pop/top/Label_386",
        langString(
            "当HQ达到7级，9级，11级时，你将获得一枚激活码。每个激活码只能使用一次，只能被7级以下玩家使用。请珍惜。"));
    onTap("list1/chatInput/skip_send", [this] { onSend(); });
    onTap("oper/view", [this] { _pop.show(); });
    auto& events = child<RowTable>("list2/listview");
    events.setRows({.count = [this] { return int(_friendRows.size()); },
                    .fill = [this](Widget& row, int index) { fillFriend(row, _friendRows[std::size_t(index)]); }});
    events.onBounceBottom([this] { checkUpdate(); });
    child<RowTable>("pop/listview")
        .setRows({.count = [this] { return int(_info.info.size()); },
                  .fill = [this](Widget& row, int index) { fillCode(row, index + 1); }});
}

bool InvitationLayer::onBefore() {
    whileOpen(
        qz.net->registerEvent(Qmb_UseInvitationCode, [this](const UsedInvitation& u) { getUseInvitationCode(u); }));
    // A claimed bonus and a plain info request share one handler, as both bring a full
    // InvitationInfo that replaces the old one.
    whileOpen(
        qz.net->registerEvent(Qmb_TakeInvitationBonus, [this](const InvitationInfo& i) { getInvitationMessage(i); }));
    whileOpen(
        qz.net->registerEvent(Qmb_GetInvitationCodeInfo, [this](const InvitationInfo& i) { getInvitationMessage(i); }));
    whileOpen(qz.net->registerEvent(Qmb_GetInviteeSnsInfo, [this](const InviteeEvents& e) { getFriendMessage(e); }));
    return true;
}

void InvitationLayer::onStart() {
    qz.net->rpc(invitationInfoRequest(), Mask::Clear);
    // Cursor 0 asks for the first page.
    qz.net->rpc(inviteeEventsRequest(0), Mask::Clear);
}

void InvitationLayer::onEnd() {
    _friendRows.clear();
    child<RowTable>("list2/listview").dropRows();
    child<RowTable>("pop/listview").dropRows();
    _pop.hide();
}

bool InvitationLayer::onReturn() {
    return _pop.closeOnBack();
}

void InvitationLayer::selectTab(int tab) {
    const bool changed = tab != _type;
    _type = tab;
    child<Tabs>("topNavi").select(tab - 1);
    // Choosing the tab already shown does nothing while the screen is open. The isOpen test still
    // lets a fresh opening draw its page when _type was 1 already.
    if (!changed && isOpen()) return;
    if (tab == 1) return onInvitation();
    showFriend();
}

void InvitationLayer::getInvitationMessage(const InvitationInfo& info) {
    // A refused answer leaves the previous info and display untouched.
    if (refuse(info.code)) return;
    _info = info;
    child<Widget>("topNavi/navi1")
        .setText(langString("{0}（{1}）", {langString("我的积分"), getFormatMoney(_info.nowji)}));
    DealPop();
    if (_type == 1) return onInvitation();
    showFriend();
}

void InvitationLayer::getUseInvitationCode(const UsedInvitation& used) {
    if (refuse(used.code)) return;
    // The answer names one code, so only the entry with the same ma is changed and the list need
    // not be fetched again.
    for (OwnInvitation& own : _info.info) {
        if (own.ma == used.ma) own.used = used.used;
    }
    tip("邀请码使用成功", TipStyle::Good);
    DealPop();
    if (_type == 1) return onInvitation();
    showFriend();
}

void InvitationLayer::getFriendMessage(const InviteeEvents& events) {
    if (refuse(events.code)) return;
    _friendId = events.cursor;
    _isGet = false;
    // Merged by id, so an event that comes in two pages is kept once.
    for (const auto& [id, event] : events.byId) _friendDate[id] = event;
    DealFriend();
}

void InvitationLayer::onInvitation() {
    show("list1", true);
    show("oper", true);
    show("list2", false);
    std::vector<Count> steps;
    for (const auto& [id, tier] : _cfg) steps.push_back(tier.integral);
    const double progress = invitationProgress(steps, _info.nowji);
    for (const auto& [id, tier] : _cfg) {
        Widget* item = child<Widget>("list1/top/ScrollView").findChild<Widget>(fmt::format("item{}", id));
        // A configured tier without a matching widget is skipped.
        if (!item) continue;
        item->setText("point", std::to_string(tier.integral));
        // The box opens by haveji, not by the nowji that drives the progress: a tier at 30 stays
        // closed with nowji 35 until haveji reaches 30.
        item->setPicture("box", _info.haveji >= tier.integral ? "box_open.png" : "box_close.png");
    }
    // Strip and bar share one percentage, so the visible boxes keep pace with the bar.
    child<ScrollView>("list1/top/ScrollView").scrollToPercent(float(progress), kStripSeconds);
    child<ProgressBar>("list1/top/forge/progressbar").setPercent(float(progress));
}

void InvitationLayer::showFriend() {
    show("list2", true);
    show("list1", false);
    show("oper", false);
}

void InvitationLayer::DealPop() {
    child<RowTable>("pop/listview").refresh();
}

void InvitationLayer::fillCode(Widget& row, int code) {
    // Codes count from 1 here and in onCopy, while the list counts from 0; the row callback adds
    // the one.
    const OwnInvitation& own = _info.info[std::size_t(code - 1)];
    row.onTap("copy", [this, code] { onCopy(code); });
    row.setText("info", own.ma.value);
    row.show("copy", own.used == 0);
    row.setText("need", own.used == 0 ? "" : langString("已被使用"));
}

// Newest first; rows once made stay, and a later page's go after them.
void InvitationLayer::DealFriend() {
    // If the first page brings 8 and 9, the rows are 9, 8; a page with 5 and 6 then makes them 9,
    // 8, 6, 5. The search skips ids that already have a row.
    for (auto event = _friendDate.rbegin(); event != _friendDate.rend(); ++event) {
        if (std::ranges::find(_friendRows, event->first) == _friendRows.end()) _friendRows.push_back(event->first);
    }
    child<RowTable>("list2/listview").refresh();
}

void InvitationLayer::fillFriend(Widget& row, Id id) {
    // Throws on an unknown id, so _friendRows may hold only ids present in _friendDate; DealFriend
    // ensures this by taking them from there.
    const auto& data = _friendDate.at(id);
    row.setText("time", showData(data.time));
    // Above kAccepted the distance is the HQ level: kAccepted + 7 reads as level 7.
    const std::string what = data.event == InviteeEvents::Event::kAccepted
                                 ? langString("接受了你的好友邀请")
                                 : langString("把HQ等级提升至{0}", data.event - InviteeEvents::Event::kAccepted);
    row.setText("info", data.playername + what);
}

void InvitationLayer::onBox(int tier) {
    const auto found = _cfg.find(tier);
    if (found == _cfg.end()) return;
    bool claimable = false;
    for (const auto& [id, each] : _cfg) {
        // Looks for a tier above haveji and no higher than nowji: with 10 and 35, a tier at 30
        // qualifies but those at 10 and 50 do not. Any such tier will do, not just the tapped one,
        // and the bonus request names no tier.
        if (each.integral <= _info.nowji && each.integral > _info.haveji) claimable = true;
    }
    GiftPreview preview{.gifts = found->second.content};
    if (claimable) preview.callback = [] { qz.net->rpc(invitationBonusRequest(), Mask::Clear); };
    pop.onShowPopDialog(screen::gifts, preview);
}

void InvitationLayer::onCopy(int code) {
    // Guards the 1-based number before it is turned into an index.
    if (code < 1 || code > int(_info.info.size())) return;
    platform_setClipBoard(_info.info[std::size_t(code - 1)].ma);
    tip("复制成功", TipStyle::Good);
}

// The prompt is the box's placeholder, so an untouched box is empty and sends nothing.
void InvitationLayer::onSend() {
    auto& box = child<EditBox>("list1/chatInput/input/code");
    if (box.text().empty()) return;
    qz.net->rpc(useInvitationRequest(box.text()), Mask::Clear);
    box.setText("");
}

void InvitationLayer::checkUpdate() {
    // A cursor of 0 means there is no page to go on from, either before the first answer or when
    // the last answer gave none.
    if (_friendId == 0 || _isGet) return;
    // Raised before the request, so repeated pulls at the bottom send one request and not several.
    _isGet = true;
    qz.net->rpc(inviteeEventsRequest(_friendId), Mask::Clear);
}

}  // namespace qelt
