/*
 * Sends a purchase down one of two roads and tells the caller which one was taken, not whether it
 * succeeded. The test road needs only the charge, while the store road needs a product. The reward
 * popup is kept single by a record in dd that every caller shares.
 */
#include "game/view/charge/purchase.h"

#include "engine/base/preferences.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "framework/hif.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/screens/hud.h"
#include "message/global_message.h"
#include "message/personal/offers.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr float kStoreDelay = 0.1F;

}  // namespace

std::optional<StoreProduct> storeProductOf(Id charge) {
    const ChargeRow* row = dd.cfgCharge.find(charge);
    if (!row) return std::nullopt;
    return StoreProduct{row->product, row->gold};
}

bool onTestEntry() {
    const auto& entries = hif().entries();
    const Long row = preferences().getInteger("httpif");
    // The preference counts entries from 1, so with three entries only 1 to 3 reach the lookup;
    // the range test must stay ahead of the index.
    return row >= 1 && row <= std::ssize(entries) && entries[std::size_t(row - 1)].type == EntryType::InternalTest;
}

PurchaseRoad startPurchase(Id charge, const std::optional<StoreProduct>& product, PurchaseWay way) {
    if (onTestEntry()) {
        if (charge == 0) return PurchaseRoad::Nothing;
        way.waits ? qz.net->rpc(testChargeRequest(charge), Mask::Clear)
                  : qz.net->postMessage(testChargeRequest(charge));
        return PurchaseRoad::TestCharge;
    }
    if (!product) return PurchaseRoad::Nothing;
    // Copies the product, since the delayed action runs after the caller's argument may be gone.
    const auto pay = [product = *product] { platform_pay(product.product, product.cents); };
    if (way.delayedOn) {
        way.delayedOn->run(act::sequence(act::delay(kStoreDelay), act::call(pay)));
    } else {
        pay();
    }
    return PurchaseRoad::Store;
}

void showTopupReward(const Topup& topup) {
    if (topup.gifts.empty()) return;
    const DataTable::TopupShown now{director().frame(), topup.charge};
    // Same charge in the same frame counts as one push; the same charge in a later frame pops up
    // again.
    if (dd.topupShown.frame == now.frame && dd.topupShown.charge == now.charge) return;
    dd.topupShown = now;
    pop.onShowPopDialog(screen::reward, {.gifts = topup.gifts, .title = langString("充值成功")});
}

}  // namespace qelt
