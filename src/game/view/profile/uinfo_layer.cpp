/*
 * Fills a card about another player from the server's record and turns its buttons into mail,
 * friendship, blocking and alliance requests. Opening stores the player's id, clears what the last
 * card left and subscribes to the answers; onDetails fills the card once a record with the same id
 * arrives. The mail, alliance and join buttons do nothing until then, while the friend and block
 * buttons work from the id alone. The labels of those two come from the chat lists and are read
 * again when the lists change.
 */
#include "game/view/profile/uinfo_layer.h"

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/social.h"
#include "framework/upward/toasts.h"
#include "message/city/affairs.h"
#include "message/sns_message.h"
#include "message/social/friends.h"
#include "message/union/membership.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/battle_record.h"

namespace qelt {
namespace {

// The lowest unionofficial that may invite: 3 passes, 2 gets the refusal in onJoin.
constexpr Long kLowestInviter = 3;

void showTip(std::string_view text, TipStyle style = TipStyle::Good) {
    tip(text, style);
}

}  // namespace

bool uinfolayer::onShowNoUinfo(Id player) {
    uid = player;
    _filled = false;
    name.clear();
    unionShort.clear();
    unionID = 0;
    hasUnion = false;
    // Both blocks carry a name, and which one shows is known only from the record, so both are
    // emptied.
    for (const char* block : {"union_yes", "union_no"})
        child<Widget>("mainArea/maininfo").child<Widget>(block).setText("name", "");
    show("mainArea/maininfo/union_yes", false);
    show("mainArea/maininfo/joinbtn", false);
    whileOpen(qz.net->registerEvent(Qmb_City_UserInfo, [this](const UserInfoResult& r) { onDetails(r); }));
    whileOpen(
        qz.net->registerEvent(Qmb_ChatFriendSetting, [this](const FriendSettingResult& r) { onFriendSetting(r); }));
    whileOpen(qz.net->registerEvent(Qmb_NewAllyApply, [this](const ApplyResult& r) { onApply(r); }));
    whileOpen(qz.net->registerEvent(Qmb_Chat_FriendListBack, [this](const SocialListResult&) { showFriendship(); }));
    // The blacklist changes after the answer to a block, and the button follows it.
    whileOpen(qz.net->registerEvent(Qmb_GetBlackList, [this](const SocialListResult&) { showBlocking(); }));
    return true;
}

void uinfolayer::onCreate() {
    onTap("mainArea/btnArea/mailbtn", [this] { onMail(); });
    onTap("mainArea/btnArea/addbtn", [this] { onFriend(); });
    onTap("mainArea/btnArea/shieldbtn", [this] { onShield(); });
    onTap("mainArea/maininfo/joinbtn", [this] { onJoin(); });
    onTap("mainArea/maininfo/union_yes/unionbtn", [this] {
        if (_filled && !unionShort.empty()) pop.onShowPopDialog(screen::unionInfo, unionShort);
    });
}

bool uinfolayer::onBefore() {
    // uid must be set by now: onDetails matches the answer against it.
    qz.net->rpc(userInfoRequest(uid));
    return true;
}

void uinfolayer::onEnd() {
    // onShowNoUinfo does not reset the face, so it is dropped here; otherwise the next card could
    // open with this player's picture.
    setPicture("mainArea/maininfo/face/icon", kNoPicture);
}

// A record of another player, asked by a screen that shows someone else, is not this card's.
void uinfolayer::onDetails(const UserInfoResult& result) {
    if (!result.code.ok() || result.player._uid != uid) return;
    const PlayerDetails& p = result.player;
    name = p._name;
    unionShort = p._unionflag;
    Widget& info = child<Widget>("mainArea/maininfo");
    info.setPicture("face/icon", getPlayerIcon(p._pic));
    info.setText("face/level", levelText(p._level));
    // The join button has two roles: with an own alliance and a player without one it invites, and
    // the other way round it applies. When both or neither have an alliance it stays hidden.
    const bool mineJoined = dd.myUnion["unionid"] > 0;
    const bool joined = p._unionid != 0;
    info.show("union_yes", joined);
    info.show("union_no", !joined);
    auto& join = info.child<Widget>("joinbtn");
    if (!joined) {
        info.child<Widget>("union_no").setText("name", p._name.value);
        join.setVisible(mineJoined);
        join.setText(langString("邀请"));
    } else {
        Widget& yes = info.child<Widget>("union_yes");
        yes.setText("name", p._name.value);
        yes.setText("unionbtn/union", "[" + p._unionflag.value + "] " + p._unionname.value);
        yes.setText("union_rank", getFormatMoney(p._relicpower));
        yes.setText("power", getFormatMoney(p._totalpower));
        yes.setText("uid", labelValue("UID", std::to_string(p._uid), Colon::Narrow));
        yes.setPicture("unionbtn/badge", getUnionIcon(p._totem));
        yes.setPicture("unionbtn/office_frame", fmt::format("images/ui/power_r{}.png", p._uionoff));
        yes.setText("unionbtn/office", std::to_string(p._uionoff));
        join.setVisible(!mineJoined);
        join.setText(langString("加入"));
    }
    unionID = p._unionid;
    // onJoin picks its request by this flag, so it has to agree with the label chosen above.
    hasUnion = dd.myUnion["unionid"] != 0;
    _filled = true;
    showFriendship();
    showBlocking();

    Widget& list = child<Widget>("mainArea/listcontain");
    const auto value = [&list](const char* row, const std::string& text) {
        list.child<Widget>(row).setText("value", text);
    };
    value("td05", getFormatMoney(p._totalpower));
    for (const char* hidden : {"td02", "td03", "td04", "td07"}) value(hidden, "?");
    // Wins and losses count attack and defence together: 30 attacks and 10 defences won show 40,
    // and winRate gets the same sums.
    value("td10", getFormatMoney(p._atkwon + p._defwon));
    value("td11", getFormatMoney(p._atklost + p._deflost));
    value("td12", winRate(p._atkwon + p._defwon, p._atklost + p._deflost) + "%");
    value("td13", getFormatMoney(p._soldierkill));
    value("td14", getFormatMoney(p._soldierlost));
    value("td15", getFormatMoney(p._citykill));
    value("td16", getFormatMoney(p._citylost));
}

void uinfolayer::onFriendSetting(const FriendSettingResult& result) {
    if (refuse(result.code)) return;
    switch (result.operation) {
        case FriendOperation::Block:
        case FriendOperation::Unblock:
            // The answer may concern another player, so the label is refreshed only when the first
            // id is this card's; the message shows either way.
            if (!result.uids.empty() && result.uids.front() == uid) showBlocking();
            return showTip(result.operation == FriendOperation::Block ? "屏蔽成功" : "取消屏蔽成功");
        case FriendOperation::Invite: return showTip("成功发送好友邀请");
        default: return;
    }
}

void uinfolayer::onApply(const ApplyResult& result) {
    if (!result.code.ok()) return;
    if (result.join_suc) {
        pop.onShowPopDialog(screen::union_, UnionTab::Home);
        return showTip("申请成功，您已加入该联盟");
    }
    showTip("申请已发出，请等待审核");
}

void uinfolayer::showFriendship() {
    child<Widget>("mainArea/btnArea/addbtn")
        .setText(langString(ChatControl::checkIsFriend(uid) ? "发起聊天" : "加为好友"));
}

void uinfolayer::showBlocking() {
    child<Widget>("mainArea/btnArea/shieldbtn")
        .setText(langString(ChatControl::checkIsInBlack(uid) ? "取消屏蔽" : "屏蔽"));
}

void uinfolayer::onMail() {
    if (!_filled) return;
    pop.onShowPopDialog(screen::mailWrite, MailDraft{.uid = uid, .name = name});
}

void uinfolayer::onFriend() {
    if (ChatControl::checkIsFriend(uid)) {
        // The other windows are closed before the chat opens, as closing them afterwards would
        // take the chat away too.
        close();
        pop.CloseAll();
        pop.onShowPopDialog(screen::chat, ChatArgs{.page = ChatPage::Default, .uid = uid, .name = name});
        return;
    }
    friendSetting(FriendOperation::Invite, {uid});
}

void uinfolayer::onShield() {
    // The operation is the opposite of the current state in the blacklist, by the same test that
    // labels the button, so label and effect match.
    friendSetting(ChatControl::checkIsInBlack(uid) ? FriendOperation::Unblock : FriendOperation::Block, {uid});
}

void uinfolayer::onJoin() {
    if (!_filled) return;
    // An own alliance means the invite role, where the rank is checked; without one the
    // application goes to the alliance in the record.
    if (hasUnion) {
        if (dd.myUnion["unionofficial"] < kLowestInviter) {
            return tip("您没有邀请的权限");
        }
        return cmd::iviteToGroup(name);
    }
    cmd::joinToGroup(unionID);
}

}  // namespace qelt
