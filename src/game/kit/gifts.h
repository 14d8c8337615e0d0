// Rewards on the screen: one in its slot, a row of them, and the balloon that says what a tapped one is.
#pragma once

#include <optional>

#include <vector>

#include "game/kit/kit.h"
#include "state/gift_list.h"

namespace qelt {

// A price or a count that the player falls short of, where it stands on a gold button.
inline constexpr Color kShortOnGold{179, 4, 24};

// The colour of a reward's frame, from 1. Only materials and crystals have one of their own.
int getBoxColor(GiftKind kind, int id);

// The looping glow round a reward, centred on `on`, at the size it is drawn for: a gift with its name under it.
Node& addRewardGlow(Node& on);
// The same, a square `side` wide: round a bare frame it must be squared, or the strip that holds the frame cuts it
// down to two bars.
Node& addRewardGlow(Node& on, float side);

// What an item grants, as its slot writes it along the top: the time that a speed-up takes off or a boost lasts
// ("15m", "1d"), a resource pack's amount as the resource bar writes amounts ("10.0K"); empty for the rest. Alike
// items differ by it, and their pictures, shared by both languages, carry no figure.
std::string grantOf(int item);

// An item of the bag, on its own colour, with its grant.
void showProp(ItemSlot& slot, int item, std::string_view count);
// Nothing but the hollow.
void showEmpty(ItemSlot& slot);

class GiftSlot : public ItemSlot {
public:
    // With its count abbreviated, and an item's grant.
    void setGift(const Gift& gift);
    // The hollow of a slot without a reward, which carries kind, id and count 0.
    void clearGift();
    const Gift& gift() const { return _gift; }

protected:
    Ref<Node> copy() const override { return makeNode<GiftSlot>(*this); }

private:
    Gift _gift;
};

// A row, or with another flow a grid, of clones of its template "model", a `GiftSlot`.
class GiftRow : public Widget {
public:
    // Empty slots fill it up to a multiple of `columns`.
    void setGifts(const std::vector<Gift>& gifts, std::size_t columns = 1);
    // Without the empty ones.
    std::vector<GiftSlot*> slots() const;
    void onGiftTap(std::function<void(GiftSlot& slot)> handler);

protected:
    Ref<Node> copy() const override { return makeNode<GiftRow>(*this); }
};

class GiftBalloon : public Widget {
public:
    // Stands over the slot and points at it. Left of `leftEdge`, and near the screen's right edge, it leans inward:
    // its pointer then stands `sideLean` of its width from its nearer end.
    void showOver(const GiftSlot& slot, float leftEdge, float sideLean = kSideLean);
    // Its pointer on that point of the screen, for a screen that says where a slot's tip stands. Which way it leans
    // is judged at `judgedX` when given, else at the point itself.
    void showAt(const GiftSlot& slot, Vec2 point, float leftEdge, float sideLean = kSideLean,
                std::optional<float> judgedX = std::nullopt);

    static constexpr float kSideLean = 0.2F;

protected:
    Ref<Node> copy() const override { return makeNode<GiftBalloon>(*this); }
};

// The balloon "tips" of `screen` over the slot of `row` that is tapped. Any touch on `catcher` puts it away, and
// still reaches what it lands on.
// With `fromCorner`, the balloon's pointer stands that far from the slot's lower left corner, rather than over it;
// with `leanByCorner` too, the corner rather than the pointer decides which way it leans.
void explainGifts(Widget& screen, GiftRow& row, Widget& catcher, float leftEdge,
                  std::optional<Vec2> fromCorner = std::nullopt, float sideLean = GiftBalloon::kSideLean,
                  bool leanByCorner = false);

}  // namespace qelt
