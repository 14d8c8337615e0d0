// What the blacksmith's screens draw alike: a held thing in its cell, an effect as a line, a name in its colour.
#pragma once

#include <string>

#include "engine/ui/widget.h"
#include "native/numbers.h"

namespace qelt {

class ItemSlot;
struct EffectRow;

// "+5.5%": the raw amount over the effect's divisor, when that is above 0, and its unit.
std::string effectValueText(int effect, Long amount);

// A cell of a `equip/equipCell`: a picture on the frame of a colour from 1, and the line under it.
void showCell(Widget& cell, std::string_view picture, int colour, std::string_view line);
// Nothing in it, and no touch.
void blankCell(Widget& cell);
void chooseCell(Widget& cell, bool chosen);

// A line of a pane's column: the name in grey, then what follows in green.
void addLine(Widget& column, std::string_view name, std::string_view value = {});
void addEffectLine(Widget& column, int effect, Long amount);

// A crystal's slot: its picture on the frame of a colour from 1. An empty one is a hollow.
void showCrystalFrame(ItemSlot& slot, std::string_view picture, int colour);
// What follows an effect's amount, such as "%"; nothing for none.
std::string effectUnit(const EffectRow* effect);

}  // namespace qelt
