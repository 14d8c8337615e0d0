/*
 * Shows one recipe and sends the request to make its item. showHeChengView keeps the recipe's
 * number, and onHeChengPopSure looks the row up again and checks the holdings as they are at the
 * tap, since they may have changed while the sheet was open.
 */
#include "game/hud/dialogs/synthesis_dialog.h"

#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/gifts.h"
#include "message/events/rewards.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/gift_display.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kRangerPortrait = 1101;
constexpr int kCountPortrait = 1102;

struct Material {
    int item;
    Count need;

    // A place without an item or an amount is unused, and so it can never be short.
    bool isUsed() const { return item > 0 && need > 0; }
    bool isShort() const { return isUsed() && getToolsCount(item) < need; }
};

// A fourth one is left to the server.
std::array<Material, 3> materialsOf(const SynthesisRow& recipe) {
    return {{{recipe.Material1, recipe.Material1_num},
             {recipe.Material2, recipe.Material2_num},
             {recipe.Material3, recipe.Material3_num}}};
}

void showMaterial(ItemSlot& slot, const Material& material) {
    // Set before the early return, so that an unused slot loses the grey of an earlier recipe.
    slot.setGrey(material.isShort());
    if (!material.isUsed()) return showEmpty(slot);
    // The need comes first: "5/3" means that 5 are needed and 3 are held, and the slot is grey.
    showProp(slot, material.item, fmt::format("{}/{}", material.need, getToolsCount(material.item)));
}

}  // namespace

void SynthesisDialog::onCreate() {
    SheetDialog::onCreate();
    onTap("view/sure", [this] { onHeChengPopSure(); });
    onTap("view/cacel", [this] { dismiss(); });
}

void SynthesisDialog::showHeChengView(int recipe) {
    const SynthesisRow* row = dd.cfgPropsynthersis.find(recipe);
    // An unknown recipe leaves _recipe and an open sheet as they were.
    if (!row) return tip("配方已过期");
    _recipe = recipe;

    const GiftTips texts = getGiftsTips(GiftKind::Item, row->target_id, 1);
    showProp(view().child<ItemSlot>("item1"), row->target_id, std::to_string(getToolsCount(row->target_id)));
    view().setText("name", texts.name);
    view().setText("info", texts.tip);
    int place = 0;
    for (const Material& material : materialsOf(*row)) {
        // Counts from 1, so the materials fill item_1 to item_3; "item1", without the underscore,
        // is the item to be made.
        showMaterial(view().child<ItemSlot>(fmt::format("item_{}", ++place)), material);
    }
    rise();
}

void SynthesisDialog::onHeChengPopSure() {
    const SynthesisRow* row = dd.cfgPropsynthersis.find(_recipe);
    if (!row) return;
    // One of these two portraits in the player's hands is enough to refuse another, before the
    // materials are looked at.
    const bool madeOnce = row->target_id == kRangerPortrait || row->target_id == kCountPortrait;
    if (madeOnce && getToolsCount(row->target_id) > 0) return tip("该道具只可合成一件");
    for (const Material& material : materialsOf(*row)) {
        if (material.isShort()) return tip("材料不足！");
    }
    qz.net->rpc(itemExchangeRequest(_recipe), Mask::Clear);
    dismiss();
}

}  // namespace qelt
