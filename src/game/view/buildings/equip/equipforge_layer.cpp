/*
 * Lists the pieces that can be forged for one level page and one equipment slot, and opens the
 * forge screen for the piece tapped. _page and _type hold the choice; showEquip turns them into
 * _equiplist, and the row table counts and fills its rows from that list. The recipes are read
 * once at creation, while the materials are checked again every second, so the readiness labels
 * follow the player's stock without a redraw of the list.
 */
#include "game/view/buildings/equip/equipforge_layer.h"

#include <fmt/format.h>

#include "framework/popups.h"
#include "framework/screens/items.h"
#include "framework/sounds.h"
#include "game/guide/lessons.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "game/kit/row_table.h"
#include "game/view/buildings/equip/forge_queue.h"
#include "state/config/army_rows.h"
#include "state/config/item_queries.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {
constexpr Color kReady{0, 128, 0}, kShort{179, 4, 24};

// The level band of each page: up to 40, 41 to 80, and 81 on.
std::pair<int, int> bandOf(int page) {
    // Both ends belong to the band: a level 40 piece is on page 1, a level 41 piece on page 2. The
    // last upper end serves as no limit.
    switch (page) {
        case 1: return {0, 40};
        case 2: return {41, 80};
        default: return {81, 1'000'000};
    }
}

}  // namespace

void equipforgeLayer::onCreate() {
    InitData();
    child<Tabs>("pages").onSelect([this](int index) { selectpage(index + 1); });
    // A tap on the slot that shows draws it again, too.
    for (int type = 1; type <= 3; ++type) {
        child<Widget>(fmt::format("types/type{}", type)).onTouch([this, type](Widget&, TouchPhase phase) {
            if (phase == TouchPhase::Ended) onSelectType(type);
        });
    }
    child<RowTable>("list").setRows({.count = [this] { return int(_equiplist.size()); },
                                     .fill = [this](Widget& item, int index) { fillItem(item, index); }});
    _page = _type = 1;
}

void equipforgeLayer::InitData() {
    _equiplist.clear();
    // Keyed by equipment type, which is how showReadiness looks a recipe up.
    _makecgf = forgeRecipes(qz.dbmanager);
}

void equipforgeLayer::onShowEquipForge() {
    // The first page and slot are forced only for the lesson; otherwise _page and _type stay as
    // they were.
    if (Lessons::opensFirstForgePage()) {
        _page = _type = 1;
        child<Tabs>("pages").select(0);
        child<Tabs>("types").select(0);
    }
}

void equipforgeLayer::onStart() {
    showEquip();
    every(1, [this] { update(); });
}

void equipforgeLayer::selectpage(int page) {
    child<Tabs>("pages").select(page - 1);
    // Choosing the current page again leaves the list and its scroll position alone. While the
    // screen is closed only the choice is recorded, and onStart draws it.
    if (page == _page) return;
    _page = page;
    if (isOpen()) showEquip();
}

void equipforgeLayer::onSelectType(int type) {
    _type = type;
    child<Tabs>("types").select(type - 1);
    if (isOpen()) showEquip();
}

void equipforgeLayer::showEquip() {
    _equiplist.clear();
    const auto [low, high] = bandOf(_page);
    for (const ForgeablePieceRow& row : forgeablePieces(qz.dbmanager, _type, low, high)) {
        // The list must be complete before refresh below, since the table's callbacks read it.
        if (row.type >= kCatalogueSkipsType) continue;
        _equiplist.push_back(row);
    }
    auto& list = child<RowTable>("list");
    list.refresh();
    show("empty", _equiplist.empty());
    list.scrollToTop();
}

void equipforgeLayer::fillItem(Widget& item, int index) {
    const Listed& row = _equiplist[std::size_t(index)];
    // The tap keeps the index and not the row, so it is resolved against the list as it stands at
    // that moment. Tags start at 1: index 0 becomes tag 1.
    const auto make = listTap([this, index](Widget&) { openMake(index + 1); });
    item.onTouch(make);
    item.child<Widget>("ok").onTouch(make);
    const EquipRow* equipment = dd.cfgEquip.find(row.id);
    item.setText("name", equipment ? langString(equipment->name) : "");
    item.setText("level", levelText(row.level));
    const ArmRow* arm = dd.cfgArms.find(row.id);
    // A piece without a row in cfgArms gets the frame of the highest colour.
    item.child<ItemSlot>("icon").setItem(getArmIcon(row.id), frameOf(arm ? arm->color : kColours));
    item.setText("info", effectLines(row));
    showReadiness(item, row);
}

// "(low-high)" for each effect, from the colour-1 piece to this one; a line whose lower end the config lacks is
// left out.
std::string equipforgeLayer::effectLines(const Listed& row) const {
    const ArmRow* top = dd.cfgArms.find(row.id);
    const ArmRow* bottom = dd.cfgArms.find(equipmentOfColour(row.id, 1));
    std::string lines;
    for (int line = 0; line < 4; ++line) {
        // The piece's own parameter decides whether a line exists; the amounts come from the
        // bonuses at the same position. If the white piece shows 2 and this one 9, the range reads
        // "(2-9)". A skipped line leaves no gap.
        if (row.param[line] <= 0 || !top || !bottom) continue;
        const auto [lowEffect, lowAmount] = bottom->bonuses()[line];
        const auto [highEffect, highAmount] = top->bonuses()[line];
        const EffectRow* lowRow = dd.cfgEffect.find(lowEffect);
        const EffectRow* highRow = dd.cfgEffect.find(highEffect);
        const EffectRow* shown = dd.cfgEffect.find(row.param[line]);
        if (!lowRow || !highRow || !shown) continue;
        const std::string range = fmt::format("({}-{})", TextParam(effectShown(lowAmount, lowRow->value)).text,
                                              TextParam(effectShown(highAmount, highRow->value)).text);
        lines += langString(shown->tips1, range) + "\n";
    }
    return lines;
}

void equipforgeLayer::showReadiness(Widget& item, const Listed& row) const {
    // Without its recipe or its white row, the config cannot say what a piece takes or gives.
    const auto recipe = _makecgf.find(row.type);
    const bool known = recipe != _makecgf.end() && dd.cfgArms.contains(equipmentOfColour(row.id, 1));
    // The test of known must come first, because recipe->second may be read only when the recipe
    // was found.
    const bool ready = known && hasMaterials(recipe->second, getToolsByType);
    auto& label = item.child<Widget>("chu_can");
    label.setText(langString(ready ? "材料齐全" : "材料不足！"));
    label.setColor(ready ? kReady : kShort);
}

void equipforgeLayer::update() {
    auto& list = child<RowTable>("list");
    for (std::size_t n = 0; n < _equiplist.size(); ++n) {
        // Rows for which the list has no widget are skipped; fillItem sets their label when they
        // are filled.
        if (Widget* item = list.findRow(int(n))) showReadiness(*item, _equiplist[n]);
    }
}

void equipforgeLayer::openMake(int tag) {
    // Tag n stands for entry n - 1. Tag 0, or one past the end of the present list, does nothing.
    if (tag < 1 || tag > int(_equiplist.size())) return;
    playSound(sound::Pick);
    pop.onShowPopDialog(screen::equipmake, _equiplist[tag - 1].id);
}

}  // namespace qelt
