// The wall's second tab: the city firmness, its countdown and its repair.
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "game/kit/row_table.h"
#include "game/view/buildings/barrack/barrack_layer.h"
#include "message/build/troops.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/firmness.h"

namespace qelt {
namespace {

std::string pointsOf(const Firmness& firmness, Seconds now) {
    return partOf(firmness.points(now), firmness.most);
}

// Computes the firmness afresh from `dd.myinfo` on each call, so the bar follows both the passing
// time and new data.
void showFirmnessBar(Widget& row) {
    const Firmness firmness = Firmness::of(dd.myinfo);
    const Seconds now = getServerTime();
    row.setText("bar", labelValue(langString("城防值"), pointsOf(firmness, now), Colon::Narrow));
    row.child<ProgressBar>("bar").setPercent(double(firmness.percent(now)));
}

}  // namespace

void barrackLayer::onCityFirmnessAction(Code code) {
    // Answers to the query and to the repair both arrive here. A failure is handled by refuse and
    // leaves the list as it was; a success shows or refreshes it.
    if (!refuse(code)) showList();
}

// The first row of the list.
Widget* barrackLayer::firmnessRow() const {
    // Elsewhere row 0 is a different model without these widgets. The result may be null, so
    // callers test it.
    return _bid == building::Wall ? child<RowTable>("list").findRow(0) : nullptr;
}

void barrackLayer::fillFirmnessRow(Widget& row) {
    auto& time = row.child<Countdown>("time");
    time.setFormat(captionedTime("修复倒计时"));
    // The end is read from the player's data each time, so a repair changes it without setting the
    // countdown up again.
    time.countWhileOpen(
        *this, [] { return Firmness::of(dd.myinfo).fullAt(); }, true);
    showFirmnessBar(row);
}

void barrackLayer::updateCityFirmnessAction() {
    // Used when the data may have changed: besides the figures it refreshes the countdown at once.
    // The beat set in onStart calls showFirmnessPoints alone.
    showFirmnessPoints();
    if (auto* row = firmnessRow()) row->child<Countdown>("time").refresh();
}

// The points come back one a minute; the time until they are full counts on its own.
void barrackLayer::showFirmnessPoints() {
    const Firmness firmness = Firmness::of(dd.myinfo);
    // One reading of the time serves both the points and the price, so the two match.
    const Seconds now = getServerTime();
    setText("tabs/type2/points", langString("({0})", pointsOf(firmness, now)));
    setText("repair/fix/count", std::to_string(firmness.repairPrice(now)));
    // The tab's points and the price are shown even while the list has no rows; the bar waits for
    // its row.
    if (auto* row = firmnessRow()) showFirmnessBar(*row);
}

void barrackLayer::onFix() {
    // The price is worked out again at the tap, since points return with time. At 0 there is
    // nothing to repair and no request is sent.
    if (Firmness::of(dd.myinfo).repairPrice(getServerTime()) <= 0) return;
    qz.net->rpc(cityFirmnessRequest(FirmnessAction::Repair), Mask::Clear);
}

}  // namespace qelt
