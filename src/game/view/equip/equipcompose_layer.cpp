/*
 * Lists the materials and alloys in the bag on two tabs, shows what the chosen one makes, and asks
 * the server to fuse it. InitData loads the recipes and must run before onGetGemsInfo, which
 * copies the bag into sorted entries and redraws through switchmenu. A tap sets _index, a place in
 * the shown list counted from 1, with 0 for no choice; the pane and the info panel both follow it.
 * okEvent sends the request, and onGemsCompose plays the fusion and reads the bag again once the
 * server agrees. _type decides which list and grid the shared methods work on.
 */
#include "game/view/equip/equipcompose_layer.h"

#include <algorithm>
#include <tuple>

#include "engine/anim/skeleton.h"
#include "engine/scene/actions.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "game/view/equip/equip_views.h"
#include "message/prop_message.h"
#include "state/config/army_rows.h"
#include "state/config/item_queries.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/equipment_care.h"

namespace qelt {
namespace {

constexpr int kColumns = 4;
constexpr int kLeastRows = 5;
constexpr int kFirstMaterial = 101, kLastMaterial = 199;
// Marks the fusion skeleton under its holder, so that playFusion can tell whether one is still
// showing.
constexpr Tag kFusionTag = 5;
constexpr float kFlight = 467, kFlightSeconds = 0.3F, kAnimationStays = 0.5F, kNudge = 30, kNudgeSeconds = 0.3F;
constexpr Color kTooDear{255, 0, 0};

std::string alloyLine(int level, Count held) {
    return langString("LV.{0} ×{1}", level, getFormatMoney(held));
}

// An alloy's effects are kept in tenths.
std::string alloyEffect(int effect, Long value) {
    const EffectRow* row = dd.cfgEffect.find(effect);
    // A stored 55 becomes 5.5 before the unit is added. The division is done in double, since
    // whole numbers would drop the half.
    std::string text = "+" + TextParam(double(value) / 10).text;
    if (row && row->tips2 != 0) text += langString(row->tips2);
    return text;
}

std::string effectTitle(int effect) {
    const EffectRow* row = dd.cfgEffect.find(effect);
    return row ? langString(row->name) : "";
}

// An item's icon has a plate of its own, as large as the slot.
void setSlot(Widget& slot, std::string_view picture, int colour) {
    // The cast is unchecked, so the widget passed must really be an ItemSlot. Colour 1 gives
    // quality 0, and a colour outside 1 to 5 is pulled to the nearer end.
    static_cast<ItemSlot&>(slot).setItem(picture, std::clamp(colour, 1, 5) - 1);
    slot.child<Widget>("icon").setSize(slot.size());
}

}  // namespace

// Materials by id, then colour; alloys by id, then level.
bool equipcomposeLayer::sortFun(const Entry& a, const Entry& b) {
    return std::tie(a.id, a.color) < std::tie(b.id, b.color);
}

bool equipcomposeLayer::sortFun1(const Entry& a, const Entry& b) {
    return std::tie(a.id, a.level) < std::tie(b.id, b.level);
}

void equipcomposeLayer::onShowEquipCompose() {
    // Set before the tab is selected: if select(0) reports back, selectType(1) then finds nothing
    // to change and returns without touching the grids.
    _type = 1;
    InitData();
    child<Tabs>("topNavi").select(0);
    show("mainitem");
    show("main", false);
    child<Widget>("info/Image_132").setPicture("images/ui/block01_smithy.jpg");
}

void equipcomposeLayer::onCreate() {
    for (int c = 1; c <= kColumns; ++c) {
        // The handler gets the touched cell itself, and selectItem asks the shown grid for its
        // place, so no index is bound here.
        child<Widget>(fmt::format("itemslist/block{}", c)).onTouch(listTap([this](Widget& cell) { selectItem(cell); }));
    }
    child<Widget>("itemslist").onTouch(listTap([this](Widget&) { cancelTips(); }));
    // grid() dereferences these optionals unchecked, so nothing that draws a list may run before
    // this point. Both grids are given the same row and tips widgets.
    _itemGrid.emplace(child<ScrollView>("mainitem"), child<Widget>("itemslist"), child<Widget>("tips"));
    _gemGrid.emplace(child<ScrollView>("main"), child<Widget>("itemslist"), child<Widget>("tips"));
    // Either pane's button ends in okEvent, which picks the list by _type.
    for (CellGrid* shown : {&*_itemGrid, &*_gemGrid}) shown->pane().onTap("ok", [this] { okEvent(); });
    child<ScrollView>("mainitem").onBounceBottom([this] { getMoreItems(); });
    child<ScrollView>("main").onBounceBottom([this] { getMoreItems(); });
    child<Tabs>("topNavi").onSelect([this](int index) { selectType(index + 1); });
}

void equipcomposeLayer::onStart() {
    onGetGemsInfo();
    whileOpen(qz.net->registerEvent(Qmb_gem_compose, [this](Code code) { onGemsCompose(code); }));
}

void equipcomposeLayer::onEnd() {
    _itemGrid->clearRows();
    _itemGrid->hidePane();
    _gemGrid->hidePane();
    // The choice ends with the screen, so the next opening marks no cell.
    _index = 0;
}

void equipcomposeLayer::freePictures() {
    child<Widget>("info/Image_132").setPicture(kNoPicture);
    resetInfo();
}

void equipcomposeLayer::InitData() {
    _compcfg.clear();
    _items.clear();
    _gems.clear();
    // The key is the ingredient and not the product, so a held item's id leads straight to what it
    // makes and the fee. If two recipes used one ingredient, the later would replace the earlier.
    for (const GemRecipeRow& recipe : gemRecipes(qz.dbmanager)) _compcfg[recipe.needtool] = {recipe.tool, recipe.money};
}

// Rebuilds both lists from the bag, whichever tab is shown, so that changing tabs needs no new
// reading. The entries are copies: a change in the bag shows in them only after this has run
// again.
void equipcomposeLayer::onGetGemsInfo() {
    _items.clear();
    _gems.clear();
    for (const auto held : dd.mytools) {
        const PropRow* prop = dd.cfgProp.find(held["tid"]);
        if (!prop) continue;
        const bool alloy = prop->type == kGemItemType;
        // Alloys are known by their one type, materials by a type from 101 to 199 with both ends
        // included. Everything else in the bag is passed over.
        if (!alloy && (prop->type < kFirstMaterial || prop->type > kLastMaterial)) continue;
        Entry entry{.id = prop->id, .count = held["count"], .color = prop->color};
        // An item that no recipe uses stays in the list with tool 0 and money 0, and the info
        // panel then leaves its output slot empty.
        if (const auto recipe = _compcfg.find(entry.id); recipe != _compcfg.end()) {
            entry.tool = recipe->second.tool;
            entry.money = recipe->second.money;
        }
        if (alloy) {
            const GemRow* gem = dd.cfgGems.find(entry.id);
            // An alloy without a config row is still listed, at level 0.
            entry.level = gem ? gem->level : 0;
            _gems.push_back(entry);
        } else {
            _items.push_back(entry);
        }
    }
    // Colour and level come from config rows found by id, so two stacks of one id tie on both
    // keys. The stable sort then keeps them in bag order.
    std::stable_sort(_items.begin(), _items.end(), sortFun);
    std::stable_sort(_gems.begin(), _gems.end(), sortFun1);
    // The choice is dropped only when its place is gone. With _index 4 and three entries left it
    // goes to 0; with _index 2 it stays, and may now point at another item.
    if (int(entries().size()) < _index) {
        _itemGrid->hidePane();
        _gemGrid->hidePane();
        _index = 0;
    }
    switchmenu();
}

void equipcomposeLayer::resetInfo() {
    for (const char* slot : {"info/item/block", "info/item/block2", "info/gem/block1", "info/gem/block"})
        setSlot(child<Widget>(slot), kNoPicture, 1);
    for (const char* label : {"info/item/count", "info/item/count2", "info/gem/count1", "info/gem/count"})
        setText(label, "");
    child<Widget>("info/item/num").setPicture("e_number0.png");
    child<Widget>("info/gem/num").setPicture("e_number0.png");
}

// Redraws the shown tab from the current state. It keeps _index, because onGetGemsInfo also comes
// through here after a fusion and the choice should outlive that; selectType is the one that
// clears it.
void equipcomposeLayer::switchmenu() {
    resetInfo();
    const bool materials = _type == 1;
    show("mainitem", materials);
    show("info/item", materials);
    show("main", !materials);
    show("info/gem", !materials);
    setText("pro/chu_Label_156", langString(materials ? "你储备的材料" : "你储备的合金"));
    child<Tabs>("topNavi").select(_type - 1);
    if (materials) {
        // Zero more rows: this only makes sure of the least rows and redraws the cells.
        showItems(0);
        showInfoForItems();
    } else {
        showGems(0);
        showInfoForGems();
    }
}

void equipcomposeLayer::selectType(int type) {
    if (type == _type) return;
    _type = type;
    _itemGrid->hidePane();
    _gemGrid->hidePane();
    // The index counts places in one list, so keeping 3 from the materials would mark the third
    // alloy. It must be cleared before switchmenu draws.
    _index = 0;
    switchmenu();
}

void equipcomposeLayer::showItems(int more) {
    _itemGrid->ensureRows(kLeastRows);
    _itemGrid->addRows(more);
    updateView();
}

void equipcomposeLayer::showGems(int more) {
    _gemGrid->ensureRows(kLeastRows);
    _gemGrid->addRows(more);
    updateView();
}

// Repaints every cell of the shown grid. There may be more cells than entries, and the spare ones
// are blanked, or they would keep the picture of an entry that has gone.
void equipcomposeLayer::updateView() {
    CellGrid& shown = grid();
    const auto& list = entries();
    for (int i = 0; i < shown.cellCount(); ++i) {
        Widget& cell = shown.cell(i);
        if (i >= int(list.size())) {
            blankCell(cell);
            continue;
        }
        const Entry& entry = list[std::size_t(i)];
        if (_type == 1) {
            showCell(cell, getToolsIcon(entry.id), entry.color, std::to_string(entry.count));
        } else {
            // Alloys all get the frame of colour 1; their level is told by the line below instead.
            showCell(cell, getToolsIcon(entry.id), 1, alloyLine(entry.level, entry.count));
        }
        // Cells count from 0 and _index from 1, so an _index of 0 marks none.
        chooseCell(cell, i + 1 == _index);
    }
}

// A bounce at the bottom adds a row, or two, while entries wait for a cell.
void equipcomposeLayer::getMoreItems() {
    if (!isOpen() || !isVisible()) return;
    CellGrid& shown = grid();
    const int count = int(entries().size());
    if (count <= shown.cellCount()) return;
    platform_showWaiting(true, false);
    // With 20 cells, 23 entries need one row, as 23 is within 24. With 30 entries two rows make 28
    // cells, and the next bounce adds the last row.
    const int more = count <= shown.cellCount() + kColumns ? 1 : 2;
    if (_type == 1) {
        showItems(more);
    } else {
        showGems(more);
    }
    child<ScrollView>(_type == 1 ? "mainitem" : "main").scrollBy({0, kNudge}, kNudgeSeconds);
    platform_showWaiting(false);
}

void equipcomposeLayer::selectItem(Widget& cell) {
    const std::optional<int> place = grid().indexOf(cell);
    if (!place || *place >= int(entries().size())) return;
    // A second tap on the chosen cell undoes the choice: place 2 sets _index to 3, and the same
    // place again sets it to 0.
    _index = _index == *place + 1 ? 0 : *place + 1;
    updateView();
    showChosen();
}

void equipcomposeLayer::cancelTips() {
    // A tap beside the cells matters only while a pane is open; otherwise there is nothing to
    // close or redraw.
    if (!grid().isPaneShown()) return;
    _index = 0;
    updateView();
    showChosen();
}

// The chosen entry's pane, and what combining it gives, on the shown tab.
void equipcomposeLayer::showChosen() {
    if (_type == 1) {
        showItemsInfo();
        showInfoForItems();
    } else {
        showGemsInfo();
        showInfoForGems();
    }
}

void equipcomposeLayer::showItemsInfo() {
    // This is also the way to close the pane: showChosen calls it with _index 0 after a choice is
    // undone.
    if (_index < 1 || _index > int(_items.size())) {
        _index = 0;
        return _itemGrid->hidePane();
    }
    const Entry& entry = _items[std::size_t(_index - 1)];
    Widget& pane = _itemGrid->pane();
    const GiftTips tips = getGiftsTips(GiftKind::Item, int(entry.id), 1);
    pane.setText("chu_name", tips.name);
    pane.child("chu_name").setColor(qualityTextColor(entry.color));
    pane.setText("sx", tips.tip);
    pane.setText("value", "");
    pane.setText("count", showKM(entry.money));
    // A fee above the silver held is red, so 500 against 300 warns before the button is pressed.
    // An equal amount is enough and keeps the default colour.
    pane.child("count").setColor(entry.money > dd.silver() ? kTooDear : Color{});
    _itemGrid->showPane(_index - 1);
}

void equipcomposeLayer::showGemsInfo() {
    if (_index < 1 || _index > int(_gems.size())) {
        _index = 0;
        return _gemGrid->hidePane();
    }
    const Entry& entry = _gems[std::size_t(_index - 1)];
    Widget& pane = _gemGrid->pane();
    pane.setText("chu_name", getGiftsTips(GiftKind::Item, int(entry.id), 1).name);
    pane.child("chu_name").setColor(Color{});
    const GemRow* gem = dd.cfgGems.find(entry.id);
    if (gem && gem->param2 > 0) {
        const auto effect = [](int kind, Long value) {
            // The pattern writes its own plus sign, so the one that alloyEffect puts in front is
            // cut off: "+1.2%" goes in as "1.2%".
            return langString("{0}+{1}", {effectTitle(kind), alloyEffect(kind, value).substr(1)});
        };
        pane.setText("sx",
                     langString("{0}，{1}", {effect(gem->param1, gem->value1), effect(gem->param2, gem->value2)}));
        // Both effects are already in the first label. The second must be emptied, or it would
        // keep the value of an alloy shown earlier.
        pane.setText("value", "");
    } else {
        pane.setText("sx", gem ? effectTitle(gem->param1) : "");
        pane.setText("value", gem ? alloyEffect(gem->param1, gem->value1) : "");
    }
    pane.setText("count", showKM(entry.money));
    pane.child("count").setColor(entry.money > dd.silver() ? kTooDear : Color{});
    _gemGrid->showPane(_index - 1);
}

// Fills the recipe half for the chosen material, input on the left and product beside it, or
// empties it when nothing is chosen.
void equipcomposeLayer::showInfoForItems() {
    Widget& half = child<Widget>("info/item");
    if (_index < 1 || _index > int(_items.size())) {
        setSlot(half.child<Widget>("block"), kNoPicture, 1);
        setSlot(half.child<Widget>("block2"), kNoPicture, 1);
        half.setText("count", "");
        half.setText("count2", "");
        half.child<Widget>("num").setPicture("e_number0.png");
        return;
    }
    const Entry& entry = _items[std::size_t(_index - 1)];
    auto& input = static_cast<ItemSlot&>(half.child<Widget>("block"));
    auto& output = static_cast<ItemSlot&>(half.child<Widget>("block2"));
    setSlot(input, getToolsIcon(entry.id), 1);
    // The count is asked for afresh, while the digit below uses the count copied into the entry.
    half.setText("count", std::to_string(getToolsCount(entry.id)));
    if (entry.tool > 0) {
        setSlot(output, getToolsIcon(entry.tool), 1);
        half.setText("count2", std::to_string(getToolsCount(entry.tool)));
        const PropRow* made = dd.cfgProp.find(entry.tool);
        // The frames depend on the product's colour and count from 1, hence the minus one. They
        // are set after setSlot, which gives both slots quality 0 and would overwrite them.
        if (const auto frames = fusionFrames(made ? made->color : 0)) {
            input.setQuality(frames->first - 1);
            output.setQuality(frames->second - 1);
        }
    } else {
        // A material that makes nothing gets the highest frame that setSlot can give.
        input.setQuality(4);
        setSlot(output, kNoPicture, 1);
        half.setText("count2", "");
    }
    half.child<Widget>("num").setPicture(fmt::format("e_number{}.png", fusionCountDigit(entry.count)));
}

void equipcomposeLayer::showInfoForGems() {
    Widget& half = child<Widget>("info/gem");
    if (_index < 1 || _index > int(_gems.size())) {
        setSlot(half.child<Widget>("block1"), kNoPicture, 1);
        setSlot(half.child<Widget>("block"), kNoPicture, 1);
        half.setText("count1", "");
        half.setText("count", "");
        half.child<Widget>("num").setPicture("e_number0.png");
        return;
    }
    const Entry& entry = _gems[std::size_t(_index - 1)];
    setSlot(half.child<Widget>("block1"), getToolsIcon(entry.id), 1);
    half.setText("count1", alloyLine(entry.level, getToolsCount(entry.id)));
    if (entry.tool > 0) {
        setSlot(half.child<Widget>("block"), getToolsIcon(entry.tool), 1);
        // The product's level is not looked up but taken as one above the input: a level 3 alloy
        // shows "LV.4" here. A recipe that skipped a level would be labelled wrongly.
        half.setText("count", alloyLine(entry.level + 1, getToolsCount(entry.tool)));
    } else {
        setSlot(half.child<Widget>("block"), kNoPicture, 1);
        half.setText("count", "");
    }
    half.child<Widget>("num").setPicture(fmt::format("e_number{}.png", fusionCountDigit(entry.count)));
}

void equipcomposeLayer::okEvent() {
    if (_index < 1 || _index > int(entries().size())) return;
    const Entry& entry = entries()[std::size_t(_index - 1)];
    // These checks spare a request that is bound to fail and tell the player why. They use the
    // count and fee copied into the entry, but the silver held now.
    if (const auto refusal = checkFusion(entry.tool, entry.count, entry.money, dd.silver())) {
        switch (*refusal) {
            case FusionRefusal::CannotFuse: return tip("该物品不可融合");
            case FusionRefusal::TooFew: return tip("材料不足！");
            case FusionRefusal::NoSilver: return tip("银币不足！");
        }
    }
    // The request names the product, not the material that is used up. Nothing changes here until
    // the answer reaches onGemsCompose.
    qz.net->rpc(gemComposeRequest(entry.tool), Mask::Clear);
}

// The fusion shows once; the lists follow the bag, and the pane follows whatever now stands at the chosen place.
void equipcomposeLayer::onGemsCompose(Code code) {
    if (refuse(code)) return;
    // Must come before the lists are rebuilt: the flying picture is copied from the input slot,
    // which onGetGemsInfo empties and fills again, perhaps with another item.
    playFusion();
    onGetGemsInfo();
    // The rebuild has already redrawn the info panel but not the pane, whose text would otherwise
    // still describe the old entry. _index may have become 0 in the rebuild, and the pane is then
    // hidden already.
    if (_index > 0) {
        if (_type == 1) {
            showItemsInfo();
        } else {
            showGemsInfo();
        }
    }
}

void equipcomposeLayer::playFusion() {
    Widget& holder = child<Widget>("info/sp");
    // While one burst still stands, another fusion adds neither a second skeleton nor a second
    // sound; only the picture flies again. After half a second the skeleton removes itself, and
    // the next fusion can play in full.
    if (!holder.findChild<Skeleton>(kFusionTag)) {
        playSound(sound::Fusion);
        auto& fusion = holder.add<Skeleton>("images/equipsp/ronghe");
        fusion.setTag(kFusionTag);
        fusion.play("CLRH_animation");
        performWithDelay(
            fusion, [](Node& self) { self.removeFromParent(); }, kAnimationStays);
    }
    Widget& info = child<Widget>("info");
    const Widget& input = child<Widget>(_type == 1 ? "info/item/block" : "info/gem/block1").child<Widget>("icon");
    // A copy flies, so the slot's own icon stays in its place and may be redrawn meanwhile.
    auto flying = makeNode<Image>(input.picture());
    flying->setSize(input.size());
    info.addChild(flying, 3);
    // The icon and the copy have different parents, so the centre goes through screen coordinates
    // into those of the info panel.
    flying->setPosition(info.toLocal(input.screenBounds().centre()));
    flying->run(act::sequence(act::moveBy(kFlightSeconds, {kFlight, 0}), act::removeSelf()));
}

}  // namespace qelt
