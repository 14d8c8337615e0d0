/*
 * Shows the newest chat lines of one channel at a time, world or alliance, and takes the taps that
 * switch channel or open the chat dialog. News comes in through onChatMessage and goes on to
 * onChating, which draws what was stored after the last id drawn for the channel on show. A switch
 * empties the list, zeroes both ids and requests history, whose answer fills the list again. The
 * shown channel and the ids live in dd.hudState.
 */
#include "game/hud/chat_strip.h"

#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/social.h"
#include "framework/upward/hud.h"
#include "game/kit/kit.h"
#include "message/chat_message.h"
#include "state/chat_history.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kMostLines = 4;
constexpr float kScrollSeconds = 0.5F;
constexpr float kTapTolerance = 10;

bool showsWorld() {
    return dd.hudState.chattype == StripChannel::World;
}

}  // namespace

ListView& ChatStrip::lines() const {
    return child<ListView>("lists");
}

void ChatStrip::onCreate() {
    dd.hudState.chattype = StripChannel::World;
    dd.hudState.worldid = dd.hudState.unionid = 0;
    lines().setLineLimit(kMostLines);
    lines().onTouch([this](Widget&, TouchPhase phase) { showChatDialog(phase); });
    onTap("chat", [this] { onChangeChannel(); });
}

void ChatStrip::initEvent() {
    keep(qz.net->registerEvent(Qmb_CHAT_GETMESSAGE, [this](const ChatLines& news) { onChatMessage(news); }));
}

void ChatStrip::onChatMessage(const ChatLines& news) {
    // Without new lines a message passes only while a switch waits for its answer. One with an
    // error code leaves _switching set.
    if (news.code != 0 || !sceneHud() || (news.count <= 0 && !_switching)) return;
    onChating(int(news.kind), news.action == ChatAction::History ? 0 : news.count);
    _switching = false;
}

void ChatStrip::onShow(SceneKind, bool) {
    lines().scrollToBottom(kScrollSeconds);
}

void ChatStrip::onChating(int channel, std::optional<int> newLines) {
    // News for the channel not on show is never drawn here; it only raises the unread count, and
    // only for the alliance.
    if (StripChannel(channel) != dd.hudState.chattype) {
        if (StripChannel(channel) == StripChannel::Alliance) dd.myinfo.add("chat_union", newLines.value_or(0));
        return;
    }
    if (!showsWorld()) dd.myinfo.set("chat_union", 0);
    std::int64_t& lastId = showsWorld() ? dd.hudState.worldid : dd.hudState.unionid;
    const bool history = newLines == 0;
    // An id above 0 means that lines are drawn already, so a history answer fills only an empty
    // list.
    if (history && lastId > 0) return;
    drawLinesAfter(lastId);
    lines().scrollToBottom(history ? 0 : kScrollSeconds);
}

void ChatStrip::drawLinesAfter(std::int64_t& lastId) {
    const NetTable newest = newestChatLines(qz.dbmanager, Long(dd.hudState.chattype), lastId, kMostLines);
    // Walked from the last row to the first, so that row 1 is added last, at the bottom, and its
    // id is the one kept.
    for (int row = newest.rowCount(); row >= 1; --row) {
        lines().addClone<RichText>(child<Widget>("line")).setRuns(chatStripLine(newest.row(row)));
        lastId = newest.row(row)["id"];
    }
}

void ChatStrip::onChatingChannel(StripChannel channel) {
    if (channel == dd.hudState.chattype) return;
    lines().removeAllChildren();
    dd.hudState.chattype = channel;
    // With an id left above 0, onChating would skip the history answer and the list would stay
    // empty.
    dd.hudState.worldid = dd.hudState.unionid = 0;
    _switching = true;
    setPicture("chat/icon", showsWorld() ? "v2/chat_world.png" : "v2/chat_union.png");
    qz.net->rpc(onPeakChatMessage(ChatChannel(channel), showsWorld() ? 0 : dd.myUnion["unionid"]), Mask::Clear);
}

void ChatStrip::onChangeChannel() {
    if (!showsWorld()) return onChatingChannel(StripChannel::World);
    if (dd.myUnion["unionid"] > 0) return onChatingChannel(StripChannel::Alliance);
    tip("尚未加入联盟");
}

void ChatStrip::showChatDialog(TouchPhase phase) {
    if (phase != TouchPhase::Ended) {
        // A move clears the flag, but a small vertical travel still counts as a tap: after a move,
        // 8 opens the dialog and 12 does not.
        _listclick = phase == TouchPhase::Began;
    } else if (_listclick || std::abs(lines().touch().travel().y) <= kTapTolerance) {
        pop.onShowPopDialog(screen::chat, {.page = showsWorld() ? ChatPage::World : ChatPage::Alliance});
    }
}

void ChatStrip::showBadge() {
    child<Badge>("chat/tag").setCount(showsWorld() ? dd.myinfo["chat_union"] : 0);
}

}  // namespace qelt
