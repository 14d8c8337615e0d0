#include "game/view/charge/gifts_layer.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "game/kit/gifts.h"
#include "state/lang.h"

namespace qelt {
namespace {

// One line of rewards shows in a list 177 high and a box 360 high; a second line adds 171 to both.
constexpr float kLineHeight = 171, kOneLineList = 177, kOneLineBox = 360;
constexpr float kBalloonLeftEdge = 100, kBalloonOverIcon = 30;
constexpr std::size_t kMostLines = 2;

}  // namespace

std::size_t giftsLayer::visibleLines(std::size_t gifts) {
    return std::clamp<std::size_t>((gifts + kColumns - 1) / kColumns, 1, kMostLines);
}

void giftsLayer::onCreate() {
    onTap("view/sure", [this] {
        // The callback may open another screen; this one closes first all the same.
        const auto claim = std::exchange(_callBack, nullptr);
        close();
        if (claim) claim();
    });
    auto& gifts = child<GiftRow>("view/list/gifts");
    const Widget& model = gifts.child<Widget>("model");
    const Vec2 overIcon{model.size().width / 2, model.child("icon").bounds().top() + kBalloonOverIcon};
    explainGifts(*this, gifts, child<Widget>("catcher"), kBalloonLeftEdge, overIcon);
}

void giftsLayer::onShowGifts(const GiftPreview& preview) {
    _callBack = preview.callback;
    setText("view/sure", langString(_callBack ? "领取" : "确定"));
    show("tips", false);

    auto& list = child<ScrollView>("view/list");
    list.child<GiftRow>("gifts").setGifts(preview.gifts, kColumns);
    const float more = kLineHeight * float(visibleLines(preview.gifts.size()) - 1);
    list.setHeight(kOneLineList + more);
    child<Widget>("view").setHeight(kOneLineBox + more);
    list.scrollToTop();
}

void giftsLayer::onEnd() {
    _callBack = nullptr;
    child<GiftRow>("view/list/gifts").setGifts({});
}

}  // namespace qelt
