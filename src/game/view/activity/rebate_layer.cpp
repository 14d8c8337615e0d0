#include "game/view/activity/rebate_layer.h"

#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/rules/activities.h"

namespace qelt {

void ActivityneiExxLayer::onCreate() {
    setPanelName("ActivityneiExx");
}

void ActivityneiExxLayer::onShowActivityneiExx() {}

// Until the first tick the layout's own texts show.
bool ActivityneiExxLayer::onBefore() {
    every(1, [this] { update(); });
    return true;
}

// Outside the event's window, or before any word of it, the labels keep what they last showed.
void ActivityneiExxLayer::update() {
    if (dd.GoldActivity.rowCount() == 0) return;
    const Seconds now = getServerTime();
    if (dd.GoldActivity["startTime"] >= now || dd.GoldActivity["activityEnd"] <= now) return;
    if (const Seconds left = dd.GoldActivity["activityEnd"] - now; left > 0)
        setText("info/time", getLeftTime(left, ":"));
    // The spent label follows its caption: ":200", and in a language that spaces its colon ": 200".
    setText("info/spent", labelValue("", std::to_string(dd.GoldActivity["xiaofeijinbi"]), Colon::Narrow));
    setText("info/reward",
            labelValue(langString("活动奖励"),
                       std::to_string(goldRebate(dd.GoldActivity["xiaofeijinbi"], dd.GoldActivity["qianfenbi"])),
                       Colon::Narrow));
}

}  // namespace qelt
