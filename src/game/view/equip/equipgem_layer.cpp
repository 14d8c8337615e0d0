/*
 * Sets alloys into the holes of a piece of equipment and takes them out again. A row passed on
 * opening, or the piece picked in the dialog, sets _equipIndex; onEquipChoice then draws the piece
 * and its holes, and onGetGemsInfo lists the alloys that fit it, in that order. The pane's button
 * and the hole tip's button each send a request, and nothing changes until onSetGems gets the
 * answer and redraws both halves. _equipIndex and _index count from 1, with 0 for none, while
 * _holeGems holds the alloy drawn in each hole.
 */
#include "game/view/equip/equipgem_layer.h"

#include "engine/anim/skeleton.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/kept_by.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/screens/heroes.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "game/view/equip/equip_views.h"
#include "message/prop_message.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/equipment_care.h"

namespace qelt {
namespace {

constexpr int kColumns = 4;
constexpr int kLeastRows = 4;
constexpr Tag kInlayTag = 7;
constexpr float kNudge = 30, kNudgeSeconds = 0.3F;
constexpr Color kTooDear{255, 0, 0};

std::string itemName(Id item) {
    return getGiftsTips(GiftKind::Item, int(item), 1).name;
}

std::string effectName(int effect) {
    const EffectRow* row = dd.cfgEffect.find(effect);
    return row ? langString(row->name) : "";
}

// One effect in two labels; two joined in the first.
void showGemEffects(Widget& tip, const GemRow* gem) {
    if (!gem) {
        tip.setText("effect", "");
        tip.setText("value", "");
    } else if (gem->param2 > 0) {
        tip.setText(
            "effect",
            langString(
                "{0}，{1}",
                {langString("{0}+{1}", {effectName(gem->param1), effectValueText(gem->param1, gem->value1).substr(1)}),
                 langString("{0}+{1}",
                            {effectName(gem->param2), effectValueText(gem->param2, gem->value2).substr(1)})}));
        tip.setText("value", "");
    } else {
        tip.setText("effect", effectName(gem->param1));
        tip.setText("value", effectValueText(gem->param1, gem->value1));
    }
}

}  // namespace

bool equipgemLayer::hasPiece() const {
    // Row 0 means that no piece is chosen. The upper bound covers a table that has become shorter
    // since the choice: row 6 of five counts as no piece.
    return _equipIndex >= 1 && _equipIndex <= dd.myArms.rowCount();
}

void equipgemLayer::onShowEquipGem(int row) {
    closeGemTip();
    // The unchosen look is put back first. InitData comes last, because with a row it hides the
    // hint and shows the details.
    show("equipinfo/unselect/hint");
    show("equipinfo/unselect/select");
    show("equipinfo/unselect/details", false);
    closeHoleTip();
    InitData(row);
}

void equipgemLayer::onCreate() {
    onTap("equipinfo/ico", [this] { openPop(); });
    onTap("equipinfo/unselect/select", [this] { openPop(); });
    child<Widget>("equipinfo").onTap([this] { closeHoleTip(); });
    for (int hole = 1; hole <= kShownHoles; ++hole) {
        onTap(fmt::format("equipinfo/block{}", hole), [this, hole] { onHoleTap(hole); });
    }
    onTap("equipinfo/holetip/xiezai", [this] { gemDown(); });
    for (int c = 1; c <= kColumns; ++c) {
        child<Widget>(fmt::format("list/block{}", c)).onTouch(listTap([this](Widget& cell) { selectGem(cell); }));
    }
    child<Widget>("list").onTouch(listTap([this](Widget&) {
        // A tap beside the cells closes the pane and clears the mark; with no pane open it does
        // nothing.
        if (!_grid->isPaneShown()) return;
        _index = 0;
        updateView();
        closeGemTip();
    }));
    _grid.emplace(child<ScrollView>("gemlist"), child<Widget>("list"), child<Widget>("gemtip"));
    // The alloy to set is not bound here: showGemsInfo leaves its id in this button's tag.
    _grid->pane().child<Widget>("xiangqian").onTouch(listTap([this](Widget&) { gemOn(); }));
    child<ScrollView>("gemlist").onBounceBottom([this] { getMoreGems(); });
}

bool equipgemLayer::onBefore() {
    whileOpen(qz.net->registerEvent(Qmv_equip_set_gem, [this](const SetGemResult& r) { onSetGems(r); }));
    return true;
}

void equipgemLayer::onStart() {
    onGetGemsInfo();
}

void equipgemLayer::onEnd() {
    _index = 0;
    // InitData does not touch _equipIndex when it gets row 0, so without this reset the old piece
    // would still count as chosen at the next opening.
    _equipIndex = 0;
    show("equipinfo/heromark", false);
    for (int i = 0; i < _grid->cellCount(); ++i) blankCell(_grid->cell(i));
}

void equipgemLayer::freePictures() {
    static_cast<ItemSlot&>(child<Widget>("equipinfo/ico")).setItem(kNoPicture, 0);
    for (int hole = 1; hole <= kShownHoles; ++hole) {
        child<Widget>(fmt::format("equipinfo/block{}", hole)).setPicture("slot/icon", kNoPicture);
    }
}

// Every hole looks locked until a piece is drawn.
void equipgemLayer::InitData(int row) {
    auto& icon = static_cast<ItemSlot&>(child<Widget>("equipinfo/ico"));
    icon.setItem(kNoPicture, 0);
    icon.setSkin("well");
    for (int hole = 1; hole <= kShownHoles; ++hole) {
        Widget& cell = child<Widget>(fmt::format("equipinfo/block{}", hole));
        cell.show("have");
        cell.setPicture("slot/icon", kNoPicture);
        cell.show("check", false);
        // A zero makes a tap on the hole just close the tip.
        _holeGems[std::size_t(hole - 1)] = 0;
    }
    _gems.clear();
    // Row 0 opens the screen without a piece. Otherwise onEquipChoice goes first, because it sets
    // a row outside the table back to 0, and the list of alloys depends on that.
    if (row != 0) {
        _equipIndex = row;
        onEquipChoice();
        onGetGemsInfo();
    }
}

void equipgemLayer::openPop() {
    ArmChoice choice;
    for (const auto arm : dd.myArms) {
        const ArmRow* kind = dd.cfgArms.find(arm["aid"]);
        // Only pieces with at least one hole are offered, each by its tid.
        if (kind && kind->hole > 0) choice.tids.push_back(arm["tid"]);
    }
    choice.onChosen = keptBy(*this, [this](std::int64_t tid) {
        // The row is looked up when the answer comes, since rows may have moved while the dialog
        // was open. If the piece is gone, the earlier choice stays.
        const auto arm = dd.myArms.findRow("tid", tid);
        if (!arm) return;
        _equipIndex = arm.number();
        onEquipChoice();
        onGetGemsInfo();
    });
    pop.onShowPopDialog(screen::arms, choice);
}

// Draws the chosen piece anew: picture, name, bonuses and holes. It runs after a choice and after
// each accepted change, so it has to replace everything that the last call drew.
void equipgemLayer::onEquipChoice() {
    if (!hasPiece()) {
        _equipIndex = 0;
        return;
    }
    const ConstTableRow arm = dd.myArms.row(_equipIndex);
    const ArmRow* kind = dd.cfgArms.find(arm["aid"]);
    Widget& info = child<Widget>("equipinfo");
    auto& icon = static_cast<ItemSlot&>(info.child<Widget>("ico"));
    // A piece without a config row gets the lowest frame, an empty name and no bonus lines.
    icon.setItem(getArmIcon(arm.as<int>("aid")), kind ? std::clamp(kind->color, 1, 5) - 1 : 0);
    closeHoleTip();
    info.show("unselect/details");
    info.show("unselect/hint", false);

    std::string name = kind ? langString(kind->name) : "";
    const bool worn = arm["heroid"] > 0;
    info.show("heromark", worn);
    // The wearer's name is added only if the piece is worn and that hero is found; otherwise the
    // piece's name stands alone.
    if (const auto hero = dd.heros.findRow("hid", arm["heroid"]); worn && hero) {
        name = langString("{0}（{1}）", {playerText(name), langString(dd.cfgHero[hero["id"]].name)});
    }
    info.setText("unselect/details/name", name);

    Widget& attrs = info.child<Widget>("unselect/details/attrs");
    // The lines below are added and not overwritten, so without this each redraw would pile them
    // up again.
    attrs.removeAllChildren();
    if (kind) {
        const std::pair<int, Long> bonuses[]{
            {kind->param1, kind->value1}, {kind->param2, kind->value2}, {kind->param3, kind->value3}};
        for (const auto& [effect, value] : bonuses) {
            // Effect 0 marks an unused bonus, which gets no line.
            if (effect > 0) addEffectLine(attrs, effect, value);
        }
    }
    const auto gems = gemsOf(arm);
    for (int hole = 1; hole <= kShownHoles; ++hole) {
        const GemRow* gem = dd.cfgGems.find(gems[std::size_t(hole - 1)]);
        if (!gem) continue;
        // Each alloy in a hole gives its name in brackets, with no value, then one line of effect,
        // or two when param2 is set. A hole whose id has no gem row adds nothing.
        addLine(attrs, "[" + itemName(gem->id) + "]");
        addEffectLine(attrs, gem->param1, gem->value1);
        if (gem->param2 > 0) addEffectLine(attrs, gem->param2, gem->value2);
    }

    const int holes = kind ? kind->hole : 0;
    for (int hole = 1; hole <= kShownHoles; ++hole) {
        Widget& cell = info.child<Widget>(fmt::format("block{}", hole));
        const HoleState state = holeState(gems, holes, hole);
        // Only a filled hole keeps its alloy's id; locked and empty ones both become 0, so they
        // show no picture.
        const Id gem = state == HoleState::Filled ? gems[std::size_t(hole - 1)] : 0;
        cell.setPicture("slot/icon", gem ? getToolsIcon(gem) : kNoPicture);
        cell.show("have", state == HoleState::Locked);
        cell.show("check", state == HoleState::Filled);
        // Kept for onHoleTap, so a tap acts on the alloy that the player sees in the hole.
        _holeGems[std::size_t(hole - 1)] = gem;
    }
}

void equipgemLayer::onGetGemsInfo() {
    _gems.clear();
    const ArmRow* piece = hasPiece() ? dd.cfgArms.find(dd.myArms.row(_equipIndex)["aid"]) : nullptr;
    for (const auto held : dd.mytools) {
        const PropRow* prop = dd.cfgProp.find(held["tid"]);
        const GemRow* gem = dd.cfgGems.find(held["tid"]);
        if (!prop || !gem || prop->type != kGemItemType) continue;
        // With no piece chosen every alloy held is listed. With one, only those that gemFits
        // accepts are, and a piece without a config row accepts none.
        if (hasPiece() && (!piece || !gemFits(*piece, *gem))) continue;
        _gems.push_back({gem->id, held["count"], gem->level});
    }
    showGems(0);
    closeGemTip();
    // showGems has drawn with the old _index, so the cells are painted once more after it is
    // cleared, to take the mark off.
    _index = 0;
    updateView();
}

void equipgemLayer::showGems(int more) {
    _grid->ensureRows(kLeastRows);
    _grid->addRows(more);
    updateView();
}

void equipgemLayer::updateView() {
    for (int i = 0; i < _grid->cellCount(); ++i) {
        Widget& cell = _grid->cell(i);
        if (i >= int(_gems.size())) {
            blankCell(cell);
            continue;
        }
        const Gem& gem = _gems[std::size_t(i)];
        // Each alloy gets the frame of colour 1, whatever its level; the line below tells the
        // level and the count.
        showCell(cell, getToolsIcon(gem.id), 1, langString("LV.{0} ×{1}", gem.level, getFormatMoney(gem.count)));
        chooseCell(cell, i + 1 == _index);
    }
}

// A bounce at the bottom makes a row, or two, for the alloys that have no cell yet.
void equipgemLayer::getMoreGems() {
    if (!isOpen() || !isVisible()) return;
    const int count = int(_gems.size());
    if (count <= _grid->cellCount()) return;
    platform_showWaiting(true, false);
    // With 16 cells, 19 alloys need one row, as 19 is within 20; 21 alloys get two rows.
    showGems(count <= _grid->cellCount() + kColumns ? 1 : 2);
    child<ScrollView>("gemlist").scrollBy({0, kNudge}, kNudgeSeconds);
    platform_showWaiting(false);
}

void equipgemLayer::selectGem(Widget& cell) {
    const std::optional<int> place = _grid->indexOf(cell);
    if (!place || *place >= int(_gems.size())) return;
    // The same cell tapped twice goes back to 0, which closes the pane below.
    _index = _index == *place + 1 ? 0 : *place + 1;
    updateView();
    if (_index == 0) return closeGemTip();
    showGemsInfo();
}

void equipgemLayer::closeGemTip() {
    // onShowEquipGem comes here too, and the grid exists only once onCreate has made it.
    if (_grid) _grid->hidePane();
}

void equipgemLayer::showGemsInfo() {
    // _index must be from 1 to the number of alloys. It is not checked here; selectGem makes sure
    // of it before calling.
    const Gem& chosen = _gems[std::size_t(_index - 1)];
    Widget& pane = _grid->pane();
    pane.setText("name", itemName(chosen.id));
    showGemEffects(pane, dd.cfgGems.find(chosen.id));
    // gemOn reads the id back from this tag, so the pane must be filled before its button can act.
    pane.child<Widget>("xiangqian").setTag(chosen.id);
    _grid->showPane(_index - 1);
}

void equipgemLayer::gemOn() {
    onGemOn(_grid->pane().child<Widget>("xiangqian").tag());
}

// The server checks the silver and the count.
void equipgemLayer::onGemOn(Id gem) {
    if (!hasPiece()) return tip("请先选择需要镶嵌的装备");
    const ConstTableRow arm = dd.myArms.row(_equipIndex);
    const ArmRow* kind = dd.cfgArms.find(arm["aid"]);
    const GemRow* row = dd.cfgGems.find(gem);
    if (!kind || !row) return;
    // checkInlay gives either the hole to use or the reason for refusing. Both reasons are told to
    // the player here, before a request is sent.
    const Inlay inlay = checkInlay(dd, gemsOf(arm), kind->hole, *row);
    if (inlay.refusal == InlayRefusal::SameKind) return tip("已镶嵌同属性合金");
    if (inlay.refusal == InlayRefusal::NoHole) return tip("没有多余的镶嵌孔");
    qz.net->rpc(setGemRequest(GemAction::Inlay, arm["tid"], inlay.hole, gem), Mask::Clear);
}

void equipgemLayer::onHoleTap(int hole) {
    const Id gem = _holeGems[std::size_t(hole - 1)];
    if (gem == 0) return closeHoleTip();
    Widget& holeTip = child<Widget>("equipinfo/holetip");
    holeTip.setText("name", itemName(gem));
    const GemRow* row = dd.cfgGems.find(gem);
    showGemEffects(holeTip, row);
    // The hole to empty is worked out from the alloy and may differ from the one tapped. A 0 means
    // there is none, and gemDown then sends nothing.
    _removeHole = hasPiece() ? removalHole(gemsOf(dd.myArms.row(_equipIndex)), gem) : 0;
    for (int other = 1; other <= kShownHoles; ++other) {
        // Only one arrow shows, at the hole that would be emptied. If hole 3 is tapped and
        // removalHole gives 1, it stands at p1; if it gives 0, it stays at p3.
        holeTip.setText(fmt::format("arrow/p{}", other), other == (_removeHole ? _removeHole : hole) ? "▲" : "");
    }
    const Count money = row ? row->money : 0;
    holeTip.setText("price", showKM(money));
    holeTip.child("price").setColor(money > dd.silver() ? kTooDear : Color{255, 255, 255});
    holeTip.setVisible(true);
}

void equipgemLayer::closeHoleTip() {
    show("equipinfo/holetip", false);
}

// A red price still asks: the server says no.
void equipgemLayer::gemDown() {
    if (!hasPiece() || _removeHole < 1 || _removeHole > kShownHoles) return;
    // The hole alone says what comes out, so the alloy's id is sent as 0.
    qz.net->rpc(setGemRequest(GemAction::Remove, dd.myArms.row(_equipIndex)["tid"], _removeHole, 0), Mask::Clear);
}

void equipgemLayer::onSetGems(const SetGemResult& result) {
    if (refuse(result.code)) return;
    // First the piece, then the list: onEquipChoice drops a row that no longer exists, and
    // onGetGemsInfo relies on the result. It also closes the hole tip, whose alloy may be gone.
    onEquipChoice();
    onGetGemsInfo();
    // Taking an alloy out ends here, with both halves redrawn; the animation and the sound belong
    // to setting one in.
    if (result.action != GemAction::Inlay) return;
    playInlay();
    playSound(sound::Inlay);
    _index = 0;
    closeGemTip();
}

// One animation, made at the first inlay and played again at the later ones.
void equipgemLayer::playInlay() {
    Widget& holder = child<Widget>("equipinfo/sp");
    auto* inlay = holder.findChild<Skeleton>(kInlayTag);
    if (!inlay) {
        inlay = &holder.add<Skeleton>("images/equipsp/xiangqian1");
        inlay->setTag(kInlayTag);
    }
    inlay->play("XX_animation");
}

}  // namespace qelt
