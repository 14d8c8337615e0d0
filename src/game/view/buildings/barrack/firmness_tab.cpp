// The wall's second tab: the city firmness, its countdown and its repair.
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/upward/hud.h"
#include "game/kit/countdown.h"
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

constexpr Tag kFirmnessRow = 1;
constexpr Tag kExplanationRow = 2;

}  // namespace

void barrackLayer::onCityFirmnessAction(Code code) {
    code.ok() ? showList() : hud().onShowCodeTips(code);
}

void barrackLayer::showFirmnessRows() {
    auto& time = listRow(kFirmnessRow, "firmness").child<Countdown>("time");
    time.setFormat(captionedTime("修复倒计时"));
    time.countWhileOpen(*this, [] { return Firmness::of(dd.myinfo).fullAt(); });
    listRow(kExplanationRow, "aboutFirmness");
    updateCityFirmnessAction();
}

void barrackLayer::updateCityFirmnessAction() {
    showFirmnessPoints();
    if (auto* row = child("list").findChild<Widget>(kFirmnessRow)) row->child<Countdown>("time").refresh();
}

// The points come back one a minute; the time until they are full counts on its own.
void barrackLayer::showFirmnessPoints() {
    const Firmness firmness = Firmness::of(dd.myinfo);
    const Seconds now = getServerTime();
    const std::string points = getFormatMoney(firmness.points(now)) + "/" + getFormatMoney(firmness.most);
    setText("tabs/type2/points", "(" + points + ")");
    setText("repair/fix/count", std::to_string(firmness.repairPrice(now)));

    auto* row = child("list").findChild<Widget>(kFirmnessRow);
    if (!row) return;
    row->setText("bar", labelValue(langString("城防值"), points, Colon::Narrow));
    row->child<ProgressBar>("bar").setPercent(double(firmness.percent(now)));
}

void barrackLayer::onFix() {
    if (Firmness::of(dd.myinfo).repairPrice(getServerTime()) <= 0) return;
    qz.net->rpc(cityFirmnessRequest(FirmnessAction::Repair), Mask::Clear);
}

}  // namespace qelt
