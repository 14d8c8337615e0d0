/*
 * Shows toasts in the lane shared with the other passing notices, and turns a result code into a
 * toast of its text or, for want of gold, a box that offers the top-up. A toast's looks, text and
 * sound are set only at the moment when it appears, since it may have to wait.
 */
#include "game/hud/tips.h"

#include "engine/anim/skeleton.h"
#include "framework/sounds.h"
#include "framework/upward/hud.h"
#include "framework/view_helpers.h"
#include "game/hud/toast_lane.h"
#include "game/kit/kit.h"
#include "state/lang.h"

namespace qelt {
namespace {
constexpr Tag kFrame = 1;

void offerTheStore() {
    hud().onShowSure(hud().node(), {.title = langString("金币不足"),
                                    .text = langString("充值可以让你立即拥有大量金币.\n是否现在就去?"),
                                    .onConfirm = onPay,
                                    .look = SureLook::Warning,
                                    .buttons = SureButtons::Offer,
                                    .offerLabel = langString("充值")});
}

}  // namespace

void Tips::onCreate() {
    child("toast").addChild(makeNode<Skeleton>("images/city/tips"), 1, kFrame);
}

void Tips::onShowTips(const std::string& text, TipStyle style, float seconds) {
    auto& toast = child<Toast>("toast");
    // A toast while one shows replaces it at once, and stays for its own time.
    showWhenLaneClear(*this, toast, [this, &toast, text, style, seconds] {
        // The text is captured by copy, because the wait may outlast the caller's string.
        const bool good = style == TipStyle::Good;
        // Starts from the theme's skin each time, so the border of a good message does not stay on
        // a later warning.
        Skin skin = themeSkin("toast");
        if (good) skin.border = palette::kGood;
        toast.setSkin(skin);
        toast.showFor(text, seconds);
        setVisible(true);

        auto& frame = toast.child<Skeleton>(kFrame);
        // The frame is one lasting child, so it has to be hidden again for warnings.
        frame.setVisible(good);
        frame.setPosition(toast.size().centre());
        if (good) frame.play("lvkuang_animation");
        playSound(good ? sound::GoodNews : sound::Warning);
    });
}

void showCodeTips(Code code) {
    if (code != Code::kNotEnoughGold) return hud().onShowTips(errorCode(code));
    offerTheStore();
}

}  // namespace qelt
