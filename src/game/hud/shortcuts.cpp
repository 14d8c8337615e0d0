/*
 * Gathers the free functions behind the HUD's buttons, most of which open one screen through
 * `pop`. Others switch the scene through `yunClose` or go to a building in the city through
 * `jumpToBuilding`. What they decide on, such as the current scene, the event times or an unread
 * fight, is read from shared state at the time of the call.
 */
#include "game/hud/shortcuts.h"

#include "framework/cloud.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/city.h"
#include "framework/screens/economy.h"
#include "framework/screens/heroes.h"
#include "framework/screens/hud.h"
#include "framework/screens/profile.h"
#include "framework/screens/social.h"
#include "framework/screens/store.h"
#include "framework/screens/tasks.h"
#include "framework/screens/world.h"
#include "framework/sounds.h"
#include "framework/upward/scene_layer.h"
#include "game/hud/city_ui_layer.h"
#include "game/world/world_control.h"
#include "state/dd.h"
#include "state/lang.h"

namespace qelt {
namespace {

// False when the city has no such building.
bool jumpToBuilding(building::Id bid) {
    // The table is searched by the kind of building, but the menu is opened by `pos`, the place
    // where it stands.
    const ConstTableRow first = dd.mybuilds.findRow("bid", bid);
    if (first) cityUI().onShowBuildsList(first.as<int>("pos"));
    return bool(first);
}

}  // namespace

void goChange() {
    constexpr float kButtonSettles = 0.1F;
    if (!dd.mainUI) return;
    // The mask goes up before the delay, so it already covers the bars while the button settles.
    hudBars().showMask(true);
    const auto change = [](Node& layer) {
        if (Node* menu = layer.findChild("builds")) menu->setVisible(false);
        // The target is chosen when the delay ends, from the scene that is current then.
        yunClose(isCurrentScene(SceneKind::City) ? SceneKind::World : SceneKind::City);
    };
    performWithDelay(hud().node(), change, kButtonSettles);
}

void outBattle(Widget&, TouchPhase phase) {
    // Its own number among the calls that wait for a scene.
    constexpr int kBackKeysCall = 9001;
    playSound(sound::Click);
    if (phase != TouchPhase::Ended || !sceneHud()) return;
    // Anything but the city leads back to the world map.
    const SceneKind back = dd.hudState.gobattle == SceneKind::City ? SceneKind::City : SceneKind::World;
    // The replay took the back key from the screens it kept; they have it again once the scene has come.
    regCallBack(back, kBackKeysCall, [] { pop.reclaimBackKeys(); });
    yunClose(back, {.keepScreens = true});
}

void showRes() {
    pop.onShowPopDialog(screen::resources, ResourcesPage::Overview);
}

void showVip() {
    pop.onShowPopDialog(screen::vip, 0);
}

void showPower() {
    playSound(sound::Click);
    pop.onShowPopDialog(screen::powerInfo, ProfileTab::Overview);
}

void showNotice() {
    pop.onShowPopDialog(screen::gameIntroduce);
}

void onChangeFace() {
    pop.onShowPopDialog(screen::changeHead);
}

void onLianjinsuo() {
    pop.onShowPopDialog(screen::AlchemistSkill);
}

void showCol() {
    pop.onShowPopDialog(screen::collect);
    // Outside the city the world's own panel is closed as well.
    if (!isCurrentScene(SceneKind::City)) worldControl().closePannel();
}

void showWmp() {
    pop.onShowPopDialog(screen::worldmap);
}

void showkfpaihang() {
    pop.onShowPopDialog(screen::personRank, RankingScope::CrossServer);
}

void onAttendance(AttendanceKind kind) {
    // Any kind other than `SignIn` opens the bank screen.
    pop.onShowPopDialog(kind == AttendanceKind::SignIn ? screen::Attendance : screen::bankpop);
}

void onFuben() {
    const Seconds now = getServerTime();
    // Both ends are excluded: with a begin of 100 and an end of 200, the Christmas tower opens
    // from 101 to 199.
    const bool christmas = dd.myinfo["pataBegin"] < now && now < dd.myinfo["pataEnd"];
    pop.onShowPopDialog(christmas ? screen::TowerXmas : screen::towerfight);
}

void onHeals() {
    // The tip appears just when there is no hospital to go to.
    if (jumpToBuilding(building::Hospital)) return;
    tip("你没有医院，请建造一个医院来容纳伤员");
}

void onTower() {
    // The result is ignored, so without a watchtower nothing happens.
    jumpToBuilding(building::Watchtower);
}

void showUnionHelp() {
    // An alliance screen that is already there is switched to its points page, in place of opening
    // another screen.
    if (auto* home = pop.getDialog<UnionView>(screen::union_)) return home->selectPoints();
    pop.onShowPopDialog(screen::unionHelp);
}

void onPvp(Widget& icon) {
    // With no fight waiting, the tap just removes the icon.
    if (!dd.myPvp) return icon.setVisible(false);
    // Mail that is already showing changes its tab and isn't opened a second time.
    if (auto* mail = pop.getShowing<MailView>(screen::mail)) {
        mail->selectTab(MailTab::Reports);
    } else {
        pop.onShowPopDialog(screen::mail, MailTab::Reports);
    }
    // Marks the fight as seen; a further tap finds nothing and hides the icon.
    dd.myPvp.reset();
}

void showUnion() {
    // Closes the shared dialogs first, so that they don't cover the building's menu.
    dialogs().closePublic(true);
    jumpToBuilding(building::JointOperations);
}

void onChat() {
    // Does nothing while the chat is showing, so repeated taps don't stack it.
    if (!pop.isShowing(screen::chat)) pop.onShowPopDialog(screen::chat, {});
}

}  // namespace qelt
