// The user event: the server's general notice that one value of the player has changed.
#include "state/user_event.h"
#include "framework/leave_union.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/toasts.h"
#include "message/pushes/common.h"
#include "state/action_codes.h"
#include "state/qz.h"

namespace qelt::pushes {
namespace {

// The numbers are those that arrive in `param1`, so they must not be renumbered. One without a
// name here matches no case in `onAlliance` and changes nothing.
enum class AllianceNews { Contribution = 0, Promoted = 1, Demoted = 2, Joined = 3, Dismissed = 4, Disbanded = 5 };

// Plain positions: `param1` is the first number of the event. What each means depends on the kind
// of event, and for alliance news, boosts and help on `param1` too.
struct Params {
    Long param1, param2, param3, param4, param5, param6, param7, param8;
};

// Not while an in-game restart is logging in.
void announce(std::string_view source, TipStyle style = TipStyle::Good, std::string_view suffix = {}) {
    // The suffix is added after the lookup, so `source` must be the language key without it.
    if (!dd.loadingLayer) tipText(langString(source) + std::string(suffix), style);
}

void joinAlliance(const Params& p) {
    // Alliance messages and chat lines in the local database would belong to a former alliance, so
    // they go before the new one is set.
    qz.dbmanager.sql_query("delete from client_union_message");
    qz.dbmanager.sql_query("delete from client_chat where type = ?", {StripChannel::Alliance});
    // The count of applications restarts at 0, so `setCounter` announces the first one that comes
    // in.
    dd.myUnion.set("unionid", p.param2).set("unionofficial", p.param3).set("unionpoint", p.param4).set("apply", 0);
    dd.myinfo.set("chat_union", 0);
    announce("您已成功加入一个联盟！");
    // Only a player who is looking at the screen for those without an alliance is taken to the new
    // one's home. Elsewhere the toast is all that shows.
    if (auto* noUnion = pop.getShowing<NoUnionView>(screen::noUnion)) {
        noUnion->returnBack();
        pop.onShowPopDialog(screen::union_, UnionTab::Home);
    }
}

void loseAlliance(bool disbanded) {
    // The id is zeroed before `leaveUnion` and the toasts, so whatever they run already sees a
    // player without an alliance.
    dd.myUnion.set("unionid", 0).set("apply", 0);
    dd.myinfo.set("chat_union", 0);
    leaveUnion();
    if (disbanded) {
        announce("您的联盟被解散了", TipStyle::Warning, "!");
    } else {
        announce("您被联盟解雇了！", TipStyle::Warning);
    }
    if (auto* home = pop.getDialog<UnionView>(screen::union_)) {
        // A disbanded alliance's view gets its own `onClose` before the popup is closed. After a
        // dismissal the popup is closed directly.
        if (disbanded) home->onClose();
        pop.onClosePopDialog(screen::union_);
    }
}

void onAlliance(const Params& p) {
    switch (AllianceNews(p.param1)) {
        // Contribution comes in `param4`, as it does on joining, and changes without a toast.
        case AllianceNews::Contribution: dd.myUnion.set("unionpoint", p.param4); break;
        case AllianceNews::Promoted:
            dd.myUnion.set("unionofficial", p.param3);
            announce("联盟官职提升");
            break;
        case AllianceNews::Demoted:
            dd.myUnion.set("unionofficial", p.param3);
            announce("联盟官职降级", TipStyle::Warning);
            break;
        case AllianceNews::Joined: joinAlliance(p); break;
        case AllianceNews::Dismissed: loseAlliance(false); break;
        case AllianceNews::Disbanded: loseAlliance(true); break;
    }
}

void onBoost(const Params& p) {
    const auto reason = PushReason(p.param1);
    // Any reason but `Set` removes the boost. The toasts below are stricter: protection is
    // announced as lost only on `Gone`, so another reason removes the row silently.
    if (reason == PushReason::Set) {
        dd.myplus.upsert("id", p.param2).set("param", p.param3).set("start", p.param4).set("end", p.param5);
    } else {
        dd.myplus.removeRow("id", p.param2);
    }
    if (p.param2 != kProtectionBoost) return;
    if (reason == PushReason::Set) announce("您的城市获得保护");
    if (reason == PushReason::Gone) announce("您的城市失去了保护");
}

void countHelps(Long type, Long helps) {
    // The counter is stored even when the player has no request of this type. Only the toast and
    // `curHelp` need one.
    dd.myHelper.set(type, helps);
    std::optional<OwnHelp>* own = dd.myHelp.ofQueue(type);
    if (!own || !*own) return;
    // Compared before `curHelp` is overwritten: from 2 to 3 thanks an ally, while a repeated 3 is
    // silent.
    if (helps > (*own)->curHelp) {
        announce(type == queue::Research ? "一位盟友已帮助您升级科技" : "一位盟友已帮助您升级建筑", TipStyle::Good,
                 "!");
    }
    (*own)->curHelp = helps;
}

void onHelp(const Params& p) {
    // Help events that arrive after the player has left the alliance are ignored.
    if (dd.myUnion["unionid"] <= 0) return;
    const Long type = p.param2;
    if (PushReason(p.param1) == PushReason::Set) countHelps(type, p.param3);
    // Withdraws both records of the request: the counter by type, and the request in its queue if
    // the type has one.
    if (PushReason(p.param1) == PushReason::Gone) {
        dd.myHelper.set(type, HelpCounters::kNotAsked);
        if (auto* own = dd.myHelp.ofQueue(type)) own->reset();
    }
    // Comes after both branches, so an open help view refreshes from the values just written.
    if (auto* view = pop.getShowing<UnionHelpView>(screen::unionHelp)) view->noticeMyView();
}

void setCounter(NetTable& table, std::string_view column, Long count, std::string_view newsOfMore) {
    // Must precede the `set`, which overwrites the old count. Going from 2 to 3 announces news;
    // going from 3 to 1, or staying at 3, only stores.
    if (count > table[column]) announce(newsOfMore, TipStyle::Good, "!");
    table.set(column, count);
}

void global_SNUserEvent(Message& m) {
    skipUid(m);
    const auto event = decode<PlayerEvent>(m);
    const UserEvent kind = event.kind;
    const auto& n = event.params;
    const Params p{n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]};

    // There is no default, so a kind without a case changes nothing.
    switch (kind) {
        case UserEvent::Alliance: onAlliance(p); break;
        case UserEvent::Boost: onBoost(p); break;
        case UserEvent::HeroExp:
            // Two powers arrive together: `param5` is the hero's own, `param6` the player's.
            dd.heros.findRow("hid", p.param1).set("heroexp", p.param4).set("level", p.param3).set("power", p.param5);
            dd.myinfo.set("power", p.param6);
            break;
        case UserEvent::Vip: dd.myinfo.set("vippoint", p.param2).set("vip", p.param3); break;
        case UserEvent::Help: onHelp(p); break;
        case UserEvent::GiftBox:
            // One event updates two things: the gift's row, found or made by its id, and the
            // alliance's box level, experience and total.
            dd.myUnionGifts.upsert("id", p.param1).set("tid", p.param2).set("endtime", p.param3);
            dd.myUnion.set("boxlevel", p.param4).set("boxexp", p.param5).set("boxtotal", p.param6);
            break;
        case UserEvent::Topup:
        case UserEvent::Gold:
            // A top-up and any other change of gold both bring the gold in `param2`. It is stored
            // even without the main UI, which only the pulse needs.
            dd.gold(p.param2);
            if (dd.mainUI) hudBars().pulseGold();
            break;
        case UserEvent::State: dd.myinfo.set("state", p.param1); break;
        case UserEvent::Applications: setCounter(dd.myUnion, "apply", p.param1, "有新的玩家申请加入您的联盟"); break;
        case UserEvent::Power: dd.myinfo.set("power", p.param1); break;
        case UserEvent::CityMoved: dd.mycity.set("cid", p.param1); break;
        case UserEvent::Invitations:
            setCounter(dd.mygifts, "inviteNum", p.param1, "有新的联盟邀请您加入，请打开‘联盟-加入’查看");
            break;
        case UserEvent::NpcLevel: dd.myinfo.set("npclevel", p.param1); break;
        // The braces keep `hero` local to this case; C++ does not let the later labels jump past
        // its initialisation. This kind uses all eight parameters.
        case UserEvent::HeroPve: {
            const TableRow hero = dd.heros.findRow("hid", p.param1);
            hero.set("PVETotle", p.param2).set("PVEAct", p.param3).set("PVEDfc", p.param4).set("PVEHp", p.param5);
            hero.set("PVEHpMax", p.param6).set("PVEHpNow", p.param7).set("PVEHpTime", p.param8);
            break;
        }
        case UserEvent::ActionPoints:
            dd.myinfo.set("MaxActive", p.param1).set("NowActive", p.param2).set("ActiveTime", p.param3);
            break;
        // Only raises the flag; the parameters are not used.
        case UserEvent::Merchant: dd.ResShow = true; break;
        case UserEvent::Firmness:
            dd.myinfo.set("LastCityFirmnessTime", p.param1).set("CityFirmnessByTime", p.param2);
            dd.myinfo.set("MaxCityFirmness", p.param3);
            break;
        case UserEvent::Prisoners: dd.myinfo.set("GeneralPrisonerCnt", p.param1); break;
    }
}

}  // namespace

void addUserEventListener(NetLayer& net) {
    net.addEventListener(Qmb_notify_SNUserEvent, global_SNUserEvent);
}

}  // namespace qelt::pushes
