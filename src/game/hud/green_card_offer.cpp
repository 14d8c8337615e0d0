/*
 * Fills a dialog with the card's name, tip and owned count, then slides it up from below the
 * screen. The confirm button sends a request for one card and dismisses the dialog in the same
 * call.
 */
#include "game/hud/green_card_offer.h"

#include "framework/net_layer.h"
#include "game/kit/gifts.h"
#include "message/prop_message.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr float kRestingY = 500;

}  // namespace

void GreenCardOffer::onCreate() {
    onTap("view/sure", [this] { onToolSure(); });
}

void GreenCardOffer::onShowTools() {
    // With no configuration entry for the card, nothing is filled in and the dialog isn't opened.
    if (!dd.cfgProp.contains(kGreenCard)) return;
    auto& view = child<Widget>("view");
    const GiftTips texts = getGiftsTips(GiftKind::Item, kGreenCard, 1);
    showProp(view.child<ItemSlot>("slot"), kGreenCard, countText(getToolsCount(kGreenCard)));
    view.setText("title", texts.name);
    view.setText("tips", texts.tip);
    open();

    const Vec2 rest{size().width / 2, kRestingY + view.size().height / 2};
    // A slide left from an earlier showing would otherwise move the view together with the new
    // one.
    view.stopAllActions();
    view.setPosition(rest.x, -view.size().height);
    view.run(act::expoOut(act::moveTo(0.5F, rest)));
}

void GreenCardOffer::onToolSure() {
    qz.net->rpc(buyPropRequest(kGreenCard, 1), Mask::Clear);
    dismiss();
}

}  // namespace qelt
