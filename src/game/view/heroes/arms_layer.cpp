/*
 * Lists the pieces of an ArmChoice, opens the card of the one tapped and hands its tid to the
 * callback. The choice must be stored before onStart, which draws from it. _oldArmRow ties the
 * steps together: it is the row in dd.myArms of the open piece, or 0, and both the next tap and
 * the confirmation read it.
 */
#include "game/view/heroes/arms_layer.h"

#include "engine/ui/scroll_view.h"
#include "state/dd.h"
#include "state/log.h"

namespace qelt {
namespace {

// The opener lists pieces by tid; one that the bag no longer has is only logged.
ConstTableRow getArmRow(std::int64_t tid) {
    const auto arm = dd.myArms.findRow("tid", tid);
    if (!arm) cclog2("数据错误 找不到该装备!! {}", tid);
    return arm;
}

constexpr float kAroundColumns = 85, kBelowRow = 20;

}  // namespace

void armsLayer::onCreate() {
    _grid.emplace(*this, child<Widget>("list"), "arms_boxs_", "arms_onboxs_");
    child<Widget>("aitem").onTap([this](Widget& cell) { onArmCheck(cell); });
    onTap("card/wear", [this] { onConfirm(); });
}

void armsLayer::onShowArmsLayer(const ArmChoice& choice) {
    _arms = choice.tids;
    _callback = choice.onChosen;
}

void armsLayer::onStart() {
    updateArms(0, 0);
    child<ScrollView>("list").scrollToTop();
}

void armsLayer::onEnd() {
    updateArms(0, 0);
}

// Both arguments count from 1, and 0 means no choice; place is the position in the grid, armRow
// the one in the bag.
void armsLayer::updateArms(int armRow, int place) {
    _oldArmRow = armRow;
    std::vector<ArmGrid::Piece> pieces;
    for (const std::int64_t tid : _arms) {
        if (const auto arm = getArmRow(tid)) pieces.push_back({arm});
    }
    const auto chosen = armRow > 0 && place >= 1 ? std::optional(std::size_t(place - 1)) : std::nullopt;
    if (chosen) {
        // Text and height come before the fill, which scrolls to the card. Columns of 120 and 90
        // give 120 + 85 + 20 = 225.
        Widget& card = _grid->card();
        _grid->showTips(card, dd.myArms.row(armRow), std::nullopt);
        // The tip is as tall as its taller column and 85, for the pointer, the title and the button, and stands 20
        // below its row.
        const float columns = std::max(card.child("own").size().height, card.child("gems").size().height);
        card.setSize({card.size().width, columns + kAroundColumns + kBelowRow});
    }
    _grid->fill(pieces, chosen);
}

void armsLayer::onArmCheck(Widget& cell) {
    const auto tid = _grid->tidOf(cell);
    const auto arm = tid ? dd.myArms.findRow("tid", *tid) : ConstTableRow();
    const auto place = _grid->placeOf(cell);
    if (!arm || !place) return;
    // A second tap on the open piece closes its card.
    if (arm.number() == _oldArmRow) return updateArms(0, 0);
    updateArms(arm.number(), int(*place + 1));
}

void armsLayer::onConfirm() {
    // The bag may have shrunk since the tap, so the row is checked again before it is read.
    if (_oldArmRow < 1 || _oldArmRow > dd.myArms.rowCount()) return;
    const std::int64_t tid = dd.myArms.row(_oldArmRow)["tid"];
    if (_callback) _callback(tid);
    close();
}

}  // namespace qelt
