/*
 * Each tab keeps a List: a grid of cells, the entries behind them and how many are drawn so far.
 * updateList refills the current one from dd, draws the first screenful at once and leaves the
 * rest to a timer that runs fillTick; onStart, a change of tab and successful server replies lead
 * to it. A tap goes through onClickCell to the tab's tips method, which writes the details pane
 * and stores the id a button will need in that button's tag. The button handlers read the tag
 * back, then open another screen or ask for confirmation before sending a request.
 */
#include "game/view/equip/warehouse_layer.h"

#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/items.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "game/city/open_plot.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "game/view/equip/equip_views.h"
#include "message/personal/alchemy.h"
#include "message/prop_message.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/heroes.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/equipment_care.h"

namespace qelt {
namespace {

constexpr int kColumns = 4;
constexpr float kFillInterval = 0.01F;
constexpr int kWarCollege = 12;
// Goes into the sell button's tag in place of the piece's tid when canSell says no; onSell tests
// for it before it sends anything.
constexpr Long kUnsellable = -1;
// Stands as the experience goal of a crystal for which nextThreshold gives no value.
constexpr Count kNoNextLevel = 99999;
// Item types from this number upwards belong to the materials tab; see entriesOf.
constexpr int kFirstMaterialType = 101;
constexpr Color kGreyLabel{116, 123, 125};
constexpr float kPaneRoom = 20;
constexpr const char* kViews[] = {"view", "view2", "view3", "view4"};

// An item without a configuration row gets type 0, which is below kFirstMaterialType and so keeps
// it off the materials tab.
int typeOf(Long item) {
    const PropRow* prop = dd.cfgProp.find(item);
    return prop ? prop->type : 0;
}

}  // namespace

void warehouseLayer::onShowWarehouseLayer() {}

void warehouseLayer::onCreate() {
    const Widget& rowModel = child<Widget>("itemRow");
    // The handlers go on the model row before the grids are built from it below. One handler
    // serves all four tabs, so it can't know its own: it asks each grid in turn whether the tapped
    // cell is one of its cells.
    for (int c = 1; c <= kColumns; ++c) {
        child<Widget>(fmt::format("itemRow/block{}", c)).onTouch(listTap([this](Widget& cell) {
            for (const Tab tab : {Materials, Gems, Crystals, Equipment}) {
                if (_lists[std::size_t(tab - 1)].grid->indexOf(cell)) return onClickCell(tab, cell);
            }
        }));
    }
    for (const Tab tab : {Materials, Gems, Crystals, Equipment}) {
        List& list = _lists[std::size_t(tab - 1)];
        list.grid.emplace(viewOf(tab), rowModel, child<Widget>("tips"));
        Widget& pane = list.grid->pane();
        // The rows under the pane make room for it and 20 more, whatever their list's gap.
        Flow room = pane.flow();
        // The gap between rows already gives part of the room, so it is taken off the padding:
        // with a gap of 6 the padding is 14, and together they make 20.
        room.padding.bottom = kPaneRoom - viewOf(tab).innerContainer().flow().gap;
        pane.setFlow(room);
        Widget& first = pane.child<Widget>("equipbtn");
        Widget& second = pane.child<Widget>("equip1btn");
        // The two buttons have different work on each tab. Where only the first gets a handler,
        // the tab's tips method hides the second. Handlers that need an id read it from the
        // button's tag at the moment of the tap, since the same pane serves whichever entry is
        // chosen.
        switch (tab) {
            case Materials: first.onTouch(listTap([this](Widget&) { onFuse(); })); break;
            case Gems:
                first.onTouch(listTap([this](Widget&) { onFuse(); }));
                second.onTouch(listTap([this](Widget& button) { onDecompose(button.tag()); }));
                break;
            case Crystals: first.onTouch(listTap([this](Widget& button) { onUpgrade(button.tag()); })); break;
            case Equipment:
                first.onTouch(listTap([this](Widget&) { onEquip(); }));
                second.onTouch(listTap([this](Widget& button) { onSell(button.tag()); }));
                break;
        }
    }
    // Tabs count from 0 and the Tab values from 1, hence the +1 here and the -1 in the next call.
    child<Tabs>("topNavi3").onSelect([this](int index) { selectTab(Tab(index + 1)); });
    child<Tabs>("topNavi3").select(Equipment - 1);
    _selectType = Equipment;
}

// Drawing comes last, once the replies have their handlers. Fusing and raising a crystal are
// ordered on other screens, but their replies are heard here too, so that the grid follows the
// change.
void warehouseLayer::onStart() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_GemDecompose, [this](const GainResult& r) { onGemDecompose(r); }));
    whileOpen(net.registerEvent(Qmb_EquipSell, [this](Code code) { onEquipSell(code); }));
    whileOpen(net.registerEvent(Qmb_gem_compose, [this](Code code) {
        if (code.ok()) updateList();
    }));
    whileOpen(net.registerEvent(Qmb_crystal_upgrade, [this](Code code) {
        if (code.ok()) updateList();
    }));
    whileOpen(net.registerEvent(Qmb_prop_info, [this](const PropList& r) { onGetMyPropsInfo(r); }));
    whileOpen(net.registerEvent(Qmb_crystal_info, [this](const PropList& r) { onGetMyCrystalInfo(r); }));
    updateList();
}

// The timers are stopped before anything else, so that no tick goes on placing entries once the
// screen has ended.
void warehouseLayer::onEnd() {
    stopFilling();
    for (List& list : _lists) {
        list.grid->hidePane();
        list.chosen.reset();
    }
}

void warehouseLayer::freePictures() {
    for (List& list : _lists) {
        for (int i = 0; i < list.grid->cellCount(); ++i) blankCell(list.grid->cell(i));
    }
}

void warehouseLayer::selectTab(Tab tab) {
    // Choosing the tab already in view does nothing, which keeps its scroll position and its open
    // pane. It also means that a selection of Equipment during onCreate draws nothing, as
    // _selectType starts with that value.
    if (tab == _selectType) return;
    _selectType = tab;
    updateList();
}

ScrollView& warehouseLayer::viewOf(Tab tab) {
    return child<ScrollView>(fmt::format("lists/{}", kViews[tab - 1]));
}

// The result holds item ids for materials and alloys, but 1-based row numbers for crystals and
// equipment. Row numbers are good only as long as the table keeps its rows, so the list has to be
// built again after the table changes.
std::vector<Long> warehouseLayer::entriesOf(Tab tab) const {
    std::vector<Long> entries;
    switch (tab) {
        case Materials:
        case Gems:
            for (const auto held : dd.mytools) {
                const int type = typeOf(held["tid"]);
                if (tab == Materials ? type >= kFirstMaterialType : type == kGemItemType)
                    entries.push_back(held["tid"]);
            }
            break;
        case Crystals:
            for (int row = 1; row <= dd.myCrystals.rowCount(); ++row) entries.push_back(row);
            break;
        case Equipment:
            for (int row = 1; row <= dd.myArms.rowCount(); ++row) entries.push_back(row);
            break;
    }
    return entries;
}

void warehouseLayer::updateList() {
    // Any running timer must stop before entries and placed are replaced, or its next tick would
    // work on a half-renewed list.
    stopFilling();
    for (const Tab tab : {Materials, Gems, Crystals, Equipment}) viewOf(tab).setVisible(tab == _selectType);
    List& list = current();
    list.grid->hidePane();
    list.chosen.reset();
    list.entries = entriesOf(_selectType);
    const int count = int(list.entries.size());
    // Rounds up to whole rows and never goes below _rows: 25 entries need (25 + 3) / 4 = 7 rows,
    // while 5 entries would need 2 and still get 6, the spare cells staying blank. An empty list
    // shows 6 blank rows.
    const int rows = std::max((count + kColumns - 1) / kColumns, _rows);
    viewOf(_selectType).scrollToTop();
    list.grid->showRows(rows);
    // Cells are used again from one drawing to the next, so each is blanked first; otherwise a
    // shorter list would leave old entries showing behind its end.
    for (int i = 0; i < list.grid->cellCount(); ++i) blankCell(list.grid->cell(i));

    // At most 6 × 4 = 24 entries are drawn straight away. With 30 entries the other 6 wait for the
    // timer; with 24 or fewer no timer is started.
    const std::size_t atOnce = std::min<std::size_t>(list.entries.size(), std::size_t(_rows * kColumns));
    for (list.placed = 0; list.placed < atOnce; ++list.placed) place(_selectType, list.placed);
    if (list.placed < list.entries.size()) {
        // The timer keeps its own copy of the tab and so fills the list it was started for,
        // whatever _selectType says by then.
        const Tab tab = _selectType;
        list.timer = schedule(
            viewOf(tab), [this, tab] { fillTick(tab); }, kFillInterval);
    }
}

// Pieces and crystals come one a tick, materials and alloys all at once.
void warehouseLayer::fillTick(Tab tab) {
    List& list = _lists[std::size_t(tab - 1)];
    const bool oneByOne = tab == Crystals || tab == Equipment;
    const int rowsNow = tab == Crystals ? dd.myCrystals.rowCount() : dd.myArms.rowCount();
    while (list.placed < list.entries.size()) {
        // The table may have lost rows since the entries were taken. Row numbers rise through the
        // list, so once one lies past the end all later ones do too, and filling ends there.
        if (oneByOne && list.entries[list.placed] > rowsNow) break;
        place(tab, list.placed++);
        if (oneByOne) return;
    }
    viewOf(tab).stopAction(list.timer);
    list.timer = {};
}

void warehouseLayer::stopFilling() {
    for (const Tab tab : {Materials, Gems, Crystals, Equipment}) {
        List& list = _lists[std::size_t(tab - 1)];
        // An empty ActionId means that no timer runs on that tab; resetting it afterwards makes a
        // second call harmless.
        if (list.timer != ActionId{}) viewOf(tab).stopAction(list.timer);
        list.timer = {};
    }
}

// The position counts from 0 and serves both the cell and the entry, so the two must stay in step.
// The entry is narrowed to int only on the tabs where it is a row number.
void warehouseLayer::place(Tab tab, std::size_t position) {
    List& list = _lists[std::size_t(tab - 1)];
    Widget& cell = list.grid->cell(int(position));
    const Long entry = list.entries[position];
    switch (tab) {
        case Materials: addMaterialItem(cell, entry); break;
        case Gems: addGemItem(cell, entry); break;
        case Crystals: addCryItem(cell, int(entry)); break;
        case Equipment: addEquipItem(cell, int(entry)); break;
    }
}

void warehouseLayer::addMaterialItem(Widget& cell, Long item) {
    const PropRow* prop = dd.cfgProp.find(item);
    showCell(cell, getToolsIcon(item), prop ? prop->color : 1, getFormatMoney(getToolsCount(item)));
}

void warehouseLayer::addGemItem(Widget& cell, Long item) {
    const GemRow* gem = dd.cfgGems.find(item);
    // The level and the count held, in the form that fusion and inlay write them; the count stays ungrouped.
    showCell(cell, getToolsIcon(item), 1, langString("LV.{0} ×{1}", gem ? gem->level : 0, getToolsCount(item)));
}

// A crystal's "id" names its kind in the configuration, while its "cid" is what the upgrade screen
// is given. Without a configuration row the cell falls back to colour 1.
void warehouseLayer::addCryItem(Widget& cell, int row) {
    const ConstTableRow crystal = dd.myCrystals.row(row);
    const CrystalRow* kind = dd.cfgCrystal.find(crystal["id"]);
    showCell(cell, getHuizhangIcon(crystal.as<int>("id")), kind ? kind->color : 1, levelText(crystal["level"]));
}

void warehouseLayer::addEquipItem(Widget& cell, int row) {
    const ConstTableRow arm = dd.myArms.row(row);
    const ArmRow* kind = dd.cfgArms.find(arm["aid"]);
    showCell(cell, getArmIcon(arm.as<int>("aid")), kind ? kind->color : 1, kind ? langString(kind->name) : "");
}

void warehouseLayer::onClickCell(Tab tab, Widget& cell) {
    List& list = _lists[std::size_t(tab - 1)];
    const std::optional<int> position = list.grid->indexOf(cell);
    // Blank cells answer taps as well. Cells from placed onwards have no entry drawn yet, so with
    // 24 placed a tap on position 24 is ignored even when the list is longer.
    if (!position || std::size_t(*position) >= list.placed) return;
    for (int i = 0; i < list.grid->cellCount(); ++i) chooseCell(list.grid->cell(i), false);
    // A second tap on the chosen cell closes its pane. The marks were already taken off every cell
    // above, so only the stored choice is left to clear.
    if (list.chosen == position) {
        list.chosen.reset();
        return list.grid->hidePane();
    }
    list.chosen = position;
    chooseCell(cell, true);
    const Long entry = list.entries[std::size_t(*position)];
    switch (tab) {
        // The tips methods take a position counted from 1, and showPane takes the 1 off again
        // before it asks the grid.
        case Materials: showMaterialTips(entry, *position + 1); break;
        case Gems: showGemTips(entry, *position + 1); break;
        case Crystals: showCryTips(int(entry), *position + 1); break;
        case Equipment: showEquipTips(int(entry), *position + 1); break;
    }
}

// A second column shows only when something stands in it. An alloy's pane keeps 10 more under its lines.
void warehouseLayer::showPane(Widget& pane, int position) {
    pane.show("tips/right", !pane.child("tips/right").content().children().empty());
    pane.show("gemRoom", _selectType == Gems);
    current().grid->showPane(position - 1);
}

// A material's or a gem's pane: its name and tip, and the button that fuses it.
Widget& warehouseLayer::fusingPane(Long item) {
    Widget& pane = current().grid->pane();
    pane.child("tips/left").removeAllChildren();
    pane.child("tips/right").removeAllChildren();
    const GiftTips tips = getGiftsTips(GiftKind::Item, int(item), 1);
    pane.setText("name", tips.name);
    addLine(pane.child<Widget>("tips/left"), tips.tip);
    pane.setText("equipbtn", langString("融合"));
    return pane;
}

void warehouseLayer::showMaterialTips(Long item, int position) {
    Widget& pane = fusingPane(item);
    pane.show("equip1btn", false);
    showPane(pane, position);
}

void warehouseLayer::showGemTips(Long item, int position) {
    Widget& pane = fusingPane(item);
    auto& grind = pane.child<Widget>("equip1btn");
    grind.setVisible(true);
    grind.setText(langString("分解"));
    // onDecompose gets the item id back from this tag.
    grind.setTag(item);
    showPane(pane, position);
}

void warehouseLayer::showCryTips(int row, int position) {
    Widget& pane = current().grid->pane();
    auto& left = pane.child<Widget>("tips/left");
    left.removeAllChildren();
    pane.child("tips/right").removeAllChildren();
    const ConstTableRow crystal = dd.myCrystals.row(row);
    const CrystalRow* kind = dd.cfgCrystal.find(crystal["id"]);
    auto& upgrade = pane.child<Widget>("equipbtn");
    upgrade.setTag(crystal["cid"]);
    upgrade.setText(langString("升级"));
    // A crystal with expcrystal 1 can't be raised from here: its button turns grey and takes no
    // touch. Both states are written each time, since the last crystal shown may have left the
    // other one.
    const bool experience = kind && kind->expcrystal == 1;
    upgrade.setGrey(experience);
    upgrade.setTouchable(!experience);
    upgrade.child("label").setColor(experience ? kGreyLabel : Color{});
    pane.show("equip1btn", false);
    pane.setText("name", kind ? langString(kind->name) : "");

    const Long level = crystal["level"];
    const int colour = kind ? kind->color : 0;
    // Without a configuration row the colour is 0. When no threshold is found, a crystal with 120
    // experience is shown as 120 out of 99999.
    const Count next = nextThreshold(dd, colour, level).value_or(kNoNextLevel);
    addLine(left, labelValue(levelText(level), partOf(crystal["curexp"], next), Colon::Spaced));
    if (kind) {
        const std::pair<int, std::pair<Long, Long>> effects[]{{kind->param1, {kind->value1, kind->addvalue1}},
                                                              {kind->param2, {kind->value2, kind->addvalue2}}};
        // An effect id of 0 or less marks an unused place and adds no line. An id that has no
        // EffectRow still adds a line, but an empty one.
        for (const auto& [effect, amounts] : effects) {
            if (effect <= 0) continue;
            const EffectRow* row = dd.cfgEffect.find(effect);
            addLine(left, row ? langString(row->tips1, crystalEffect(amounts.first, amounts.second, level)) : "");
        }
    }
    showPane(pane, position);
}

void warehouseLayer::showEquipTips(int row, int position) {
    // Cleared first, so that a piece that can't be sold doesn't keep the silver of the piece shown
    // before it. onEquipSell names this amount in its message.
    _sell_silver = 0;
    Widget& pane = current().grid->pane();
    auto& left = pane.child<Widget>("tips/left");
    auto& right = pane.child<Widget>("tips/right");
    left.removeAllChildren();
    right.removeAllChildren();
    const ConstTableRow arm = dd.myArms.row(row);
    const ArmRow* kind = dd.cfgArms.find(arm["aid"]);
    std::string title = kind ? langString(kind->name) : "";
    // The wearer's name follows the piece's in brackets only if heroid is above 0 and such a hero
    // is found; otherwise the plain name stays.
    if (const auto wearer = dd.heros.findRow("hid", arm["heroid"]); arm["heroid"] > 0 && wearer) {
        title = langString("{0}（{1}）", {playerText(title), playerText(heroName(wearer))});
    }
    pane.setText("name", title);
    if (kind) {
        addLine(left, levelText(kind->level));
        const std::pair<int, Long> bonuses[]{
            {kind->param1, kind->value1}, {kind->param2, kind->value2}, {kind->param3, kind->value3}};
        for (const auto& [effect, value] : bonuses) {
            if (effect > 0) addEffectLine(left, effect, value);
        }
    }
    // A hole whose value matches no alloy is passed over. With no alloys set the right column
    // stays empty, and showPane then hides it.
    for (int hole = 1; hole <= kShownHoles; ++hole) {
        const GemRow* gem = dd.cfgGems.find(arm[fmt::format("gem{}", hole)]);
        if (!gem) continue;
        for (const Bonus& bonus : gem->bonuses()) {
            if (bonus.id > 0) addEffectLine(right, bonus.id, bonus.value);
        }
    }
    auto& equip = pane.child<Widget>("equipbtn");
    equip.setText(langString("装备"));
    equip.setGrey(false);
    equip.setTouchable(true);
    equip.child("label").setColor(Color{});
    auto& sell = pane.child<Widget>("equip1btn");
    sell.setVisible(kind && kind->sell_if == 1);
    if (kind && kind->sell_if == 1) {
        _sell_silver = kind->sell_silver;
        sell.setText(langString("分解"));
        // The button stays usable for a piece that can't be sold; the tag alone carries the
        // refusal to onSell.
        sell.setTag(canSell(arm, dd.heros) ? arm["tid"] : kUnsellable);
    }
    showPane(pane, position);
}

void warehouseLayer::onFuse() {
    pop.onShowPopDialog(screen::equipcompose);
}

void warehouseLayer::onUpgrade(Long cid) {
    pop.onShowPopDialog(screen::crystalUp, cid);
}

void warehouseLayer::onDecompose(Long gem) {
    // The id is copied into the callback, because the answer comes later, when the button's tag
    // may already belong to another alloy.
    dialogs().onShowSure(*this, {.title = langString("警告"),
                                 .text = langString("确定要分解该合金吗？"),
                                 .onConfirm = [gem] { qz.net->rpc(gemDecomposeRequest(gem), Mask::Clear); }});
}

// A piece that is worn or holds an alloy is refused here, after the question.
void warehouseLayer::onSell(Long tid) {
    dialogs().onShowSure(*this,
                         {.title = langString("警告"), .text = langString("确定要分解该装备吗？"), .onConfirm = [tid] {
                              if (tid == kUnsellable) return tip("装备分解失败，请卸下装备并摘除装备上的宝石");
                              qz.net->rpc(equipSellRequest(tid), Mask::Clear);
                          }});
}

void warehouseLayer::onEquip() {
    // This screen closes before the building's list opens. The first building whose bid is
    // kWarCollege is used, and with none built the screen just closes.
    close();
    for (const auto built : dd.mybuilds) {
        if (built["bid"] == kWarCollege) return onShowBuildsList(built.as<int>("pos"), false);
    }
}

// A failed reply leaves the grid and the choice as they were. After success the redraw also hides
// the pane, whose entry may be gone.
void warehouseLayer::onGemDecompose(const GainResult& result) {
    if (!result.code.ok()) return;
    tip("分解成功，获得{0}合金粉末", {result.gained}, TipStyle::Good);
    updateList();
}

void warehouseLayer::onEquipSell(Code code) {
    if (!code.ok()) return;
    tip("分解成功，获得{0}银币", {_sell_silver}, TipStyle::Good);
    updateList();
}

// A fresh list of the items replaces the one held.
void warehouseLayer::onGetMyPropsInfo(const PropList& result) {
    if (!result.code.ok()) return;
    dd.mytools = result.rows;
    updateList();
}

void warehouseLayer::onGetMyCrystalInfo(const PropList& result) {
    refuse(result.code);
}

}  // namespace qelt
