/*
 * Fills a sheet for one building of the city and sends the demolition request that the player
 * picks for it. onShowRemove keeps the plot's position and nothing else of the building; send
 * finds the row again by that position, so a building that has gone in the meantime leads to no
 * request, and the id sent is the current one.
 */
#include "game/hud/dialogs/demolish_dialog.h"

#include "framework/net_layer.h"
#include "game/hud/city_ui_layer.h"
#include "game/kit/gifts.h"
#include "message/build_message.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/construction.h"

namespace qelt {

void DemolishDialog::onCreate() {
    SheetDialog::onCreate();
    const auto onRemoveByTools = [this] { send(BuildingActionCode::DemolishNow); };
    const auto onRemoveByTime = [this] { send(BuildingActionCode::Demolish); };
    // Both buttons of the dynamite box send the same request, which carries no sign of whether the
    // item was held or had to be bought.
    onTap("view/tools/sure", onRemoveByTools);
    onTap("view/tools/buy", onRemoveByTools);
    onTap("view/normal/sure", onRemoveByTime);
}

void DemolishDialog::onShowRemove(int pos) {
    const auto building = dd.mybuilds.findRow("pos", pos);
    if (!building) return;
    // Set after the row is found, so a call for an empty plot leaves the position of an open sheet
    // alone.
    _pos = pos;
    cityUI().dismissDialogs(CloseOrder::SameWarning);
    cityUI().dismissDialogs(CloseOrder::AddSpeed);

    const Id bid = building["bid"];
    const Long level = building["level"];
    const std::string title = langString("拆除建筑{0}", langString(dd.cfgBuilding[bid].name));
    view().setText("title", nameLevel(title, level));
    view().setText("normal/time", getLeftTime(demolitionTime(dd.cfgBuildingUp[bid][level], dd.myplus)));
    showDynamite();
    rise();
}

// Shows one of two buttons in the same box: "sure" when at least one dynamite is held, "buy" with
// the price of one when none is.
void DemolishDialog::showDynamite() {
    auto& tools = view().child<Widget>("tools");
    const auto held = dd.mytools.findRow("tid", kDemolitionItem);
    showProp(tools.child<ItemSlot>("slot"), kDemolitionItem, countText(held ? Count(held["count"]) : 0));
    tools.setText("info", getGiftsTips(GiftKind::Item, kDemolitionItem, 1).tip);
    tools.show("sure", held["count"] > 0);
    tools.show("buy", held["count"] <= 0);
    tools.setText("buy/count", getFormatMoney(dd.cfgProp[kDemolitionItem].value));
}

void DemolishDialog::send(BuildingActionCode action) {
    const auto building = dd.mybuilds.findRow("pos", _pos);
    if (!building) return;
    dismiss();
    qz.net->rpc(buildingActionRequest(action, _pos, building["bid"]), Mask::Clear);
}

}  // namespace qelt
