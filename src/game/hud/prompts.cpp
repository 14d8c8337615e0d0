/*
 * Decides from second to second whether the join prompt, an offer or the merchant's message may
 * open. The first two share `dd.joinUnionShow`, which goes from undecided to asking when the
 * prompt opens and to settled when it ends, or straight to settled when there is no reason to ask.
 * checkOnceShow does nothing until it is settled, and `dd.Once` then marks its single chance as
 * used. The merchant's message depends on its own flag, `dd.ResShow`.
 */
#include "game/hud/prompts.h"

#include "framework/camera.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/hud.h"
#include "framework/screens/store.h"
#include "framework/upward/building_menu.h"
#include "game/guide/guide_control.h"
#include "message/personal/offers.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// `dd.joinUnionShow`
constexpr int kUndecided = 1;
// Set while the prompt is open: checkJoinMsgShow no longer sees undecided and checkOnceShow does
// not yet see settled, so both hold back.
constexpr int kAsking = 2;
constexpr int kSettled = 3;

constexpr Long kLastLevelUnasked = 5;
constexpr Id kJoinTask = 703;

bool isBusyWith(std::initializer_list<Level> levels) {
    const bool upgrading = buildingMenu() && buildingMenu()->isUpgradeShowing();
    return upgrading || pop.isAnyLevelShowing(levels);
}

bool isTutorialIdle() {
    return guide().isOver() || !guide().isStepShowing();
}

}  // namespace

void joinMsgLayer::onCreate() {
    onTap("back", [this] { close(); });
    onTap("back/join", [this] { onJoin(); });
}

void joinMsgLayer::onEnd() {
    // Both buttons close the prompt, so the state is settled here for either. Left at asking, it
    // would hold back the offers until the player had an alliance.
    dd.joinUnionShow = kSettled;
}

void joinMsgLayer::onJoin() {
    close();
    pop.onShowPopDialog(screen::noUnion, NoUnionPage::Join);
}

void checkJoinMsgShow() {
    // Tested before anything else, so that joining an alliance settles the state even while it is
    // undecided or asking.
    if (dd.myinfo["level"] <= kLastLevelUnasked || dd.myUnion["unionid"] > 0) dd.joinUnionShow = kSettled;
    // A busy screen leaves the state undecided, and the next call tries again.
    if (dd.joinUnionShow != kUndecided || dd.joinUnionShowEx || isBusyWith({Level::Building, Level::Stacked})) return;
    const auto task = dd.myGoldTasks.findRow("id", kJoinTask);
    // A tutorial step on screen does not postpone the question but drops it, as does a join task
    // whose state is not 0. With no such task in the list neither branch runs, and the state stays
    // undecided.
    if (!isTutorialIdle() || task["state"] != 0) {
        dd.joinUnionShow = kSettled;
    } else if (task) {
        dd.joinUnionShow = kAsking;
        pop.onShowPopDialog(screen::joinMsg);
    }
}

void checkOnceShow() {
    if (dd.joinUnionShowEx || dd.Once || dd.joinUnionShow != kSettled) return;
    if (isBusyWith({Level::Building, Level::Child, Level::Top, Level::Stacked})) return;
    // A tutorial step on screen uses up the chance: `dd.Once` becomes true and the loop below
    // skips every offer.
    dd.Once = !isTutorialIdle();
    constexpr std::pair<const char*, OfferKind> kOffers[]{{"SurpriseRechargeIdEx", OfferKind::SurpriseEx},
                                                          {"SurpriseRechargeId", OfferKind::Surprise},
                                                          {"LevelRechargeId", OfferKind::Surprise},
                                                          {"ActiveCharge", OfferKind::Active},
                                                          {"OnceCharge", OfferKind::Once}};
    // The order of the array is the priority. With SurpriseRechargeId 7 and OnceCharge 3 the first
    // opens and sets `dd.Once`, so the second is passed over.
    for (const auto& [column, kind] : kOffers) {
        if (dd.Once || dd.mygifts[column] <= 0) continue;
        dd.Once = true;
        pop.onShowPopDialog(screen::SurpriseRecharge, {.kind = kind});
    }
}

void checkResShow() {
    constexpr Vec2 kMerchantSpot{1970, 1106};
    // The flag is lowered only after the tests below, so a merchant who comes while the player is
    // busy is announced later.
    if (!dd.ResShow) return;
    if (BuildingMenu* menu = buildingMenu(); menu && menu->isUpgradeShowing()) return;
    if (pop.isLevelShowing(Level::Building) || pop.isLevelShowing(Level::Stacked)) return;
    if (!guide().isOver() && guide().isStepShowing()) return;

    // Lowered before the message goes up, or the next call would request the lists and speak
    // again.
    dd.ResShow = false;
    qz.net->postMessage(chargeListsRequest());
    guide().ShowBeautyOnce(langString("指挥官，神秘商人携带非常优惠的资源包来访，去看看吧。"), [kMerchantSpot] {
        guide().ShowMaskLayerEx(false);
        guide().stopGuideEx();
        MoveMapTo(kMerchantSpot, 0.5F, 1);
    });
}

}  // namespace qelt
