/*
 * Ties the event buttons of the city to the screens that they open, and decides when their room is
 * visible. The handlers are set on the templates once, at creation, and the buttons cloned from
 * them later in event_buttons.cpp bring them along. The scene shows or hides the whole area, while
 * the tutorial governs the two lists and the help desk within it.
 */
#include "game/hud/event_area.h"

#include "engine/ui/button.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/screens/city.h"
#include "framework/screens/store.h"
#include "framework/screens/tasks.h"
#include "game/guide/lessons.h"
#include "game/hud/event_buttons.h"
#include "game/hud/shortcuts.h"

namespace qelt {
namespace {

void onLogin() {
    pop.onShowPopDialog(screen::onlineReward);
}

void onLianxu() {
    pop.onShowPopDialog(screen::sdchong, TopUpEvent::Continuous);
}

void onLeiji() {
    pop.onShowPopDialog(screen::sdchong, TopUpEvent::Cumulative);
}

void onRestrictedGift() {
    pop.onShowPopDialog(screen::RestrictedGift);
}

void showExpiredItem() {
    pop.onShowPopDialog(screen::resources, ResourcesPage::ExpiringItems);
}

void onCards() {
    // This handler and the four after it open the same screen, and the offer kind alone tells it
    // what to show.
    pop.onShowPopDialog(screen::SurpriseRecharge, {.kind = OfferKind::Active});
}

void onSurpriseRecharge() {
    pop.onShowPopDialog(screen::SurpriseRecharge, {.kind = OfferKind::Surprise});
}

void onSurpriseRechargeEx() {
    pop.onShowPopDialog(screen::SurpriseRecharge, {.kind = OfferKind::SurpriseEx});
}

void onOnce() {
    pop.onShowPopDialog(screen::SurpriseRecharge, {.kind = OfferKind::Once});
}

void onkfevent() {
    pop.onShowPopDialog(screen::SurpriseRecharge, {.kind = OfferKind::CrossServer});
}

}  // namespace

void EventArea::onCreate() {
    initButton();
    // The chest's count-down stays hidden until the first refresh finds out whether a pack is
    // pending.
    show("buttonlist/login/time", false);
}

// The copies of a template keep its handler.
void EventArea::initButton() {
    onTap("rand", [this] { showHelpList(); });
    onTap("buttonlist/login", onLogin);
    onTap("fuben", onFuben);
    onTap("lianxu", onLianxu);
    onTap("leiji", onLeiji);
    onTap("heals", onHeals);
    onTap("warnning", onTower);
    onTap("ActiveCharge", onCards);
    // The template serves two buttons: growth fund copies keep this handler, while the sign-in
    // copy gets another one when it is updated.
    onTap("Attendance", [] { onAttendance(AttendanceKind::GrowthFund); });
    onTap("SurpriseRecharge", onSurpriseRecharge);
    onTap("SurpriseRechargeEx", onSurpriseRechargeEx);
    onTap("RestrictedGift", onRestrictedGift);
    onTap("Once", onOnce);
    onTap("kfevent", onkfevent);
    onTap("help_btn", showUnionHelp);
    onTap("expireditem", showExpiredItem);
}

void EventArea::onShow(SceneKind scene, bool) {
    setVisible(scene == SceneKind::City);
    // Brings the buttons up to date on the way back, as offers may have begun or ended in another
    // scene.
    if (scene == SceneKind::City) refreshEventButtonsOnReturn();
}

void EventArea::showHelpList() {
    constexpr float kButtonSettles = 0.1F;
    // Waits a tenth of a second after the tap before the help desk opens over the game.
    performWithDelay(
        *this, [] { platform_helpShift(HelpDeskPage::Questions); }, kButtonSettles);
}

bool EventArea::areEventsUnlocked() {
    return Lessons::showsEvents();
}

void EventArea::checkGuide() {
    // Called again as the tutorial goes on: the same answer shows or hides all three, whatever
    // they contain.
    for (const char* name : {"rand", "buttonlist", "buttonlist1"}) show(name, areEventsUnlocked());
}

void EventArea::foldSignInPanel() {
    Node* panel = findChild("gamebing/gamebing");
    // A missing panel, or one that is already unchecked, is left alone.
    if (!panel || !panel->child<CheckBox>("show").isChecked()) return;
    panel->child<CheckBox>("show").setChecked(false);
    panel->child("info").setVisible(false);
}

}  // namespace qelt
