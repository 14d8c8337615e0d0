/*
 * Writes one member into a tile, and spreads the placing of a long grid over time. The later tiles
 * come from a repeating action on the grid under one tag, so a new fill or a stop ends the old
 * one.
 */
#include "game/view/union/member_tiles.h"

#include <memory>

#include "engine/scene/actions.h"
#include "state/icons.h"
#include "state/lang.h"

namespace qelt {
namespace {

constexpr Tag kTileFillTag = 1;  // the grid's action that places the later tiles
constexpr std::size_t kFirstTiles = 10;
constexpr float kTileSeconds = 0.01F;

}  // namespace

void showMemberTile(Widget& tile, const UnionMember& member, std::string_view power, std::string_view login) {
    tile.setPicture("face", getPlayerIcon(member.face));
    tile.setText("name", member.name);
    tile.setText("level", levelText(member.level));
    tile.setText("power", power);
    tile.setText("login", login);
}

void stopFillInTurns(Widget& grid) {
    grid.stopActionByTag(kTileFillTag);
}

void fillInTurns(Widget& grid, std::size_t count, std::function<void(std::size_t)> place) {
    stopFillInTurns(grid);
    for (std::size_t i = 0; i < std::min(count, kFirstTiles); ++i) place(i);
    if (count <= kFirstTiles) return;
    // The counter is shared because it must outlive this call and keep its value from one step to
    // the next. With 12 members, 0 to 9 are placed at once and the action runs twice, for 10 and
    // 11.
    auto next = std::make_shared<std::size_t>(kFirstTiles);
    grid.run(act::repeat(act::sequence(act::delay(kTileSeconds), act::call([place, next] { place((*next)++); })),
                         int(count - kFirstTiles)),
             kTileFillTag);
}

}  // namespace qelt
