/*
 * Turns a pressed button of the map's menu into a popup, a dialog or a request to the server.
 * `performCellAction` picks the handler, and the handlers take no selection as an argument: they
 * read the one that `WorldControl` keeps in `_cache`. Where a dialog comes first, the request is
 * sent from its callback, so the selection has to stay in place until then. `recall` is the
 * exception, as it copies the troop's id beforehand. `onBook` and `onShare` serve the bookmark and
 * share windows and keep the two from standing open together.
 */
#include "game/world/menus/cell_actions.h"

#include "framework/cloud.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/profile.h"
#include "framework/screens/war.h"
#include "framework/sounds.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "game/city/open_plot.h"
#include "game/hud/dialogs/share_dialog.h"
#include "game/world/menus/menu_choices.h"
#include "game/world/world_control.h"
#include "message/city/affairs.h"
#include "message/city/outskirts.h"
#include "message/march_message.h"
#include "state/action_codes.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {
constexpr int kRecallItem = 1018;
constexpr int kTeleports = 18, kDistrictTeleports = 20, kMarchSpeedups = 29;  // kinds of item
constexpr Long kTroopInCity = 13;                                             // a type of `myTroops`

// A reference into `_cache`, not a copy: what it shows changes as soon as another cell or march is
// selected.
const Selection& selected() {
    return worldControl()._cache;
}

// `type_identity_t` keeps `args` out of the deduction, so `Args` comes from the key alone. That is
// what lets callers pass a braced list, such as the `{}` for the skin popup.
template <class Args>
void leaveFor(ScreenKey<Args> key, const std::type_identity_t<Args>& args) {
    pop.onShowPopDialog(key, args);
    worldControl().closeAll();
}

void reinforce() {
    MarchTarget target = selected().marchTarget();
    target.kind = MarchKind::Reinforce;
    leaveFor(screen::chuzhen, target);
}

void transport() {
    const Selection& ally = selected();
    leaveFor(screen::transport, {.touid = ally.uid, .level = ally.level, .name = ally.name, .cid = ally.cell()});
}

void showScoutingCard() {
    // The callback captures nothing. It reads the cell when the card is confirmed, and only then
    // does the scouting request go out.
    dialogs().showPeek(dialogs().node(), selected().peekCard(), [] {
        qz.net->rpc(scoutRequest(selected().cell()));
        worldControl().closeAll();
    });
}

void scout() {
    // The target's protection is tested first, so nobody is asked to give up their own protection
    // for a scouting that would be refused anyway.
    if (selected().protect) {
        tip("对方处于保护中，无法被侦查。");
    } else if (dd.myinfo["state"] == kProtectedState || dd.myplus.findRow("id", kProtectionBoost)) {
        // Protection can show in two places, the player's state or a running boost, and either one
        // is enough to ask.
        const auto onSure = [] {
            qz.net->rpc(removeProtectionRequest());
            showScoutingCard();
        };
        // Confirming sends the removal and shows the scouting card right after it, without waiting
        // for an answer. Declining sends nothing.
        dialogs().onShowSure(dialogs().node(), {.title = langString("解除保护"),
                                                .text = langString("您目前处于保护状态,无法出兵.\n是否解除保护?"),
                                                .onConfirm = onSure,
                                                .look = SureLook::Warning});
    } else {
        showScoutingCard();
    }
    worldControl().closePannel();
}

void rally() {
    // The conditions run from alliance to building to level. The first that fails shows its tip
    // and leaves the menu as it is.
    if (dd.myUnion["unionid"] <= 0) return tip("必须先加入联盟，才能发起联合攻击。");
    const ConstTableRow centre = dd.mybuilds.findRow("bid", building::JointOperations);
    if (!centre) return tip("必须先建造 战争会所");
    // The level needed belongs to the plot the building stands on, not to the building. If the
    // plot's `lv` is 10, a player at level 9 gets the tip with 10 in it, and one at level 10 goes
    // on.
    if (const int opensAt = dd.cfgPos[centre["pos"]].lv; dd.myinfo["level"] < opensAt) {
        return tip("司令部等级达{0}级开放", {opensAt});
    }
    MarchTarget target = selected().marchTarget();
    // A stronghold's target already carries its own kind of rally, which has to survive. Every
    // other kind becomes the ordinary rally.
    if (target.kind != MarchKind::RallyStronghold) target.kind = MarchKind::Rally;
    // The limit on armies is read from the row for the building's present level, so it follows
    // each upgrade.
    target.maxarmys = dd.cfgBuildingUp[building::JointOperations][centre["level"]].value1;
    leaveFor(screen::chuzhen, target);
}

void joinGarrison() {
    if (const ConstTableRow centre = dd.mybuilds.findRow("bid", building::JointOperations)) {
        return onShowBuildsList(centre.as<int>("pos"));
    }
    const std::string building = langString(dd.cfgBuilding[building::JointOperations].name);
    tip("请先建造{0}", {building}, TipStyle::Good);
}

// Both ways of moving share this; only the kind of item offered differs, 18 for a cell and 20 for
// a district. A single troop of a type other than 13 stops the move, while an empty table lets it
// pass.
void moveCity(int itemKind) {
    for (const auto troop : dd.myTroops) {
        if (troop["type"] != kTroopInCity) return tip("有部队在城市外，无法迁徙");
    }
    const auto goCity = [](int item) {
        qz.net->rpc(cityMoveRequest(item, selected().cell()), Mask::Clear);
        worldControl().closeAll();
    };
    dialogs().onShowMulTools(dialogs().node(), {.showtype = itemKind, .onPick = goCity});
}

// The selected march, or the first one that is bound for the selected cell.
ConstTableRow selectedTroop() {
    // A troop id above 0 means that a march was tapped. Otherwise a cell is selected, and the
    // first troop whose "to" is that cell is taken. The row can be empty, so callers test it
    // before use.
    const Selection& selection = selected();
    return selection.troopid > 0 ? dd.myTroops.findRow("id", selection.troopid)
                                 : dd.myTroops.findRow("to", selection.cid);
}

void recall() {
    if (const ConstTableRow troop = selectedTroop()) {
        // The id is copied into the callback, so a late confirmation still recalls this troop,
        // whatever is selected by then.
        const auto send = [id = troop["id"]] {
            qz.net->rpc(recallRequest(id), Mask::Clear);
            playSound(sound::Recall);
        };
        const auto state = troop.as<MarchState>("state");
        // This leans on the order of `MarchState`: every state up to `Returning`, and
        // `JointAttack`, asks for one recall item. The others are sent at once. A new state placed
        // before `Returning` would join the first group.
        if (state <= MarchState::Returning || state == MarchState::JointAttack) {
            dialogs().onShowSureUseTools(dialogs().node(), "部队召回", kRecallItem, 1, send);
        } else {
            send();
        }
    }
    // Reached without a troop as well; the button then does nothing but close the menu.
    worldControl().closePannel();
}

void viewTroop() {
    const ConstTableRow troop = selectedTroop();
    // The transport popup is only for a march that was tapped itself. A troop found through its
    // cell opens the army popup, whatever its type.
    if (troop && selected().troopid > 0 && troop.as<MarchType>("type") == MarchType::Transport) {
        pop.onShowPopDialog(screen::transportInfo, {.troop = troop["id"]});
    } else if (troop) {
        pop.onShowPopDialog(screen::armyInfo, troop["id"]);
    }
    worldControl().closePannel();
}

void speedUp() {
    const auto addSpeed = [](int item) {
        // With one or more of the item in stock, one's own is used; with 0 the same request asks
        // to buy it.
        const auto payment = getToolsCount(item) > 0 ? SpeedupPayment::OwnItem : SpeedupPayment::BuyItem;
        qz.net->rpc(marchSpeedupRequest(payment, selected().troopid, item), Mask::Clear);
        worldControl().closeAll();
    };
    dialogs().onShowMulTools(dialogs().node(), {.showtype = kMarchSpeedups, .onPick = addSpeed});
    worldControl().closeAll();
}

void enterCity() {
    yunClose(SceneKind::City);
    worldControl().closePannel();
}

void showTowerInfo() {
    const Selection& tower = selected();
    if (dd.sites._Tower.contains(tower.cell())) pop.onShowPopDialog(screen::StrongTower, {tower.cell(), tower.id});
}

}  // namespace

// The click sounds for every action, `None` included. The switch has no default, so a new action
// without a case would sound and do nothing else.
void performCellAction(CellAction action) {
    using enum CellAction;
    playSound(sound::Click);
    switch (action) {
        case None: break;
        case Attack:
        case Occupy:
        case Gather:
        // One call serves all four, because the selection's target already says which kind of
        // march it is.
        case Explore: leaveFor(screen::chuzhen, selected().marchTarget()); break;
        case Scout: scout(); break;
        case Rally: rally(); break;
        case MoveCity: moveCity(kTeleports); break;
        case MoveToDistrict: moveCity(kDistrictTeleports); break;
        case Recall:
        case TurnBack: recall(); break;
        case EnterCity: enterCity(); break;
        case Reinforce: reinforce(); break;
        case ViewTroop: viewTroop(); break;
        case SpeedUp: speedUp(); break;
        case Boosts: leaveFor(screen::powerInfo, ProfileTab::Boosts); break;
        case Transport: transport(); break;
        case Skin: leaveFor(screen::changeSkin, {}); break;
        case JoinGarrison: joinGarrison(); break;
        case GreenCard: dialogs().onShowTools(); break;
        case TowerInfo: showTowerInfo(); break;
        case EnterCore: pop.onShowPopDialog(screen::StrongholdInfoEEX, {int(selected().uid), selected().cell()}); break;
        case StrongholdInfo: pop.onShowPopDialog(screen::StrongholdInfo, selected().id); break;
        case StrongholdRules: pop.onShowPopDialog(screen::StrongholdInfoShow, RulesPage::Stronghold); break;
        case DistrictRules: pop.onShowPopDialog(screen::StrongholdInfoShow, RulesPage::DistrictCore); break;
        case RoomRules: pop.onShowPopDialog(screen::StrongholdInfoShow, RulesPage::RoomStronghold); break;
    }
}

void onBook() {
    // `findHudElement` may give null, hence the test. The share dialog goes away before the
    // bookmark popup comes up; `onShare` does the reverse.
    if (auto* share = findHudElement<ShareDialog>(); share && share->isVisible()) share->dismissNow();
    worldControl().hideDetails();
    pop.onShowPopDialog(screen::colPop, selected().bookmark());
}

void onShare() {
    worldControl().hideDetails();
    if (pop.isShowing(screen::colPop)) pop.onClosePopDialog(screen::colPop);
    dialogs().showShare(selected().sharedCell());
}

}  // namespace qelt
