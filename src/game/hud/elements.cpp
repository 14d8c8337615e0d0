// The elements that the HUD starts with, and the calls that it passes on to them.
#include "game/hud/alerts.h"
#include "game/hud/bottom_bar.h"
#include "game/hud/chat_strip.h"
#include "game/hud/city_ui_layer.h"
#include "game/hud/confirm_box.h"
#include "game/hud/event_area.h"
#include "game/hud/gains.h"
#include "game/hud/notice_bar.h"
#include "game/hud/queues/queue_panel.h"
#include "game/hud/task_bar.h"
#include "game/hud/tips.h"
#include "game/hud/toast_lane.h"
#include "game/hud/top_bar.h"
#include "game/hud/world_strip.h"

namespace qelt {

// Each after the element that it lies within.
void CityUILayer::addStandingElements() {
    hudElement<TopBar>();
    hudElement<NoticeBar>();
    hudElement<WorldStrip>();
    hudElement<BottomBar>();
    hudElement<ChatStrip>();
    hudElement<EventArea>();
    hudElement<TaskBar>();
    hudElement<QueuePanel>();
    hudElement<CandyButton>();
    hudElement<BattleIcons>();
}

void CityUILayer::onShowTips(const std::string& text, TipStyle style, float seconds) {
    hudElement<Tips>().onShowTips(text, style, seconds);
}

// Goes to a free function rather than to an element, as showGetItem and checkTags do too.
void CityUILayer::onShowCodeTips(Code code) {
    showCodeTips(code);
}

void CityUILayer::closeWarnings() {
    // Looks the boxes up by name and creates none, so a warning that is not there is passed over.
    // One that is found is hidden, not removed, after dropWaiting has been called on it.
    for (const char* name : {"warning_1", "warning_2"}) {
        if (Node* warning = findChild(name)) {
            dropWaiting(*warning);
            warning->setVisible(false);
        }
    }
}

// The box is moved on, so that its callbacks and texts are not copied on the way.
void CityUILayer::showSure(Sure box) {
    hudElement<ConfirmBox>().onShowSure(std::move(box));
}

void CityUILayer::showGetItem(int item) {
    dropFoundItem(item);
}

void CityUILayer::pulseGold() {
    hudElement<TopBar>().pulse(Resource::Gold);
}

void CityUILayer::unSelectBtns() {
    hudElement<BottomBar>().unSelectBtns();
}

void CityUILayer::canTouchSelectBtns() {
    hudElement<BottomBar>().canTouchSelectBtns();
}

void CityUILayer::scrollTabsHome() {
    hudElement<BottomBar>().scrollTabsHome();
}

// The bar is hidden but stays an element, so the other calls that reach it go on working
// meanwhile.
void CityUILayer::showTaskBar(bool shown) {
    hudElement<TaskBar>().setVisible(shown);
}

// Null when the bar has no such child; the node belongs to the bar, so the caller must not keep it
// beyond the bar's life.
const Node* CityUILayer::taskTip() {
    return hudElement<TaskBar>().findChild("tips");
}

bool CityUILayer::isQueueListFolded() {
    return hudElement<QueuePanel>().isListFolded();
}

void CityUILayer::showTaskArrow(bool shown) {
    hudElement<TaskBar>().showTaskArrow(shown);
}

std::optional<RecommendedTask> CityUILayer::getRecommendTaskID() {
    // A static function, so the task bar itself is not looked up for it.
    return TaskBar::getRecommendTaskID();
}

void CityUILayer::checkTags() {
    refreshAlerts();
}

void CityUILayer::checkBattles() {
    hudElement<BattleIcons>().checkBattles();
}

// Passes the tutorial's progress on to the elements that depend on it. The candy button has no
// check of its own here: it follows the same switch as the event lists, so that they appear
// together.
void CityUILayer::checkGuide() {
    hudElement<TaskBar>().checkGuide();
    hudElement<EventArea>().checkGuide();
    hudElement<CandyButton>().setVisible(EventArea::areEventsUnlocked());
}

void CityUILayer::onChating(int channel, std::optional<int> newLines) {
    // An absent newLines is passed on as absent, and so the strip can tell it from 0.
    hudElement<ChatStrip>().onChating(channel, newLines);
}

void CityUILayer::onChatingChannel(int channel) {
    // The cast lets any number through, so the caller must pass a value of StripChannel.
    hudElement<ChatStrip>().onChatingChannel(StripChannel(channel));
}

void CityUILayer::foldSignInPanel() {
    hudElement<EventArea>().foldSignInPanel();
}

}  // namespace qelt
