/*
 * Numbers the cells from 1 by tag when filling the grid, and later finds the chosen cell by that
 * tag alone.
 */
#include "game/view/union/badge_grid.h"

#include "framework/sounds.h"
#include "state/icons.h"

namespace qelt {
namespace {}  // namespace

// Clones are added to whatever the grid already holds, so it is to be filled once.
void fillBadgeGrid(Widget& grid, const Widget& model, std::function<void(int)> chosen) {
    for (int badge = 1; badge <= kAllianceBadges; ++badge) {
        Widget& cell = grid.addClone(model);
        cell.setTag(badge);
        cell.setPicture("icon", getUnionIcon(badge));
        cell.onTap([chosen, badge] {
            chosen(badge);
            playSound(sound::Pick);
        });
    }
}

void markChosenBadge(const Widget& grid, int chosen) {
    for (const auto& cell : grid.children()) {
        auto& shown = static_cast<Widget&>(*cell);
        shown.show("cover", shown.tag() != chosen);
        shown.setSkin(shown.tag() == chosen ? "gold" : "well");
    }
}

}  // namespace qelt
