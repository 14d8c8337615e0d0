/*
 * Fills a squad card's widgets and sizes the scroll view that holds the grid of them.
 */
#include "game/kit/squad_card.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "game/kit/kit.h"
#include "state/icons.h"

namespace qelt {

void showSquad(Widget& card, Id soldier, int tier, const std::string& count) {
    card.setPicture("icon", getArmyIcon(soldier));
    card.setText("stars", starLine(tier));
    card.setText("count", count);
}

void fitSquads(ScrollView& view) {
    constexpr std::size_t kCardsInARow = 3;
    constexpr float kCardHeight = 196;
    constexpr float kCardGap = 12;
    // Three cards give 196, a fourth gives 2 * 196 + 12 = 404; with seven or more the height stays
    // there and the rest is scrolled to.
    view.setHeight(view.child("grid").children().size() > kCardsInARow ? 2 * kCardHeight + kCardGap : kCardHeight);
    view.scrollToTop();
}

}  // namespace qelt
