#include "game/hud/green_card_offer.h"

#include "framework/net_layer.h"
#include "game/kit/kit.h"
#include "message/prop_message.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kGreenCard = 1061;
constexpr float kRestingY = 500;

}  // namespace

void GreenCardOffer::onCreate() {
    onTap("view/close", [this] { dismiss(); });
    onTap("view/sure", [this] { onToolSure(); });
}

void GreenCardOffer::onShowTools() {
    const PropRow* card = dd.cfgProp.find(kGreenCard);
    if (!card) return;
    auto& view = child<Widget>("view");
    const GiftTips texts = getGiftsTips(GiftKind::Item, kGreenCard, 1);
    view.child<ItemSlot>("slot").setItem(getToolsIcon(kGreenCard), card->color,
                                         fmt::format("X{}", getToolsCount(kGreenCard)));
    view.setText("title", texts.name);
    view.setText("tips", texts.tip);
    open();

    const Vec2 rest{size().width / 2, kRestingY + view.size().height / 2};
    view.stopAllActions();
    view.setPosition(rest.x, -view.size().height);
    view.run(act::expoOut(act::moveTo(0.5F, rest)));
}

void GreenCardOffer::onToolSure() {
    qz.net->rpc(buyPropRequest(kGreenCard, 1), Mask::Clear);
    dismiss();
}

}  // namespace qelt
