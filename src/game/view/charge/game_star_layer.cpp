/*
 * Holds one flag per star, 0 or 1, and draws both the stars and the buttons from those flags. A
 * tap rewrites all the flags and redraws, and the number lit decides which ways out are offered.
 * Five stars post the server request before the platform call; one to four leave feedback or
 * cancel. Closing clears the flags, so the next opening starts dark.
 */
#include "game/view/charge/game_star_layer.h"

#include <numeric>

#include "framework/net_layer.h"
#include "framework/platform.h"
#include "message/sns_message.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// Must match the size of _state, which the loops index by star - 1.
constexpr int kAllStars = 5;
constexpr Long kNoGiftLevel = 6;

}  // namespace

void gameStarLayer::onCreate() {
    setText("view/title", langString("请给Qelt评分"));
    for (int star = 1; star <= kAllStars; ++star) {
        onTap(fmt::format("view/stars/star{}", star), [this, star] {
            // A tap on star 3 leaves 1, 1, 1, 0, 0, so a lower star also takes back a higher
            // rating.
            for (int each = 1; each <= kAllStars; ++each) _state[std::size_t(each - 1)] = each <= star ? 1 : 0;
            initGift();
        });
    }
    onTap("view/go", [this] {
        const int lit = litStars();
        if (lit != kAllStars) return;
        qz.net->postMessage(fiveStarsRequest());
        platform_gameStar(lit);
        close();
    });
    onTap("view/feedback", [this] {
        platform_gameStar(litStars());
        close();
    });
    onTap("view/cancel", [this] { close(); });
}

bool gameStarLayer::onBefore() {
    initGift();
    return true;
}

void gameStarLayer::onStart() {
    show("view/gift", dd.myinfo["level"] != kNoGiftLevel);
    // A prompt opens with no star lit, so this hides the three buttons; stars lit during the effect stay so.
    initGift();
}

void gameStarLayer::onEnd() {
    _state.fill(0);
}

int gameStarLayer::litStars() const {
    return std::accumulate(_state.begin(), _state.end(), 0);
}

void gameStarLayer::initGift() {
    for (int star = 1; star <= kAllStars; ++star) {
        setPicture(fmt::format("view/stars/star{}", star),
                   fmt::format("images/ui/star_{}.png", _state[std::size_t(star - 1)]));
    }
    const int lit = litStars();
    show("view/go", lit == kAllStars);
    show("view/cancel", lit > 0 && lit < kAllStars);
    show("view/feedback", lit > 0 && lit < kAllStars);
}

}  // namespace qelt
