// What a shared chat line points at, read from its text. The text comes from another player, so a field that is
// missing, no number or off its map makes the line plain text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/text.h"

#include "native/numbers.h"
#include "state/chat_codes.h"
#include "state/rules/world_cells.h"

namespace qelt {

class ConstTableRow;

enum class LinkKind { Cell = 1, Alliance = 2, Report = 3, RoomCell = 11 };

struct SharedPlace {
    std::string what;        // "Marisol's city"
    CellXY cell;             // as the player sees it
    std::string level = {};  // a number, or empty
    LinkKind link{};         // where a tap leads
    Long target = 0;         // a cell id of that map, or the report's id
};

// Nothing for a plain line, an advert, or a share that doesn't read.
std::optional<SharedPlace> sharedPlace(LineKind kind, const std::string& text);

// A shared line as the player reads it, "Share: Marisol's city (X:214,Y:214) Lv.24": what in green, where in red,
// then the level, if any, in the words `level` gives it.
std::vector<TextRun> sharedRuns(const SharedPlace& place, const std::string& level);

}  // namespace qelt
