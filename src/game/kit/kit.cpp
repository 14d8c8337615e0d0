/*
 * Ties the kit's widget classes to the names that layouts use for them, and gives the small ones
 * their behaviour. In `Tabs`, `configure` stores the tint, `ready` numbers and wires the tabs, and
 * `select` does all the marking, whether the call comes from `ready`, a tap or other code. Slots,
 * badges and toasts turn plain values into skins, texts and visibility, with out-of-range values
 * brought back into range.
 */
#include "game/kit/kit.h"

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_properties.h"
#include "game/kit/amount_slider.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "game/kit/gold_counter.h"
#include "game/kit/item_strip.h"
#include "game/kit/row_table.h"

namespace qelt {

void registerKit() {
    registerWidgetClass("Tabs", makeNode<Tabs>);
    registerWidgetClass("ItemSlot", makeNode<ItemSlot>);
    registerWidgetClass("GiftSlot", makeNode<GiftSlot>);
    registerWidgetClass("GiftRow", makeNode<GiftRow>);
    registerWidgetClass("GiftBalloon", makeNode<GiftBalloon>);
    registerWidgetClass("ItemStrip", makeNode<ItemStrip>);
    registerWidgetClass("Badge", makeNode<Badge>);
    registerWidgetClass("Toast", makeNode<Toast>);
    registerWidgetClass("AmountSlider", makeNode<AmountSlider>);
    registerWidgetClass("GoldCounter", makeNode<GoldCounter>);
    registerWidgetClass("Countdown", makeNode<Countdown>);
    registerWidgetClass("RowTable", makeNode<RowTable>);
}

Color qualityTextColor(std::int64_t quality) {
    constexpr Color kByQuality[]{{196, 213, 214}, {75, 137, 81}, {63, 116, 160}, {164, 80, 151}, {255, 250, 106}};
    // Quality 5 takes the last colour, at index 4; 0 or 6 falls back to the first.
    return quality >= 1 && quality <= std::ssize(kByQuality) ? kByQuality[quality - 1] : kByQuality[0];
}

std::string starLine(int full, int outOf) {
    // A negative count would turn into a huge string length. 3 of 5 gives "00011", and 6 of 5
    // gives six '0' and no '1'.
    full = std::max(full, 0);
    return std::string(full, '0') + std::string(std::max(outOf - full, 0), '1');
}

void stripe(Widget& row, std::size_t index) {
    row.setSkin(index % 2 == 0 ? "stripe" : "stripe2");
}

std::vector<CheckBox*> Tabs::tabs() const {
    std::vector<CheckBox*> found;
    for (Node* node : childrenByArrival()) {
        // Other children are passed over and take no number. `ready` and `select` both count
        // through this list, so their indices agree.
        if (auto* tab = dynamic_cast<CheckBox*>(node)) found.push_back(tab);
    }
    return found;
}

void Tabs::configure(const LayoutProperties& properties) {
    Widget::configure(properties);
    // The names stand in the order of the `Tint` values, as do the rows of `kByTint` in `select`;
    // a new tint needs the same place in all three.
    _tint = properties.choice<Tint>("tint", {"none", "warm", "cool", "slate", "frost"}).value_or(Tint::None);
}

void Tabs::ready() {
    int index = 0;
    for (CheckBox* tab : tabs()) {
        Placement placement = tab->placement();
        // Only a tab whose layout gives neither a size across nor a grow gets a share of the free
        // room.
        if (!placement.across.size && placement.grow == 0) {
            placement.grow = 1;
            tab->setPlacement(placement);
        }
        // The checked state is left to `select`, so a second tap on the chosen tab doesn't uncheck
        // it.
        tab->setToggles(false);
        tab->onTap([this, mine = index++] {
            if (mine == _selected) {
                if (const auto handler = _reselected) handler(mine);
                return;
            }
            // Selected before the handler runs, so that `selected()` already gives the new tab
            // there.
            select(mine);
            if (const auto handler = _handler) handler(mine);
        });
    }
    select(_selected);
}

void Tabs::select(int index) {
    struct Captions {
        Color lit, dark;
    };
    constexpr Captions kByTint[]{{},
                                 {{239, 223, 223}, {135, 89, 89}},
                                 {{233, 239, 244}, {99, 124, 130}},
                                 {{233, 239, 244}, {97, 117, 123}},
                                 {{223, 239, 244}, {97, 117, 123}}};
    _selected = index;
    for (CheckBox* tab : tabs()) {
        // `index` counts down and meets 0 at the chosen tab: from 2, at the third. A negative
        // index, or one past the end, leaves every tab unchecked. `_selected` is stored first
        // because the count uses `index` up.
        const bool chosen = index-- == 0;
        tab->setChecked(chosen);
        const Captions& captions = kByTint[std::size_t(_tint)];
        if (_tint != Tint::None) tab->child("label").setColor(chosen ? captions.lit : captions.dark);
    }
}

void ItemSlot::setItem(std::string_view picture, int quality, std::string_view count) {
    setPicture("icon", picture);
    setQuality(quality);
    setText("count", count);
    // Clears what an earlier item left in a reused slot, so `setGrant` has to come after
    // `setItem`.
    setGrant({});
}

void ItemSlot::setGrant(std::string_view grant) {
    setText("grant", grant);
    show("grant", !grant.empty());
}

void ItemSlot::setQuality(int quality) {
    setSkin(fmt::format("quality{}", std::clamp(quality, 0, kBestQuality)));
}

void Badge::setCount(std::int64_t count) {
    constexpr std::int64_t kMostShown = 99;
    // 99 shows as "99", 100 as "99+".
    setText(count > kMostShown ? fmt::format("{}+", kMostShown) : std::to_string(count));
    setVisible(count > 0);
}

void Toast::showFor(std::string_view text, float seconds) {
    // An indent would push the text off centre.
    text.remove_prefix(std::min(text.find_first_not_of("\t "), text.size()));
    setText(text);
    setVisible(true);
    // Drops the hide still waiting from an earlier text. Without this, a text shown 1.5 seconds
    // into a 2-second one would vanish after half a second.
    stopAllActions();
    run(act::sequence(act::delay(seconds), act::hide()));
}

}  // namespace qelt
