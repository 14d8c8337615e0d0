#include "game/hud/dialogs/gift_notice.h"

#include "engine/ui/layout.h"
#include "framework/upward/hud.h"
#include "game/hud/gains.h"
#include "state/formats.h"
#include "state/gift_display.h"

namespace qelt {

void floatGiftNotice(const Gift& gift, Vec2 at, GiftSign sign) {
    constexpr Color kLossRed{179, 4, 24};
    constexpr Vec2 kFromPoint{-60, 0};

    const Ref<Widget> notice = loadLayout("hudGiftNotice");
    hud().layer(Hud::Layer::Effect).addChild(notice);
    notice->setPosition(at + kFromPoint);
    const bool loss = sign == GiftSign::Loss;
    notice->setPicture("icon", getGiftsIcon(gift.kind, gift.id));
    notice->setText("count", (loss ? "-" : "+") + getFormatMoney(gift.count));
    notice->child("count").setColor(loss ? kLossRed : kGainGreen);

    const Action rise = act::moveBy(0.5F, {0, 100});
    notice->run(act::sequence(rise, act::parallel(rise, act::fadeOut(0.5F)), act::removeSelf()));
}

}  // namespace qelt
