#include "game/hud/event_area.h"

#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/screens/city.h"
#include "framework/screens/store.h"
#include "framework/screens/tasks.h"
#include "framework/upward/guide_control.h"
#include "game/hud/shortcuts.h"

namespace qelt {
namespace {

constexpr int kEventsGuideStep = 750;

template <class Args>
std::function<void()> opens(ScreenKey<Args> key, Args args = {}) {
    return [key, args] { pop.onShowPopDialog(key, args); };
}

std::function<void()> opensOffer(OfferKind kind) {
    return opens(screen::SurpriseRecharge, OfferArgs{.kind = kind});
}

}  // namespace

void EventArea::onCreate() {
    initButton();
    show("buttonlist/login/time", false);
}

// The copies of a template keep its handler.
void EventArea::initButton() {
    onTap("rand", [this] { showHelpList(); });
    onTap("buttonlist/login", opens(screen::onlineReward));
    onTap("fuben", onFuben);
    onTap("lianxu", opens(screen::sdchong, TopUpEvent::Continuous));
    onTap("leiji", opens(screen::sdchong, TopUpEvent::Cumulative));
    onTap("heals", onHeals);
    onTap("warnning", onTower);
    onTap("ActiveCharge", opensOffer(OfferKind::Active));
    onTap("Attendance", [] { onAttendance(AttendanceKind::GrowthFund); });
    onTap("SurpriseRecharge", opensOffer(OfferKind::Surprise));
    onTap("SurpriseRechargeEx", opensOffer(OfferKind::SurpriseEx));
    onTap("RestrictedGift", opens(screen::RestrictedGift));
    onTap("Once", opensOffer(OfferKind::Once));
    onTap("kfevent", opensOffer(OfferKind::CrossServer));
    onTap("help_btn", showUnionHelp);
    onTap("expireditem", opens(screen::resources, ResourcesPage::ExpiringItems));
}

void EventArea::onShow(SceneKind scene, bool) {
    setVisible(scene == SceneKind::City);
}

void EventArea::showHelpList() {
    constexpr float kButtonSettles = 0.1F;
    performWithDelay(
        *this, [] { platform_helpShift(HelpDeskPage::Questions); }, kButtonSettles);
}

bool EventArea::areEventsUnlocked() {
    return guide()._isOver || guide().curId >= kEventsGuideStep;
}

void EventArea::checkGuide() {
    for (const char* name : {"rand", "buttonlist", "buttonlist1"}) show(name, areEventsUnlocked());
}

}  // namespace qelt
