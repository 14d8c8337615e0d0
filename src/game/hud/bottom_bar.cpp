/*
 * Runs the six tabs from one table, `menuTabs`, which ties each button's name to its screen and to
 * the function that opens it. A touch reaches `tabTouched`, which marks the tab, clears what is
 * stacked above and opens the screen. The check boxes do not toggle by themselves, so
 * `unSelectBtns` sets the marks.
 */
#include "game/hud/bottom_bar.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/economy.h"
#include "framework/screens/items.h"
#include "framework/screens/profile.h"
#include "framework/screens/social.h"
#include "framework/screens/tasks.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/hud_bars.h"
#include "game/hud/alerts.h"
#include "game/hud/holiday_look.h"
#include "game/hud/shortcuts.h"
#include "game/kit/kit.h"
#include "state/dd.h"

namespace qelt {
namespace {

constexpr float kTapTolerance = 10;
constexpr Color kIdleLabel{143, 150, 152};

bool isInAlliance() {
    return dd.myUnion["unionid"] > 0;
}

// Must choose by the same test as `onAlliance`, or `tabTouched` would ask about one screen and
// open the other.
ScreenName allianceScreen() {
    return isInAlliance() ? ScreenName(screen::union_) : ScreenName(screen::noUnion);
}

bool onAlliance() {
    if (pop.isShowing(screen::cityUp)) pop.onClosePopDialog(screen::cityUp);
    dialogs().closePublic(true);
    if (isInAlliance()) return pop.onShowPopDialog(screen::union_, UnionTab::Home);
    return pop.onShowPopDialog(screen::noUnion, NoUnionPage::Start);
}

bool onTask() {
    return pop.onShowPopDialog(screen::task, {});
}

bool onItems() {
    return pop.onShowPopDialog(screen::propShop, 1);
}

bool onMail() {
    return pop.onShowPopDialog(screen::mail, MailTab::Inbox);
}

bool showPeronRank() {
    return pop.onShowPopDialog(screen::personRank, RankingScope::Home);
}

bool onSet() {
    return pop.onShowPopDialog(screen::gameSet, SettingsPage::Main);
}

// Each axis is judged alone, and the limit still counts: a travel of (10, 10) passes, (11, 0) does
// not.
bool barelyMoved(const Touch& touch) {
    return std::abs(touch.travel().x) <= kTapTolerance && std::abs(touch.travel().y) <= kTapTolerance;
}

}  // namespace

// The screen comes from a function rather than a stored name because the table is built once,
// while the alliance tab's screen changes as the player joins or leaves. `open` returns false when
// its screen did not open.
struct BottomBar::MenuTab {
    std::string_view name;
    ScreenName (*screen)();
    bool (*open)();
};

const std::vector<BottomBar::MenuTab>& BottomBar::menuTabs() {
    // The touch handlers set in `onCreate` keep references to these rows, so the list must stay
    // unchanged once built.
    static const std::vector<MenuTab> tabs{
        {"quests", []() -> ScreenName { return screen::task; }, onTask},
        {"items", []() -> ScreenName { return screen::propShop; }, onItems},
        {"alliance", allianceScreen, onAlliance},
        {"mail", []() -> ScreenName { return screen::mail; }, onMail},
        {"rank", []() -> ScreenName { return screen::personRank; }, showPeronRank},
        {"setting", []() -> ScreenName { return screen::gameSet; }, onSet},
    };
    return tabs;
}

CheckBox& BottomBar::button(const MenuTab& tab) const {
    return child("btns").child<CheckBox>(tab.name);
}

void BottomBar::onCreate() {
    onTap("btn01World", goChange);
    onTap("btn01Friend", onChat);
    for (const MenuTab& tab : menuTabs()) {
        button(tab).setToggles(false);
        button(tab).child("label").setColor(kIdleLabel);
        button(tab).onTouch([this, &tab](Widget&, TouchPhase phase) { tabTouched(tab, phase); });
    }
    decorateBottomBar(*this);
}

void BottomBar::onShow(SceneKind scene, bool slideIn) {
    setVisible(scene != SceneKind::Battle);
    if (!isVisible()) return;
    slideHome(-HudBars::kBottomBarHeight, 0, slideIn);

    // The button shows where it leads, not where the player is: in the city it offers the world,
    // in any other scene that shows the bar, the city.
    const bool toWorld = scene == SceneKind::City;
    setPicture("btn01World/icon", sceneSwitchPicture(toWorld));
    show("btn01World/toWorld", toWorld);
    show("btn01World/toCity", !toWorld);
}

void BottomBar::tabTouched(const MenuTab& tab, TouchPhase phase) {
    CheckBox& sender = button(tab);
    // A cancelled touch still counts as a tap if the finger hardly moved and the tab's screen is
    // not up yet.
    const bool slipped = phase == TouchPhase::Cancelled && barelyMoved(sender.touch()) && !pop.isShowing(tab.screen());
    if (phase != TouchPhase::Ended && !slipped) return;
    unSelectBtns(&sender);
    // The tab's screen shows on top: what stands over the tabs' screens (the commander's page, a reward) goes first.
    pop.closeOtherNow(Level::Stacked);
    // The screen takes the mark away when it closes, so one that never opened must not leave it.
    if (!pop.isShowing(tab.screen()) && !tab.open()) unSelectBtns();
}

// Without a sender no tab matches, so all are unmarked and touchable again. The sender's own
// touchability is left as it is. The mail reader is sent back whichever tab was chosen, the mail
// tab included.
void BottomBar::unSelectBtns(CheckBox* sender) {
    for (const MenuTab& tab : menuTabs()) {
        CheckBox& each = button(tab);
        const bool chosen = &each == sender;
        if (!chosen) each.setTouchable(true);
        each.setChecked(chosen);
        each.child("label").setColor(chosen ? Color{} : kIdleLabel);
    }
    if (Screen* reader = pop.getShowing(screen::mailReceive)) reader->goBack();
}

// Gives the tabs back their touch without changing which one is marked.
void BottomBar::canTouchSelectBtns() {
    for (const MenuTab& tab : menuTabs()) button(tab).setTouchable(true);
}

void BottomBar::scrollTabsHome() {
    if (auto* buttons = findChild<ScrollView>("btns")) buttons->scrollToPercent(0);
}

void BottomBar::showBadges() {
    child<Badge>("btns/alliance/tag").setCount(allianceBadge());
    child<Badge>("btns/quests/tag").setCount(questsBadge());
    child<Badge>("btns/mail/tag").setCount(mailBadge());
    child<Badge>("btn01Friend/tag").setCount(friendsBadge());
}

}  // namespace qelt
