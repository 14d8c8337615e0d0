// The members of one rank as the alliance's lists show them: a tile's face, name and level, and a grid of tiles that
// fills its first ten at once and one more every hundredth of a second after them, so that a long rank opens at once.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/widget.h"
#include "message/union/lists.h"

namespace qelt {

void showMemberTile(Widget& tile, const UnionMember& member, std::string_view power, std::string_view login);

// Stops a fill still running on the grid, then has `place` put tiles 0 to count - 1 in turn.
void fillInTurns(Widget& grid, std::size_t count, std::function<void(std::size_t)> place);
// Stops the fill, for a grid that closes or lets go of its pictures before it has done.
void stopFillInTurns(Widget& grid);

}  // namespace qelt
