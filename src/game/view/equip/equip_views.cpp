/*
 * Draws the cells, crystal slots and effect lines that the blacksmith's screens share. The
 * functions keep no state: each takes the widget to fill and finds effect names, divisors and
 * units in dd.cfgEffect by id. An effect without a row still gives text, so callers need no check
 * of their own.
 */
#include "game/view/equip/equip_views.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "framework/screen.h"
#include "game/kit/gifts.h"
#include "game/kit/kit.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/rules/equipment_care.h"

namespace qelt {
namespace {

constexpr float kLineFont = 20;
constexpr int kBestColour = 5;

}  // namespace

std::string effectValueText(int effect, Long amount) {
    const EffectRow* row = dd.cfgEffect.find(effect);
    std::string text = "+" + TextParam(shownAmount(amount, row ? row->value : 0)).text;
    if (row && row->tips2 != 0) text += langString(row->tips2);
    return text;
}

void showCell(Widget& cell, std::string_view picture, int colour, std::string_view line) {
    auto& slot = cell.child<ItemSlot>("frame/slot");
    // Colours count from 1 and frames from 0: colour 3 takes frame 2, while 0 is raised to frame 0
    // and 9 is cut to frame 4.
    slot.setItem(picture, std::clamp(colour, 1, kBestColour) - 1);
    // An item's icon has a plate of its own, which covers the frame.
    const bool plated = picture.starts_with("images/icon/tools/");
    slot.child<Widget>("icon").setSize(plated ? slot.size() : slot.size() * 0.74F);
    cell.setText("count", line);
    cell.setTouchable(true);
    // The chosen mark is left as it was, so a caller that reuses cells must also call chooseCell.
    cell.show("frame/worn", false);
}

void blankCell(Widget& cell) {
    showEmpty(cell.child<ItemSlot>("frame/slot"));
    cell.setText("count", "");
    cell.setTouchable(false);
    cell.show("frame/worn", false);
    // Clearing the mark here matters when a list shrinks and a chosen cell falls past its end.
    chooseCell(cell, false);
}

void chooseCell(Widget& cell, bool chosen) {
    cell.show("frame/chosen", chosen);
}

void addLine(Widget& column, std::string_view name, std::string_view value) {
    auto line = makeNode<RichText>();
    line->setFontSize(kLineFont);
    line->setWrap(true);
    // "Troop attack +0.4%", the value in green, as the equipment picker writes a piece's effects.
    if (value.empty()) {
        line->setRuns({{std::string(name), palette::kMuted}});
    } else {
        line->setRuns({{std::string(name), palette::kMuted}, {" " + std::string(value), palette::kGood}});
    }
    column.addChild(line);
}

void addEffectLine(Widget& column, int effect, Long amount) {
    const EffectRow* row = dd.cfgEffect.find(effect);
    // With no row the name is empty and the raw amount stands without a unit.
    addLine(column, row ? langString(row->name) : "", effectValueText(effect, amount));
}

void showCrystalFrame(ItemSlot& slot, std::string_view picture, int colour) {
    slot.setItem(picture, std::clamp(colour, 1, kBestColour) - 1);
    if (picture == kNoPicture) slot.setSkin("well");
}

std::string effectUnit(const EffectRow* effect) {
    return effect && effect->tips2 != 0 ? langString(effect->tips2) : "";
}

}  // namespace qelt
