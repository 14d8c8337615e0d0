// The dispatch screen from the press of its march button on: the checks, the requests and their replies.
#include "engine/ui/button.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/war.h"
#include "framework/sounds.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "game/kit/kit.h"
#include "game/view/march/chu_zhen.h"
#include "game/view/march/march_orders.h"
#include "message/city/affairs.h"
#include "message/events/strongholds.h"
#include "message/march_message.h"
#include "message/prop_message.h"
#include "message/world_map_message.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {
// Stands in for the cost when the NPC has no row in the table.
constexpr int kUsualActionPoints = 12;
// In the order of the tabs, whose index picks the time.
constexpr Seconds kWaitingTimes[]{300, 600, 3600};

// Two kinds are sent under the type of another. The rest are cast, so their numbers in MarchKind
// must stay equal to those in MarchType.
MarchType typeOnTheWire(MarchKind kind) {
    if (kind == MarchKind::AttackNpc) return MarchType::Attack;
    return kind == MarchKind::Garrison ? MarchType::Reinforce : MarchType(kind);
}

void send(const std::optional<Message>& march, const MarchTarget& target) {
    // Without a message nothing is sent, and no action points are reported as spent.
    if (!march) return;
    qz.net->rpc(*march, Mask::Clear);
    if (target.kind != MarchKind::AttackNpc && target.kind != MarchKind::RallyNpc) return;
    const NpcRow* npc = dd.cfgNpc.find(target.npcid);
    // Shown as the request goes out, without waiting for the reply.
    tip("行动力减{0}", {npc ? npc->propquantity : kUsualActionPoints}, TipStyle::Good);
}

}  // namespace

void chuZhen::listen() {
    NetLayer& net = *qz.net;
    // The three replies have one form, so one handler ends a march whichever way it was sent.
    for (const auto& reply : {Qmb_Troops_Expedition, Qmb_Troops_AllyWarCreate, Qmb_Troops_AllyWarJoin})
        whileOpen(net.registerEvent(reply, [this](const ExpeditionResult& r) { onExpedition(r); }));
    whileOpen(net.registerEvent(Qmb_prop_use, [this](const PropResult& r) { onPropUse(r); }));
    whileOpen(net.registerEvent(Qmb_chuzheng_limit, [this](const ReinforceRoom& r) { onChuZhenLimit(r); }));
    whileOpen(net.registerEvent(Qmv_GetLCStrongholdG2Detail, [this](const DistrictCoreDetail& r) { onchulimit(r); }));
}

// The tutorial's march step has moved on by the time the press is handled: a refused march checks again, which gives
// the screen back while this screen stays.
bool chuZhen::refuseMarch(std::optional<std::string_view> refusal) {
    if (!refusal) return false;
    tip(*refusal);
    tutorial().GuideCheck();
    return true;
}

void chuZhen::gogogo() {
    const auto ask = [this](std::string_view title, std::string_view text, auto then) {
        dialogs().onShowSure(
            *this,
            {.title = langString(title), .text = langString(text), .onConfirm = then, .look = SureLook::Warning});
    };

    if (refuseMarch(refusalToMarch(_params, _choice))) return;
    if (mustDropProtection(_params)) {
        return ask("解除保护", "您目前处于保护状态,无法出兵.\n是否解除保护?", [this] {
            // The kind's own refusals come before the request, so that a march that can't leave
            // doesn't cost the player the protection. The removal is then sent ahead of the march,
            // which doesn't wait for its reply.
            if (refuseMarch(refusalOfKind(_params, _choice))) return;
            qz.net->rpc(removeProtectionRequest(), Mask::Clear);
            dispatch();
        });
    }
    if (refuseMarch(refusalOfKind(_params, _choice))) return;
    if (yieldsNoPlunder(_params))
        return ask("警告", "攻击6级以下玩家不会获得资源，是否仍要攻击？", [this] { dispatch(); });
    dispatch();
}

// A rally sends nothing yet: it asks for its waiting time, and startRally sends it. An event's
// fight sends nothing at all; it hands the choice to whoever opened the screen.
void chuZhen::dispatch() {
    if (isRallyStart(_params.kind)) return showWaitingTime();
    if (_params.kind == MarchKind::JoinRally) return send(joinRallyRequest(_params.uid, _choice.soliders), _params);
    if (_params.kind != MarchKind::EventFight)
        return send(expeditionRequest(_params.cid, typeOnTheWire(_params.kind), _choice), _params);

    // The member is emptied before the call, so the callback can't run twice, even if it leads
    // back here.
    if (const auto callback = std::exchange(_params.onChosen, nullptr)) callback(_choice);
    close();
}

void chuZhen::showWaitingTime() {
    // A second press would put the tab back to the first time.
    if (_waiting.isShown()) return;
    child<Tabs>("waiting/view/times").select(0);
    _waiting.show();
}

void chuZhen::startRally() {
    // The tabs count from 0, so the second one gives 600 seconds.
    send(rallyRequest(_params.cid, kWaitingTimes[child<Tabs>("waiting/view/times").selected()], _choice), _params);
}

void chuZhen::onExpedition(const ExpeditionResult& result) {
    // A refused march leaves the screen and its choice as they were, so the player can change it
    // and press again.
    if (refuse(result.code)) {
        tutorial().GuideCheck();
        return;
    }
    // The rally's page opens for the one who started it; those who join have a kind that takes no
    // hero.
    if (result.type == MarchType::Rally && takesHero(_params.kind))
        pop.onShowPopDialog(screen::warhouseinfo, {.leader = dd.uid, .name = _params.name, .tag = _params.tag});
    close();
    if (dd.cityLayer) dd.cityLayer->updateCityArmys();
    playSound(sound::Departure);
    playSound(gameRandom().between(0, 1) ? "p004" : "p005");
}

// The reply sets the limit that marchCap applies to a reinforcement. Counts already chosen are not
// cut, but the total is coloured anew.
void chuZhen::onChuZhenLimit(const ReinforceRoom& room) {
    if (refuse(room.code)) {
        child<Button>("btns/go").setActive(false);
        return;
    }
    // An answer about another player, such as a late one from an earlier opening, must not set
    // this target's limit.
    if (room.uid != _params.uid) return;
    _params.maxarmys = room.capacity;
    showFigures();
    // A capacity of 0 is taken to mean that the player has no embassy, so the button goes off
    // until the screen is next opened.
    if (room.capacity != 0) return;
    child<Button>("btns/go").setActive(false);
    tip("对方尚未建造{0}", {langString(dd.cfgBuilding[building::Embassy].name)});
}

void chuZhen::onchulimit(const DistrictCoreDetail& core) {
    if (!core.code.ok()) return child<Button>("btns/go").setActive(false);
    // What is free is the room less the soldiers already there: 5000 with 3200 inside leaves 1800.
    _params.maxarmys = core.room - core.soldiers;
    showFigures();
}

void chuZhen::onPropUse(const PropResult& result) {
    if (!result.code.ok() || dd.cfgProp[result.item].showtype != kTroopCapItems) return;
    tip("部队上限提高了", TipStyle::Good);
    // The cap is worked out from the effects each time, so drawing the figures again is enough.
    showFigures();
}

}  // namespace qelt
