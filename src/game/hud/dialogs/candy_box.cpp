/*
 * Tells the player how a grab at a candy packet ended and offers the next step. onShowSureEx
 * writes the text for the outcome and rewires the main button at each opening: to the surprise
 * offer's place on the city map for that outcome, to the candy list for the others. When the box
 * ends, the list goes with it.
 */
#include "game/hud/dialogs/candy_box.h"

#include "framework/camera.h"
#include "framework/cloud.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/sounds.h"
#include "framework/upward/scene_layer.h"
#include "game/hud/candy_list.h"
#include "message/events/rewards.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {
constexpr Vec2 kSurpriseOfferPlace{1970, 1106};

void hideList() {
    if (auto* list = findHudElement<CandyList>()) list->dismissNow();
}

}  // namespace

void CandyBox::onCreate() {
    onTap("warning/sure", [this] { dismiss(); });
    onTap("warning/cacel", [this] { dismiss(); });
}

void CandyBox::onEnd() {
    hideList();
}

void CandyBox::onShowSureEx(CandyOutcome outcome, std::int64_t gold) {
    hideList();
    playSound(sound::CandyOpened);
    showOutcome(outcome, gold);

    const bool offers = outcome == CandyOutcome::SurpriseOffer;
    auto& warning = child<Widget>("warning");
    warning.setText("sure1", langString(offers ? "去看看" : "查看糖果"));
    warning.onTap("sure1", [this, offers] { offers ? goToOffer() : showList(); });

    open();
    warning.setPosition(size().centre() + Vec2{0, kCandyBoxAboveCentre});
    pop.showPopEffect(Effect::Zoom, warning);
}

void CandyBox::showOutcome(CandyOutcome outcome, std::int64_t gold) {
    auto& warning = child<Widget>("warning");
    // Only a win of gold uses the info block with its amount; the other outcomes share the single
    // text info1.
    const bool won = outcome == CandyOutcome::Gold;
    warning.show("info", won);
    warning.show("info1", !won);
    if (won) {
        warning.setText("info/text", langString("你小心翼翼得打开糖果，惊喜得发现金币{0}，祝你万圣节快乐。", gold));
        warning.setText("info/caption", labelCaption(langString("赠送"), Colon::Narrow));
        warning.setText("info/gold", std::to_string(gold));
    } else if (outcome == CandyOutcome::SurpriseOffer) {
        warning.setText(
            "info1",
            langString(
                "很遗憾你来晚了，虽然没抢到糖果，但无意间触发了“万圣节惊喜充值”。惊喜充值限时1小时，是否前去看看？"));
    } else {
        warning.setText("info1", langString("很遗憾你来晚了，糖果已经派送完了，下次请手快哦！"));
    }
}

// The list opens empty at once and does not wait for the answer to the request.
void CandyBox::showList() {
    qz.net->rpc(luckyGoldDetailRequest(), Mask::Clear);
    hudElement<CandyList>().showEmpty();
}

void CandyBox::goToOffer() {
    constexpr float kSeconds = 0.5F;
    dismiss();
    // From another scene the tap only leads to the city; the map is moved just when the player is
    // there already.
    if (!isCurrentScene(SceneKind::City)) return yunClose(SceneKind::City);
    const auto look = [] {
        // Asked again after the delay, as the player may have left the city in that half second.
        if (isCurrentScene(SceneKind::City)) MoveMapTo(kSurpriseOfferPlace, kSeconds, 1);
    };
    performWithDelay(*this, look, kSeconds);
}

}  // namespace qelt
