/*
 * Shows one card with two faces, chosen by the arena flag in the arguments, and turns its buttons
 * into requests or a further screen. onShowActiveUse stores the arguments and picks the buttons,
 * title and text; the button handlers work from that state later. Joining only asks the server,
 * while proceeding and signing up also disable their button and close the card.
 */
#include "game/view/activity/event_entry_layer.h"

#include "engine/scene/actions.h"
#include "engine/ui/widget.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/tasks.h"
#include "framework/upward/toasts.h"
#include "message/events/activities.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr float kHoldBack = 1.5F;

// clang-format off
constexpr std::string_view kArenaText = "我们将同时开启多个跨服战场，并将实力相近的服务器划分到同一个跨服战场，展开竞争。联盟R5及以上成员可提前前往勇士竞技场进行报名。跨服战场活动——遗迹激战持续2小时，12级以上指挥官可参加。";
constexpr std::string_view kRushText = "百鬼来袭是一个联盟防御类的活动，在活动期间内，盟主可手动宣战，宣战后会有大批僵尸攻击成员的城市。坚守城市并赢取奖励！";
// clang-format on

// The button comes back after a while, by which time the card has closed, so that it works at the next opening.
void holdBack(Widget& button) {
    button.setEnabled(false);
    // The cast holds because the node handed back is the button that the delay was set on.
    performWithDelay(
        button, [](Node& held) { static_cast<Widget&>(held).setEnabled(true); }, kHoldBack);
}

}  // namespace

void ActiveUseLayer::onCreate() {
    setPanelName("ActiveUse");
    onTap("card/join", [this] { onJoin(); });
    child<Widget>("card/proceed").onTap([this](Widget& button) { onJoinEx(button); });
    child<Widget>("card/signup").onTap([this](Widget& button) { onJoinExEx(button); });
}

void ActiveUseLayer::onShowActiveUse(const ActivityArgs& args) {
    _id = args.id;
    _iskua = args.iskua;
    _arena = args.arena;
    show("card/join", !_arena);
    show("card/proceed", !_arena);
    show("card/signup", _arena);
    setText("card/title", langString(_arena ? "勇士竞技场" : "百鬼来袭"));
    setText("card/text", langString(_arena ? kArenaText : kRushText));
}

// The server decides who may declare; every tap asks.
void ActiveUseLayer::onJoin() {
    qz.net->rpc(monsterRushRequest(), Mask::Clear);
}

void ActiveUseLayer::onJoinEx(Widget& button) {
    // A tap that arrives once the card has closed must not open the next screen a second time.
    if (!isOpen()) return;
    holdBack(button);
    close();
    pop.onShowPopDialog(screen::ActivityneiEx, {.id = _id, .iskua = _iskua});
}

void ActiveUseLayer::onJoinExEx(Widget& button) {
    // Both refusals return before the button is disabled and the card closed, so the player can
    // try again from the same card.
    if (dd.myUnion["unionid"] <= 0) return tip("这是一个联盟活动，请先加入一个联盟。");
    // The room info is tested for presence before empty() is asked of it.
    if (!dd.KFRoomInfo || dd.KFRoomInfo.empty()) return tip("活动尚未开始");
    qz.net->rpc(roomSignUpRequest(), Mask::Clear);
    holdBack(button);
    close();
}

}  // namespace qelt
