// The war college's equipment panel: what fits one slot of the chosen hero, the card of the piece picked, and
// putting it on, swapping it in or taking it off.
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "game/view/heroes/warcollege_layer.h"
#include "message/hero_message.h"
#include "state/config/army_rows.h"
#include "state/dd.h"
#include "state/heroes.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {}  // namespace

// The tap handler receives the cell that was tapped, from which `selectArm` asks the grid for its
// piece.
void warcollegeLayer::initPop() {
    _grid.emplace(*this, child<Widget>("show/list"), "arm_boxs_");
    child<Widget>("aitem").onTap([this](Widget& cell) { selectArm(cell); });
    onTap("card/wear", [this] { wearOrTakeOff(); });
}

void warcollegeLayer::showPopByType(int slot) {
    setText("show/title", langString("装备"));
    // The two zeros mean that no piece is picked, so the panel opens without a card.
    updatePopArms(selectedHero(), slot, 0, 0);
    _arms.show();
    child<ScrollView>("show/list").scrollToTop();
}

void warcollegeLayer::closePop() {
    _arms.hide();
}

// Fills the grid for one slot: the worn piece first, then the unworn ones that fit. `armRow` is
// the picked piece's row in `dd.myArms` and `cellNumber` its place in the grid, both from 1, with
// 0 for none.
void warcollegeLayer::updatePopArms(ConstTableRow hero, int slot, int armRow, int cellNumber) {
    _armsIndex = slot;
    _oldArmRow = armRow;
    if (!hero) return;
    const Id worn = hero[fmt::format("arms{}", slot)];
    std::vector<ArmGrid::Piece> pieces;
    if (worn > 0) {
        if (const auto arm = dd.myArms.findRow("tid", worn)) pieces.push_back({arm, true, false});
    }
    for (const auto arm : dd.myArms) {
        // Skips pieces that any hero wears, so the worn one added above isn't listed twice.
        if (arm["heroid"] != 0 || placeOf(arm) != slot) continue;
        const ArmRow* kind = dd.cfgArms.find(arm.as<int>("aid"));
        // The last flag marks a piece whose level is above the hero's; a piece of unknown kind
        // isn't marked.
        pieces.push_back({arm, false, kind && kind->level > hero["level"]});
    }
    // Cell 3 becomes index 2.
    const auto chosen = armRow > 0 && cellNumber >= 1 ? std::optional(std::size_t(cellNumber - 1)) : std::nullopt;
    if (chosen) showArmTips(dd.myArms.row(armRow));
    _grid->fill(pieces, chosen);
}

void warcollegeLayer::showArmTips(ConstTableRow arm) {
    Widget& card = _grid->card();
    const auto hero = selectedHero();
    _grid->showTips(card, arm, hero ? std::optional(hero["level"]) : std::nullopt);
    card.setText("wear", langString(arm["heroid"] > 0 ? "卸下" : "装备"));
}

void warcollegeLayer::selectArm(Widget& shown) {
    const auto tid = _grid->tidOf(shown);
    const auto arm = tid ? dd.myArms.findRow("tid", *tid) : ConstTableRow();
    if (!arm) return;
    const auto place = _grid->placeOf(shown);
    // A second tap on the picked piece passes zeros, which puts its card away.
    const bool again = arm.number() == _oldArmRow;
    updatePopArms(selectedHero(), _armsIndex, again || !place ? 0 : arm.number(),
                  again || !place ? 0 : int(*place + 1));
}

void warcollegeLayer::wearOrTakeOff() {
    const auto hero = selectedHero();
    // The row number was kept from an earlier tap, so it is checked against the table as it is
    // now.
    if (!hero || _oldArmRow < 1 || _oldArmRow > dd.myArms.rowCount()) return;
    const Id tid = dd.myArms.row(_oldArmRow)["tid"];
    const bool takeOff = hero[fmt::format("arms{}", _armsIndex)] == tid;
    // A tid of 0 asks to empty the slot, and `onArmSet` reads the answer the same way.
    qz.net->rpc(setEquipRequest(hero["hid"], _armsIndex, takeOff ? 0 : tid), Mask::Clear);
}

void warcollegeLayer::onArmSet(const SetEquipResult& result) {
    if (refuse(result.code)) return;
    closePop();
    updates(_selectIndex);
    playSound(result.tid == 0 ? sound::TakeOff : sound::Wear);
    tip(result.tid == 0 ? "卸下成功" : "穿戴成功", TipStyle::Good);
}

}  // namespace qelt
