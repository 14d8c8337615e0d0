// The wall's second tab: the city firmness, its countdown and its repair.
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/upward/hud.h"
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
    listRow(kFirmnessRow, "firmness");
    listRow(kExplanationRow, "aboutFirmness");
    updateCityFirmnessAction();
}

void barrackLayer::updateCityFirmnessAction() {
    const Firmness firmness = Firmness::of(dd.myinfo);
    const Seconds now = getServerTime();
    const std::string points = fmt::format("{}/{}", firmness.points(now), firmness.most);
    setText("tabs/type2/points", "(" + points + ")");
    setText("repair/fix/count", std::to_string(firmness.repairPrice(now)));

    auto* row = child("list").findChild<Widget>(kFirmnessRow);
    if (!row) return;
    row->setText("time", labelValue(langString("修复倒计时"), getLeftTime(firmness.timeToFull(now)), Colon::Narrow));
    row->setText("bar", labelValue(langString("城防值"), points, Colon::Narrow));
    row->child<ProgressBar>("bar").setPercent(double(firmness.percent(now)));
}

void barrackLayer::onFix() {
    if (Firmness::of(dd.myinfo).repairPrice(getServerTime()) <= 0) return;
    qz.net->rpc(cityFirmnessRequest(FirmnessAction::Repair), Mask::Clear);
}

}  // namespace qelt
