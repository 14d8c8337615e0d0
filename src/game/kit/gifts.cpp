/*
 * Turns rewards and items into filled slots, and a tap on a slot into a balloon that explains it.
 * A row clones its model slot for each gift, and each slot keeps its gift, from which the balloon
 * later takes its words. Colours and grants come from the config tables, where a missing row gives
 * a plain frame and no grant. The tap handler sits on the row's model and reaches the slots by
 * cloning, so it belongs before the gifts are set.
 */
#include "game/kit/gifts.h"

#include "engine/anim/skeleton.h"
#include "framework/screen.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/enums.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/icons.h"

namespace qelt {
namespace {

constexpr int kPlainColor = 1;
// Items of a type above this one are framed in their own colour, the others in the plain one.
constexpr int kLastTypeBeforeMaterials = 100;
constexpr std::string_view kGiftName = "gift";
constexpr std::string_view kBlankName = "blank";

// The config counts colours from 1, the skins from 0.
int qualityOf(int color) {
    return color - kPlainColor;
}

}  // namespace

int getBoxColor(GiftKind kind, int id) {
    int color = 0;
    if (kind == GiftKind::Item) {
        const PropRow* item = dd.cfgProp.find(id);
        if (item && item->type > kLastTypeBeforeMaterials) color = item->color;
    } else if (kind == GiftKind::Crystal) {
        if (const CrystalRow* crystal = dd.cfgCrystal.find(id)) color = crystal->color;
    }
    // Other kinds, unknown ids and rows without a colour all end at 1, so that the skin's number,
    // one less, is never negative.
    return std::max(color, kPlainColor);
}

std::string grantOf(int item) {
    const PropRow* prop = dd.cfgProp.find(item);
    if (!prop) return {};
    constexpr Seconds kShortestShown = 60;
    // A time of a minute or more comes before an amount, should an item have both; 45 seconds is
    // not written, and the item is then looked at as a pack.
    if (prop->seconds >= kShortestShown) return spanText(prop->seconds);
    // The packs' `showtype` counts the city's resources from 1, so 0 and numbers past the last
    // resource are no pack.
    const bool pack = prop->showtype >= 1 && prop->showtype <= int(kCityResources.size());
    return pack && prop->amount > 0 ? showKM(prop->amount) : std::string();
}

void showProp(ItemSlot& slot, int item, std::string_view count) {
    const PropRow* prop = dd.cfgProp.find(item);
    slot.setItem(getToolsIcon(item), qualityOf(prop ? prop->color : kPlainColor), count);
    slot.setGrant(grantOf(item));
    slot.child<Widget>("icon").setSize(slot.size());  // it has a plate of its own
}

void showEmpty(ItemSlot& slot) {
    slot.setItem(kNoPicture, 0);
    slot.setSkin("well");
}

void GiftSlot::setGift(const Gift& gift) {
    _gift = gift;
    const int color = getBoxColor(gift.kind, gift.id);
    // An effect reads as 1, whatever count it carries.
    setItem(getGiftsIcon(gift.kind, gift.id), qualityOf(color), showKM(gift.kind == GiftKind::Effect ? 1 : gift.count));
    if (gift.kind == GiftKind::Item) setGrant(grantOf(gift.id));
    if (color == kPlainColor) setSkin("dark");
}

void GiftSlot::clearGift() {
    _gift = {};
    showEmpty(*this);
}

void GiftRow::setGifts(const std::vector<Gift>& gifts, std::size_t columns) {
    // Goes by name, so the model and anything else in the row stay; just the cells of the last
    // filling go.
    for (Node* cell : childrenByArrival()) {
        if (cell->name() == kGiftName || cell->name() == kBlankName) cell->removeFromParent();
    }
    const auto& model = child<GiftSlot>("model");
    // Goes on past the last gift until the row is full: 5 gifts in 4 columns make 8 cells, the
    // last 3 blank. No gifts make no cells, and 1 column makes no blanks. `columns` must not be 0,
    // as it divides.
    for (std::size_t at = 0; at < gifts.size() || at % columns != 0; ++at) {
        auto& slot = addClone<GiftSlot>(model);
        const bool filled = at < gifts.size();
        slot.setName(std::string(filled ? kGiftName : kBlankName));
        // Tags follow the gifts' order from 1, so a filled slot's gift is at its tag less 1.
        slot.setTag(Tag(at + 1));
        slot.setTouchable(filled);
        filled ? slot.setGift(gifts[at]) : showEmpty(slot);
    }
}

std::vector<GiftSlot*> GiftRow::slots() const {
    std::vector<GiftSlot*> found;
    for (Node* cell : childrenByArrival()) {
        // The cast rests on the name: cells called this are made in `setGifts`, as clones of a
        // `GiftSlot`.
        if (cell->name() == kGiftName) found.push_back(static_cast<GiftSlot*>(cell));
    }
    return found;
}

void GiftRow::onGiftTap(std::function<void(GiftSlot&)> handler) {
    child<Widget>("model").onTap([handler](Widget& slot) { handler(static_cast<GiftSlot&>(slot)); });
}

void GiftBalloon::showOver(const GiftSlot& slot, float leftEdge, float sideLean) {
    constexpr float kArrowRoom = 14;
    const Rect target = slot.screenBounds();
    showAt(slot, {target.centre().x, target.top() + kArrowRoom}, leftEdge, sideLean);
}

void GiftBalloon::showAt(const GiftSlot& slot, Vec2 point, float leftEdge, float sideLean,
                         std::optional<float> judgedX) {
    constexpr float kRightEdge = 550;

    const Gift& gift = slot.gift();
    const GiftTips tips = getGiftsTips(gift.kind, gift.id, gift.count);
    setText("name", tips.name);
    setText("text", tips.tip);
    setVisible(true);

    const float x = judgedX.value_or(point.x);
    // With a lean of 0.2, the balloon reaches mostly to the right of a point near the left edge,
    // and mostly to the left of one beyond 550, where it becomes 0.8; between them it is centred.
    const float lean = x < leftEdge ? sideLean : x > kRightEdge ? 1 - sideLean : 0.5F;
    setAnchor({lean, 0});
    setPosition(parent()->toLocal(point));
    // The arrow takes the same share of the width as the anchor, which keeps it on the point
    // however the balloon leans: 300 wide at 0.8, it stands 240 from the left end.
    child<Widget>("arrow").setPosition(lean * size().width, 0);
}

void explainGifts(Widget& screen, GiftRow& row, Widget& catcher, float leftEdge, std::optional<Vec2> fromCorner,
                  float sideLean, bool leanByCorner) {
    // Both handlers hold `screen` by reference, so it must outlive the row and the catcher.
    row.onGiftTap([&screen, leftEdge, fromCorner, sideLean, leanByCorner](GiftSlot& slot) {
        auto& balloon = screen.child<GiftBalloon>("tips");
        if (!fromCorner) return balloon.showOver(slot, leftEdge, sideLean);
        const std::optional<float> judged = leanByCorner ? std::optional(slot.toScreen({0, 0}).x) : std::nullopt;
        balloon.showAt(slot, slot.toScreen(*fromCorner), leftEdge, sideLean, judged);
    });
    catcher.setSwallowsTouches(false);
    catcher.onTouch([&screen](Widget&, TouchPhase phase) {
        // Acting on the start of a touch alone keeps its later phases from hiding the balloon that
        // its own tap opened.
        if (phase == TouchPhase::Began) screen.show("tips", false);
    });
}

// Adds a new skeleton at each call and takes no earlier one away; the returned node lets the
// caller do so.
Node& addRewardGlow(Node& on) {
    auto& glow = on.add<Skeleton>("images/pve/PveAnimation/zhuchengshengji");
    glow.setPosition(on.size().centre());
    glow.loop("Guangquan_animation");
    return glow;
}

Node& addRewardGlow(Node& on, float side) {
    constexpr Size kDrawn{122, 148};
    Node& glow = addRewardGlow(on);
    // The two scales differ in order to square a drawing that is not square: for a side of 61 they
    // are 0.5 and about 0.41.
    glow.setScale(side / kDrawn.width, side / kDrawn.height);
    return glow;
}

}  // namespace qelt
