// The parts that the HUD starts with, and the calls that it passes on to them.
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
#include "game/hud/top_bar.h"
#include "game/hud/world_strip.h"

namespace qelt {

// Each after the part that it lies within.
void CityUILayer::addStandingParts() {
    // These calls are made for their effect on the layer, and what they return is dropped. Tips
    // and ConfirmBox are not in this list: onShowTips and onShowSure reach them through the same
    // hudPart when there is something to show.
    hudPart<TopBar>();
    hudPart<NoticeBar>();
    hudPart<WorldStrip>();
    hudPart<BottomBar>();
    hudPart<ChatStrip>();
    hudPart<EventArea>();
    hudPart<TaskBar>();
    hudPart<QueuePanel>();
    hudPart<CandyButton>();
    hudPart<BattleIcons>();
}

void CityUILayer::onShowTips(const std::string& text, TipStyle style, float seconds) {
    hudPart<Tips>().onShowTips(text, style, seconds);
}

void CityUILayer::onShowCodeTips(Code code) {
    showCodeTips(code);
}

void CityUILayer::closeWarnings() {
    // The warnings are looked up by node name, and a name that is not found is skipped. A warning
    // is hidden, not removed: `warning_2` is the slot of BuildNotice, whose timer may hide it a
    // second time, which does no harm.
    for (const char* name : {"warning_1", "warning_2"}) {
        if (Node* warning = findChild(name)) warning->setVisible(false);
    }
}

void CityUILayer::onShowSure(Sure box) {
    // `box` is this method's own copy, so it is moved on and must not be read after this line.
    hudPart<ConfirmBox>().onShowSure(std::move(box));
}

void CityUILayer::showGetItem(int item) {
    dropFoundItem(item);
}

void CityUILayer::pulseGold() {
    hudPart<TopBar>().pulse(Resource::Gold);
}

void CityUILayer::unSelectBtns() {
    hudPart<BottomBar>().unSelectBtns();
}

void CityUILayer::canTouchSelectBtns() {
    hudPart<BottomBar>().canTouchSelectBtns();
}

void CityUILayer::showTaskArrow(bool shown) {
    hudPart<TaskBar>().showTaskArrow(shown);
}

std::optional<RecommendedTask> CityUILayer::getRecommendTaskID() {
    // A static call, so the answer does not depend on the task bar part.
    return TaskBar::getRecommendTaskID();
}

void CityUILayer::checkTags() {
    refreshAlerts();
}

void CityUILayer::checkBattles() {
    hudPart<BattleIcons>().checkBattles();
}

void CityUILayer::checkGuide() {
    hudPart<TaskBar>().checkGuide();
    hudPart<EventArea>().checkGuide();
    // The candy button follows the unlock rule of EventArea, so it has to be set again whenever
    // that answer may have changed.
    hudPart<CandyButton>().setVisible(EventArea::areEventsUnlocked());
}

void CityUILayer::onChating(int channel, std::optional<int> newLines) {
    hudPart<ChatStrip>().onChating(channel, newLines);
}

void CityUILayer::onChatingChannel(int channel) {
    hudPart<ChatStrip>().onChatingChannel(StripChannel(channel));
}

}  // namespace qelt
