// The forge screen's material picker: the materials of one kind that the player holds or the mall sells, best
// first, with the detail of the one touched. The choice goes back to the screen, which fills the slot with it.
#include <fmt/format.h>

#include "engine/scene/actions.h"
#include "engine/ui/list_view.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "game/view/buildings/equip/equipmake_layer.h"
#include "game/view/buildings/equip/forge_queue.h"
#include "state/config/item_queries.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {
constexpr int kLeastCells = 5;
constexpr float kSlide = 0.5F;
constexpr Color kShort{255, 0, 0}, kEnough{255, 255, 255};

}  // namespace

// Fills and opens the picker; taps then lead to chooseCell, and confirmPick ends it through
// `callback`. When nothing of the kind is held or sold, it returns before touching the panel, so
// an earlier callback and choice stay as they were.
void equipmakeLayer::onShowMulTools(int type, [[maybe_unused]] int value, std::function<void(int item)> callback,
                                    [[maybe_unused]] bool closenow) {
    std::vector<int> items;
    for (const int id : itemsShownAsByCount(qz.dbmanager, type)) {
        const PropRow* item = dd.cfgProp.find(id);
        if (item && (getToolsCount(item->id) > 0 || item->shop == 1)) items.push_back(item->id);
    }
    if (items.empty()) return;

    Widget& panel = child<Widget>("multools");
    Widget& view = panel.child<Widget>("view");
    auto& list = view.child<ListView>("lists");
    list.removeAllChildren();
    // chooseCell reads the detail's visibility as the sign that the view has already slid up, so
    // it has to be hidden again at each filling.
    view.show("detail", false);
    _picked = std::move(callback);
    // Zero means no choice yet, and confirmPick does nothing while it stands.
    _pickerItem = 0;

    for (const int id : items) {
        const PropRow& item = dd.cfgProp[id];
        Widget& cell = list.addClone(panel.child<Widget>("cell"));
        cell.child<ItemSlot>("select").setItem(getToolsIcon(id), frameOf(item.color), countText(getToolsCount(id)));
        // The handler holds a reference to its own cell. It sits on that cell's child, so the
        // list's removal of the cells at the next filling takes both away together.
        cell.child<ItemSlot>("select").onTouch(listTap([this, &cell, id](Widget&) { chooseCell(cell, id); }));
    }
    // Pads a short list: with two materials, blanks 2, 3 and 4 bring it to five cells. They take
    // no touches, so no empty cell can be chosen.
    for (std::size_t blank = items.size(); blank < kLeastCells; ++blank) {
        Widget& cell = list.addClone(panel.child<Widget>("cell"));
        cell.child<ItemSlot>("select").setItem("", 0, "");
        cell.setTouchable(false);
        cell.child<Widget>("select").setTouchable(false);
    }
    list.scrollToTop();

    if (!_picker.isShown()) _picker.show();
}

// Hides the panel but leaves `_picked` and `_pickerItem` set; the next filling replaces both.
void equipmakeLayer::closeMulTools() {
    _picker.hide();
}

// Marks one cell, fills the detail from its item, and on the first choice after a filling slides
// the view into place.
void equipmakeLayer::chooseCell(Widget& cell, int id) {
    Widget& view = child<Widget>("multools/view");
    auto& list = view.child<ListView>("lists");
    // Clears the mark on the whole list first, so that one cell at most carries it.
    for (std::size_t i = 0; i < list.itemCount(); ++i) list.item(i).show("select/mark", false);
    cell.show("select/mark");

    const PropRow& item = dd.cfgProp[id];
    Widget& detail = view.child<Widget>("detail");
    detail.setText("tname", propName(item));
    detail.setText("info", langString(item.tips, item.tips1_lan));
    _pickerItem = id;

    // A held item can be chosen, and one not held can be bought if the mall sells it. The button
    // goes dead when neither holds, which can happen if the last one was used up after the list
    // was filled.
    const bool owned = getToolsCount(id) > 0;
    auto& sure = detail.child<Widget>("sure");
    sure.setText(langString(owned || item.shop != 1 ? "选择" : "购买"));
    sure.setActive(owned || item.shop == 1);
    detail.show("gold", !owned && item.shop == 1);
    detail.setText("gold/amount", std::to_string(item.value));
    // A price equal to the gold held still counts as affordable: 100 against 100 stays white, 99
    // against 100 turns red.
    detail.child<Widget>("gold/amount").setColor(dd.gold() < item.value ? kShort : kEnough);

    // Read before the detail is shown on the next line, or each choice would look like a repeated
    // one.
    const bool raised = detail.isVisible();
    detail.setVisible(true);
    // Laid out now that it shows, so the pointer can find its place under the cell.
    auto& arrow = detail.child<Widget>("pointer/arrow");
    const Vec2 centre = arrow.parent()->toLocal(cell.toScreen(cell.size().centre()));
    arrow.setPosition(centre.x, arrow.position().y);
    // Later choices refresh the detail and move the pointer without repeating the slide.
    if (raised) return;
    view.stopAllActions();
    view.run(act::sequence(act::expoOut(act::moveTo(kSlide, {view.position().x, 0})),
                           act::call([] { tutorial().GuideCheck(); })));
}

// Counts and gold are read anew here, since they may have changed after the cell was touched. No
// purchase is sent from this method: an item not held is passed on like a held one once the gold
// covers its price.
void equipmakeLayer::confirmPick() {
    if (_pickerItem == 0) return;
    const PropRow& item = dd.cfgProp[_pickerItem];
    if (getToolsCount(_pickerItem) <= 0) {
        if (item.shop == 1 && dd.gold() < item.value) return tip("您没有足够的金币购买该道具！");
        if (item.shop != 1) return tip("您没有这个道具！");
    }
    playSound(sound::Spend);
    // Copied before the call, because a callback that opens the picker again would overwrite
    // `_picked` while it runs. The picker is closed first, so the callback finds it hidden.
    const auto picked = _picked;
    const int chosen = _pickerItem;
    closeMulTools();
    if (picked) picked(chosen);
}

}  // namespace qelt
