// The forge screen's slots and odds: the auto-fill with the quality cap, and the odds of the colours in the slots.
#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/kit.h"
#include "game/view/buildings/equip/equipmake_layer.h"
#include "game/view/buildings/equip/forge_queue.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/icons.h"
#include "state/lang.h"

namespace qelt {
namespace {

// clang-format off
constexpr const char* kHelpIntro = "你的军火制造商技艺有限，无法直接打造一件高品质的高等级装备。";
// {0} and {1} both receive the recipe's lowlevel and {2} its level: with 10 and 20, a LV.10 piece
// decides the best quality of the LV.20 one.
constexpr const char* kHelpRule = "你必须先打造一件LV.{0}的同类型装备，并且，你所拥有的LV.{1}装备的品质，决定了LV.{2}级装备可打造的最高品质。";
// clang-format on
constexpr const char* kColourNames[]{"白", "绿", "蓝", "紫", "橙"};

// Colours count from 1, so 1 gives the first name; a colour outside 1 to kColours gives an empty
// text.
std::string colourName(int colour) {
    return colour >= 1 && colour <= kColours ? langString(kColourNames[colour - 1]) : "";
}

// Any item of that kind stands for a material that the player lacks.
const PropRow* placeholderOf(int kind) {
    // The first match in the config is taken; null means that the config has no item of this kind.
    for (const PropRow& item : dd.cfgProp) {
        if (item.type == kind) return &item;
    }
    return nullptr;
}

// Reduces the player's equipment to what qualityCap needs. A piece whose aid is not in cfgArms is
// left out.
std::vector<HeldPiece> heldPieces(const NetTable& arms) {
    std::vector<HeldPiece> held;
    for (const auto arm : arms) {
        if (const ArmRow* kind = dd.cfgArms.find(arm.as<int>("aid"))) {
            held.push_back({.id = kind->id, .place = kind->place, .level = kind->level, .color = kind->color});
        }
    }
    return held;
}

}  // namespace

// Fills the slots afresh from _items, replacing what the player picked by hand. The prerequisite
// and the quality cap are settled before checkMake, which reads _prerequisite through refusal and
// _havecolor through setPro. Without a recipe the kinds are all 0, so the slots are drawn as
// unused.
void equipmakeLayer::AutoPutItem() {
    const ForgeRecipe* shown = recipe();
    const std::array<int, kForgeSlots> kinds = shown ? shown->material : std::array<int, kForgeSlots>{};
    const ForgeFill fill = autoPutItems(kinds, _items);
    _item = fill.item;
    _itemhave = fill.have;
    for (int slot = 1; slot <= kForgeSlots; ++slot) showSlot(slot);

    // Holds for a recipe that needs no earlier piece; only the branch below can take it back.
    _prerequisite = true;
    if (shown && shown->needsPrerequisite()) {
        const QualityCap cap = qualityCap(*shown, heldPieces(dd.myArms));
        _havecolor = cap.colour;
        Widget& panel = section(Part::Equip);
        auto& frame = panel.child<ItemSlot>("frame");
        // Without a piece to show, an empty frame would only look unfinished: the caption takes the row.
        frame.setVisible(bool(cap.shown));
        if (cap.shown) {
            frame.setItem(getArmIcon(*cap.shown), frameOf(_havecolor));
            panel.setText("text",
                          langString("你无法打造高于{0}品质的LV.{1}装备", colourName(_havecolor), shown->level));
        } else {
            _prerequisite = false;
            frame.setItem("", frameOf(_havecolor));
            panel.setText("text", langString("你需要拥有一件LV.{0}同类装备后，才可打造", shown->lowlevel));
        }
        setText("pop2/text",
                langString(kHelpIntro) + langString(kHelpRule, shown->lowlevel, shown->lowlevel, shown->level));
    }
    checkMake();
}

void equipmakeLayer::showSlot(int slot) {
    const ForgeRecipe* shown = recipe();
    const int kind = shown ? shown->material[slot - 1] : 0;
    Widget& block = slotWidget(slot);
    ItemSlot& frame = slotWidget(slot);
    const std::string count = fmt::format("count{}", slot), icon = fmt::format("info/ico{}", slot);
    const std::string owned = fmt::format("info/have{}", slot);
    // Kind 0 means that the recipe does not use this slot.
    if (kind <= 0) {
        block.show("have", false);
        frame.setQuality(0);
        return;
    }
    const Id item = _item[slot - 1];
    if (item == 0) {
        block.show("have");
        frame.setQuality(0);
        show(owned, false);
        if (const PropRow* placeholder = placeholderOf(kind)) {
            // The placeholder's id goes into _item so that showTip can find its text. _itemhave
            // stays false, and that flag, not the id, tells setPro and refusal that the material
            // is missing.
            _item[slot - 1] = placeholder->id;
            frame.setItem(getToolsIcon(placeholder->id), 0);
            setPicture(icon, getToolsIcon(placeholder->id));
            section(Part::Block).setText(count, "1/0");
        }
        return;
    }
    // The id must be in _items, as the row is read without a test for the end. AutoPutItem calls
    // this right after filling _item from that stock.
    const auto row = std::find_if(_items.begin(), _items.end(), [item](const ForgeStock& s) { return s.id == item; });
    frame.setItem(getToolsIcon(item), frameOf(row->color));
    setPicture(icon, getToolsIcon(item));
    section(Part::Block).setText(count, fmt::format("1/{}", row->count));
    show(owned);
    block.show("have", false);
}

// Works out two keys from the colours in the slots: one from the real colours, which is sent with
// the request, and one from the colours cut down to the cap, which finds the odds. With a cap of
// 3, colours 4 and 2 count as 3 and 2. When the keys differ, _langfeile makes makeEquip ask before
// it spends the better material.
void equipmakeLayer::setPro() {
    Widget& pro = section(Part::Pro);
    const auto label = [&](int quality) -> Widget& { return pro.child<Widget>(fmt::format("q{}/label", quality)); };
    // White is marked first, so the early return below leaves a valid choice behind.
    selectPro(1);
    const ForgeRecipe* shown = recipe();
    std::vector<int> own, capped;
    for (int slot = 0; slot < kForgeSlots && shown; ++slot) {
        if (shown->material[slot] <= 0) continue;
        if (!_itemhave[slot]) {
            // Odds that no longer apply go, rather than stand beside materials that can't give them.
            for (int quality = 1; quality <= kColours; ++quality) label(quality).setText("0%");
            return;
        }
        const int colour = dd.cfgProp[_item[slot]].color;
        own.push_back(colour);
        capped.push_back(shown->needsPrerequisite() ? std::min(colour, _havecolor) : colour);
    }
    _pro = requestKey(own);
    const std::optional<Long> oddsKey = qelt::oddsKey(capped);
    _langfeile = oddsKey != _pro;
    int best = 1;
    const auto odds = oddsKey ? _presentcfg.find(*oddsKey) : _presentcfg.end();
    for (int quality = 1; quality <= kColours; ++quality) {
        // The odds are in hundredths of a percent: 2550 stands for 25.5 percent. A combination
        // without a row in _presentcfg shows 0% throughout.
        const Long value = odds != _presentcfg.end() ? odds->second[quality - 1] : 0;
        label(quality).setText(value > 0 ? TextParam(double(value) / 100).text + "%" : "0%");
        // The loop climbs, so best ends at the highest colour with a chance: odds for 2, 3 and 4
        // select 4, and no odds at all leave 1.
        if (value > 0) best = quality;
    }
    selectPro(best);
}

}  // namespace qelt
