#include "game/hud/candy_list.h"

#include "engine/ui/list_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/upward/hud.h"
#include "game/kit/kit.h"
#include "message/events/rewards.h"
#include "state/qz.h"

namespace qelt {

void CandyList::initEvent() {
    keep(qz.net->registerEvent(Qmb_GetLuckyGoldDetail,
                               [this](const LuckyGoldDetail& detail) { onGetLuckyGoldDetail(detail); }));
}

void CandyList::showEmpty() {
    child("view/list").removeAllChildren();
    open();
    // Where the candy box stands, over it whole: the box stays open under its list, and its title peeking out above
    // the list would read as a second heading.
    child("view").setPosition(size().centre() + Vec2{0, kCandyBoxAboveCentre});
    pop.showPopEffect(Effect::Zoom, child("view"));
}

void CandyList::onGetLuckyGoldDetail(const LuckyGoldDetail& detail) {
    if (!sceneHud() || !isShown() || detail.code != 0) return;
    auto& list = child<ListView>("view/list");
    for (const auto& winner : detail.winners) {
        Widget& row = list.addClone(child<Widget>("view/lvItem"));
        stripe(row, list.itemCount());
        row.setText("lv_text", winner.name.value);
        row.setText("num1", std::to_string(winner.count));
    }
    list.scrollToTop();
}

}  // namespace qelt
