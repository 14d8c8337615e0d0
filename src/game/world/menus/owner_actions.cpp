// The buttons under the owner of a cell: their profile, a letter, and their alliance.
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/profile.h"
#include "framework/screens/social.h"
#include "framework/upward/hud_layers.h"
#include "framework/upward/toasts.h"
#include "game/world/menus/cell_actions.h"
#include "game/world/world_control.h"
#include "message/sns_message.h"
#include "message/union/membership.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// The limit is inclusive: a rank of 3 may invite, while 2 gets only the refusal toast.
constexpr Long kLeastRankToInvite = 3;

// Handles the reply to an application. The player is told of a failure, of an application still
// waiting, or of an immediate acceptance, which alone goes on to open the alliance's home.
void joinGroupBack(const ApplyResult& result, const std::string& tag) {
    constexpr float kHomeOpensAfter = 0.2F;
    const bool applied = result.code.ok() && result.action == ApplyAction::Apply;
    // The new tag is stored before the test for the HUD, so that the player's state is right even
    // when there is no HUD to show a toast on.
    if (applied && result.join_suc) dd.myUnion.set("unionflag", tag);

    HudLayers* shown = sceneHudLayers();
    if (!shown) return;
    if (!result.code.ok()) tipCode(result.code);
    if (!applied) return;
    const auto news = result.join_suc ? "申请已被接受，成功加入联盟" : "申请已发出，请等待";
    tip(news, TipStyle::Good);
    if (!result.join_suc) return;
    if (pop.isShowing(screen::unionInfo)) pop.onClosePopDialog(screen::unionInfo);
    performWithDelay(
        shown->root(), [] { pop.onShowPopDialog(screen::union_, UnionTab::Home); }, kHomeOpensAfter);
}

void applyTo(const Selection& owner) {
    // The tag is captured by value because `owner` refers to the control's current selection,
    // which may be another cell by the time the reply comes.
    worldControl()._application = qz.net->registerEvent(Qmb_NewAllyApply, [tag = owner.tag](const ApplyResult& result) {
        // Holding the subscription in a local keeps it alive until `joinGroupBack` has returned,
        // then ends it, so one application handles one reply.
        const Subscription thisCallback = std::move(worldControl()._application);
        joinGroupBack(result, tag);
    });
    qz.net->rpc(allyApplyRequest(ApplyAction::Apply, owner.unionid), Mask::Clear);
}

void invite(const Selection& owner) {
    if (dd.myUnion["unionofficial"] >= kLeastRankToInvite) return cmd::iviteToGroup(owner.name);
    tip("您没有邀请的权限");
}

}  // namespace

void onShowUserInfo() {
    if (const Id owner = worldControl()._cache.uid; owner == dd.uid) {
        pop.onShowPopDialog(screen::powerInfo, ProfileTab::Overview);
    } else {
        pop.onShowPopDialog(screen::power2, owner);
    }
    worldControl().closeAll();
}

void onWriteMail() {
    if (const Selection& owner = worldControl()._cache; owner.uid == dd.uid) {
        tip("不能给自己写信");
    } else {
        pop.onShowPopDialog(screen::mailWrite, {owner.uid, owner.name, langString("打个招呼")});
    }
    worldControl().closeAll();
}

void onShowUnion() {
    const Selection& owner = worldControl()._cache;
    const bool mine = owner.uid == dd.uid;
    // Without an alliance of their own, the player applies to the owner's; if the owner has none
    // either, nothing opens and the menu just closes. With one, an owner without an alliance is
    // invited instead.
    if (const Id alliance = dd.myUnion["unionid"]; alliance <= 0) {
        if (mine) pop.onShowPopDialog(screen::noUnion, NoUnionPage::Start);
        if (!mine && owner.unionid > 0) applyTo(owner);
    } else if (mine || owner.unionid == alliance) {
        pop.onShowPopDialog(screen::union_, UnionTab::Home);
    } else if (owner.unionid > 0) {
        pop.onShowPopDialog(screen::unionInfo, owner.tag);
    } else {
        invite(owner);
    }
    worldControl().closeAll();
}

}  // namespace qelt
