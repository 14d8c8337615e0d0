#include "game/view/activity/rebate_layer.h"

#include "game/kit/countdown.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/rules/activities.h"

namespace qelt {
namespace {

// The event's end while it runs; none outside its window, or before any word of it.
std::optional<Seconds> runningEnd() {
    if (dd.GoldActivity.rowCount() == 0) return std::nullopt;
    const Seconds now = getServerTime();
    if (dd.GoldActivity["startTime"] >= now || dd.GoldActivity["activityEnd"] <= now) return std::nullopt;
    return dd.GoldActivity["activityEnd"];
}

}  // namespace

void ActivityneiExxLayer::onCreate() {
    setPanelName("ActivityneiExx");
}

void ActivityneiExxLayer::onShowActivityneiExx() {}

// Until the first tick the layout's own texts show.
bool ActivityneiExxLayer::onBefore() {
    eachSecond([this] { update(); });
    child<Countdown>("info/time").countWhileOpen(*this, runningEnd);
    return true;
}

// Outside the event's window, or before any word of it, the labels keep what they last showed.
void ActivityneiExxLayer::update() {
    if (!runningEnd()) return;
    // The spent label follows its caption: ":200", and in a language that spaces its colon ": 200".
    setText("info/spent", labelValue("", getFormatMoney(dd.GoldActivity["xiaofeijinbi"]), Colon::Narrow));
    setText("info/reward",
            labelValue(langString("活动奖励"),
                       getFormatMoney(goldRebate(dd.GoldActivity["xiaofeijinbi"], dd.GoldActivity["qianfenbi"])),
                       Colon::Narrow));
}

}  // namespace qelt
