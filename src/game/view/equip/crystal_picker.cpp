/*
 * Fills a panel with the crystals that fit one slot, follows which of them is looked at, and hands
 * that one back through callbacks. attach must run first, since the rest reads the panel it
 * stores. refresh rebuilds the cells and the list of their crystals together, then looks at the
 * first one; a tap on a cell moves the tick and redraws the detail. _cryid links the two halves:
 * it decides what the detail shows and what the select button reports, and 0 stands for no
 * crystal.
 */
#include "game/view/equip/crystal_picker.h"

#include <fmt/format.h>

#include "engine/ui/scroll_view.h"
#include "framework/screen.h"
#include "framework/upward/toasts.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "game/view/equip/equip_views.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/heroes.h"
#include "state/icons.h"
#include "state/lang.h"

namespace qelt {
namespace {

// The grid is padded to this many cells: 3 crystals give 8 cells, 5 of them empty, while 11
// crystals give 11.
constexpr std::size_t kLeastCells = 8;

ItemSlot& slotOf(Widget& cell) {
    return cell.child<ItemSlot>("slot");
}

}  // namespace

// The callbacks may be left empty, as each is tested before its call. Neither button hides the
// panel here; that is left to whoever supplied the choices.
void CrystalPicker::attach(Screen& screen, Widget& panel, Widget& shade, Choices choices) {
    _panel.attach(panel, {.rise = InnerPanel::Rise::Effect,
                          .shade = &shade,
                          .backKey = &screen,
                          .close = &panel.child<Widget>("close")});
    _choices = std::move(choices);
    panel.onTap("select", [this] { select(); });
    panel.onTap("clear", [this] {
        if (_choices.clear) _choices.clear();
    });
}

void CrystalPicker::refresh(const CrystalSlots& slots, int slot) {
    Widget& picker = _panel.panel();
    auto& clear = picker.child<Widget>("clear");
    clear.setGrey(slot == kTargetSlot);
    clear.setTouchable(slot != kTargetSlot);

    picker.child<ScrollView>("clist1").scrollToTop();
    Widget& cells = picker.child<Widget>("clist1/cells");
    // Handles whose widget is gone are dropped first, because the loops below use each cell
    // without asking.
    std::erase_if(_citems, [](const Handle<Widget>& cell) { return !cell; });
    // Cells are kept from one refresh to the next, so each is put back to hidden, unticked and
    // touchable before it is filled again.
    for (const Handle<Widget>& cell : _citems) {
        cell->setVisible(false);
        cell->show("tick", false);
        cell->setTouchable(true);
    }
    _cellCrystals.clear();
    std::vector<ConstTableRow> shown;
    if (slot > 0) {
        for (const auto crystal : dd.myCrystals) {
            if (isCondition(slots, slot, crystal)) shown.push_back(crystal);
        }
    }
    picker.setText("count", std::to_string(shown.size()));
    const std::size_t count = std::max(shown.size(), kLeastCells);
    while (_citems.size() < count) {
        Widget& made = cells.addClone(picker.child<Widget>("itemmode"));
        // The size is read before the new cell is added, so it equals that cell's own index.
        made.onTouch(listTap([this, cell = _citems.size()](Widget&) { onSelectCry(cell); }));
        _citems.emplace_back(made);
    }
    for (std::size_t i = 0; i < count; ++i) {
        Widget& cell = *_citems[i];
        cell.setVisible(true);
        // A padding cell gets an empty frame and no touch, and adds nothing to _cellCrystals.
        if (i >= shown.size()) {
            showCrystalFrame(slotOf(cell), kNoPicture, 1);
            cell.show("tag", false);
            cell.setTouchable(false);
            continue;
        }
        const CrystalRow* kind = dd.cfgCrystal.find(shown[i]["id"]);
        showCrystalFrame(slotOf(cell), getHuizhangIcon(shown[i]["id"]), kind ? kind->color : 1);
        cell.show("tag", shown[i]["heroid"] != 0);
        // Crystals take the cells from the front, so entry i here belongs to cell i, which
        // onSelectCry counts on.
        _cellCrystals.push_back(shown[i]["cid"]);
    }
    _cryid = shown.empty() ? 0 : shown.front()["cid"];
    if (!shown.empty()) _citems.front()->show("tick");
    picker.show("nothing", shown.empty());
    updateByCryRow();
}

bool CrystalPicker::isCondition(const CrystalSlots& slots, int slot, ConstTableRow crystal) {
    return crystalEligible(dd, dd.myCrystals, slots, slot, crystal);
}

void CrystalPicker::freePictures() {
    for (const Handle<Widget>& cell : _citems) {
        if (cell) showCrystalFrame(slotOf(*cell), kNoPicture, 1);
    }
}

// Its name, with the hero who wears it, its effects at its level, and its experience.
void CrystalPicker::updateByCryRow() {
    Widget& picker = _panel.panel();
    Widget& lines = picker.child<Widget>("bline/clist2");
    lines.removeAllChildren();
    auto& select = picker.child<Widget>("select");
    const ConstTableRow crystal = _cryid == 0 ? ConstTableRow() : dd.myCrystals.findRow("cid", _cryid);
    const CrystalRow* kind = crystal ? dd.cfgCrystal.find(crystal["id"]) : nullptr;
    select.setGrey(!kind);
    select.setTouchable(bool(kind));
    if (!kind) return picker.setText("bline/chu_name", "");

    std::string name = langString(kind->name);
    // The hero's name is added when the crystal has a heroid other than 0 and that hero is found;
    // otherwise the crystal's name stands alone.
    if (const auto hero = dd.heros.findRow("hid", crystal["heroid"]); crystal["heroid"] != 0 && hero) {
        name = langString("{0}（{1}）", {playerText(name), playerText(heroName(hero))});
    }
    picker.setText("bline/chu_name", name);
    const Long level = crystal["level"];
    const auto addRow = [&](const std::string& text, const std::string& value) {
        Widget& row = lines.addClone(picker.child<Widget>("bline/fitem"));
        row.setText("text", text);
        row.setText("value", value);
    };
    const std::pair<int, std::pair<Long, Long>> effects[]{{kind->param1, {kind->value1, kind->addvalue1}},
                                                          {kind->param2, {kind->value2, kind->addvalue2}}};
    for (const auto& [effect, amounts] : effects) {
        // An effect id of 0 or less means the kind leaves that place unused, so it gets no row.
        if (effect <= 0) continue;
        const EffectRow* row = dd.cfgEffect.find(effect);
        addRow(row ? langString(row->name) : "",
               fmt::format("+{}{}", crystalEffect(amounts.first, amounts.second, level), effectUnit(row)));
    }
    // Where there is no next threshold, kNoThreshold stands in its place in the text.
    const Count threshold = nextThreshold(dd, kind->color, level).value_or(kNoThreshold);
    addRow(labelValue(levelText(level), partOf(crystal["curexp"], threshold), Colon::Spaced), "");
}

void CrystalPicker::onSelectCry(std::size_t chosen) {
    if (chosen >= _cellCrystals.size()) return;
    for (std::size_t cell = 0; cell < _citems.size(); ++cell) {
        if (_citems[cell]) _citems[cell]->show("tick", cell == chosen);
    }
    _cryid = _cellCrystals[chosen];
    updateByCryRow();
}

void CrystalPicker::select() {
    if (_cryid == 0) return tip("未选中晶体");
    if (_choices.select) _choices.select(_cryid);
}

}  // namespace qelt
