/*
 * Fills a list with clones of one template slot and keeps a detail box in step with the chosen
 * one. An item's number is also its slot's tag, by which `refresh` and the arrow find the slot
 * again; 0 stands for no item. Taps and `refresh` both end in `select`, which marks the slot,
 * fills the box, places the arrow and reports a change of height. The box's buttons lead to `use`,
 * which checks the stock and the gold anew before it calls the handler.
 */
#include "game/kit/item_strip.h"

#include "engine/ui/list_view.h"
#include "framework/upward/toasts.h"
#include "game/kit/gifts.h"
#include "message/prop_message.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/lang.h"

namespace qelt {
namespace {

constexpr std::size_t kFewestSlots = 5;
constexpr Size kCrowdedSlot{112, 112};  // smaller, so that a sixth one peeps in

std::string heldText(int item) {
    return countText(std::max<Count>(getToolsCount(item), 0));
}

}  // namespace

void ItemStrip::ready() {
    child<Widget>("select").onTap([this](Widget& slot) { select(static_cast<ItemSlot&>(slot)); });
    child<ListView>("lists").onScroll([this](ScrollView&, ScrollEvent) { pointAtChosen(); });
    onTap("detail/sure", [this] { use(); });
    onTap("detail/buy", [this] { use(); });
}

void ItemStrip::setItems(const std::vector<int>& items) {
    _chosen = 0;
    show("detail", false);
    auto& list = child<ListView>("lists");
    list.removeAllChildren();
    // Three items give three filled slots and two empty ones; seven give seven smaller slots and
    // no empty one.
    for (std::size_t at = 0; at < std::max(items.size(), kFewestSlots); ++at) {
        auto& slot = list.addClone<ItemSlot>(child<Widget>("select"));
        if (items.size() > kFewestSlots) slot.setSize(kCrowdedSlot);
        const bool filled = at < items.size();
        slot.setTag(filled ? items[at] : 0);
        slot.setTouchable(filled);
        filled ? showProp(slot, items[at], heldText(items[at])) : showEmpty(slot);
    }
    list.scrollToPercent(0);
}

void ItemStrip::refresh(Id item) {
    auto* slot = item > 0 ? child("lists").findChild<ItemSlot>(Tag(item)) : nullptr;
    if (!slot) return;
    slot->setText("count", heldText(int(slot->tag())));  // a listed item, so one of `setItems`' numbers
    select(*slot);
}

void ItemStrip::select(ItemSlot& slot) {
    auto& list = child<ListView>("lists");
    for (std::size_t at = 0; at < list.itemCount(); ++at) list.item(at).show("mark", &list.item(at) == &slot);
    // An item without a row in `cfgProp` counts as none chosen, though its slot is marked.
    // `showDetail` and `use` rely on this when they look the row up unchecked.
    _chosen = dd.cfgProp.contains(slot.tag()) ? int(slot.tag()) : 0;

    // Read before the box is shown or hidden, so that the difference is the growth: 200 to 320
    // reports 120, and closing again reports -120. Going between items with the box equally high
    // reports nothing.
    const float before = size().height;
    show("detail", _chosen != 0);
    if (_chosen != 0) showDetail();
    pointAtChosen();
    if (_resized && size().height != before) _resized(size().height - before);
}

void ItemStrip::showDetail() {
    const PropRow& prop = dd.cfgProp[_chosen];
    const GiftTips texts = getGiftsTips(GiftKind::Item, _chosen, 1);
    auto& detail = child<Widget>("detail");
    detail.setText("tname", texts.name);
    detail.setText("info", texts.tip);

    const bool held = getToolsCount(_chosen) > 0;
    const bool buys = !held && prop.shop == 1;
    // An item that is neither held nor sold still shows "sure", but inactive.
    detail.show("sure", !buys);
    detail.child<Widget>("sure").setActive(held);
    detail.show("buy", buys);
    detail.setText("buy/count", getFormatMoney(prop.value));
    detail.child("buy/count").setColor(dd.gold() < prop.value ? kShortOnGold : Color{});
}

void ItemStrip::pointAtChosen() {
    const Node* slot = _chosen != 0 ? child("lists").findChild(Tag(_chosen)) : nullptr;
    if (!slot) return;
    constexpr float kCornerRoom = 30;
    const Node& detail = child("detail");
    const float x = detail.toLocal(slot->screenBounds().centre()).x;
    auto& arrow = detail.child<Widget>("arrow");
    arrow.setPosition(x, detail.size().height);
    // With a box 600 wide the arrow shows for x between 30 and 570. It is placed again on each
    // scroll, since the slot moves while the box stays.
    arrow.setVisible(x > kCornerRoom && x < detail.size().width - kCornerRoom);
}

void ItemStrip::use() {
    if (_chosen == 0) return;
    const PropRow& prop = dd.cfgProp[_chosen];
    const bool held = getToolsCount(_chosen) > 0;
    if (!held && prop.shop != 1) return tip("您没有这个道具！");
    if (!held && dd.gold() < prop.value) return tip("您没有足够的金币购买该道具！");
    // A held item is used before one is bought, even when the shop sells it. The handler is called
    // through a copy, so it may replace `_use` while it runs.
    if (const auto handler = _use) handler(_chosen, held ? ItemSource::Held : ItemSource::Buy);
}

void putFirst(std::vector<int>& items, int item) {
    const auto at = std::find(items.begin(), items.end(), item);
    // The others keep their order: 9 in {4, 7, 9, 2} gives {9, 4, 7, 2}. Of duplicates only the
    // first moves.
    if (at != items.end()) std::rotate(items.begin(), at, at + 1);
}

}  // namespace qelt
