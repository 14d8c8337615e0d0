#include "game/hud/dialogs/gift_notice.h"

#include "engine/ui/layout.h"
#include "framework/popups.h"
#include "framework/upward/hud_layers.h"
#include "framework/upward/toasts.h"
#include "game/hud/gains.h"
#include "state/formats.h"
#include "state/gift_display.h"

namespace qelt {

void floatGiftNotice(const Gift& gift, Vec2 at, GiftSign sign) {
    constexpr Color kLossRed{179, 4, 24};
    constexpr Vec2 kFromPoint{-60, 0};

    const Ref<Widget> notice = loadLayout("hudGiftNotice");
    hudLayers().layer(HudLayers::Layer::Effect).addChild(notice);
    notice->setPosition(at + kFromPoint);
    const bool loss = sign == GiftSign::Loss;
    notice->setPicture("icon", getGiftsIcon(gift.kind, gift.id));
    notice->setText("count", (loss ? "-" : "+") + getFormatMoney(gift.count));
    notice->child("count").setColor(loss ? kLossRed : kGainGreen);

    // It belongs to the screen that raised it: a screen opened over that one (a level table, a reward) hides it, where
    // it went on rising over the new screen's rows.
    const int screensUnder = pop.showCount();
    notice->scheduleUpdate([node = notice.get(), screensUnder](float) {
        if (pop.showCount() > screensUnder) node->setVisible(false);
    });

    const Action rise = act::moveBy(0.5F, {0, 100});
    notice->run(act::sequence(rise, act::parallel(rise, act::fadeOut(0.5F)), act::removeSelf()));
}

}  // namespace qelt
