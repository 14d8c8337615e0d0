// The small classes behind the kit's layout components.
#pragma once

#include <cstdint>

#include "engine/ui/widget.h"

namespace qelt {

class CheckBox;

// Makes them known to layouts; once, before the first layout is loaded.
void registerKit();

// Gives a list's row the lighter or the darker stripe.
void stripe(Widget& row, std::size_t index);

// For a "kit/stars": so many full ones, and empty ones up to `outOf`.
std::string starLine(int full, int outOf = 0);

// A row of tabs, counted from 0, of which one is chosen: at first the first. Every row looks the same, the others muted
// beside the chosen one, but for the few screens whose captions are given colours of their own: with a `"tint"` in its
// layout, "warm", "cool", "slate" or "frost", the chosen tab's caption is light and the others' dark, in that tint.
class Tabs : public Widget {
public:
    enum class Tint { None, Warm, Cool, Slate, Frost };

    Tint tint() const { return _tint; }
    int selected() const { return _selected; }
    void select(int index);  // raises no event
    // The player has tapped another tab.
    void onSelect(std::function<void(int index)> handler) { _handler = std::move(handler); }
    // The player has tapped the chosen one again.
    void onReselect(std::function<void(int index)> handler) { _reselected = std::move(handler); }

protected:
    Ref<Node> copy() const override { return makeNode<Tabs>(*this); }
    void configure(const LayoutProperties& properties) override;
    void ready() override;

private:
    std::vector<CheckBox*> tabs() const;

    std::function<void(int)> _handler, _reselected;
    int _selected = 0;
    Tint _tint = Tint::None;
};

// The colour of an item's name by its quality from 1 to 5; any other as 1.
Color qualityTextColor(std::int64_t quality);

class ItemSlot : public Widget {
public:
    static constexpr int kBestQuality = 5;

    // Qualities run from 0, grey, to 5, red. With no grant.
    void setItem(std::string_view picture, int quality, std::string_view count = {});
    void setQuality(int quality);
    // What the item grants, along the top: a time or an amount. Empty hides it.
    void setGrant(std::string_view grant);

protected:
    Ref<Node> copy() const override { return makeNode<ItemSlot>(*this); }
};

class Badge : public Widget {
public:
    // Hidden at 0; "99+" above 99.
    void setCount(std::int64_t count);

protected:
    Ref<Node> copy() const override { return makeNode<Badge>(*this); }
};

class Toast : public Widget {
public:
    // Replaces the text on show, and stays for its own full time.
    void showFor(std::string_view text, float seconds = 2);

protected:
    Ref<Node> copy() const override { return makeNode<Toast>(*this); }
};

}  // namespace qelt
