// The calls that the HUD passes on to the dialogs that all screens share.
#include "game/hud/city_ui_layer.h"
#include "game/hud/dialogs/alarm_overlay.h"
#include "game/hud/dialogs/buy_resources.h"
#include "game/hud/dialogs/candy_box.h"
#include "game/hud/dialogs/cell_search.h"
#include "game/hud/dialogs/demolish_dialog.h"
#include "game/hud/dialogs/gift_notice.h"
#include "game/hud/dialogs/item_picker.h"
#include "game/hud/dialogs/player_card.h"
#include "game/hud/dialogs/share_dialog.h"
#include "game/hud/dialogs/synthesis_dialog.h"
#include "game/hud/green_card_offer.h"

namespace qelt {

// This one goes to a free function; no dialog is looked up.
void CityUILayer::showGiftNotice(const Gift& gift, Vec2 at, GiftSign sign) {
    floatGiftNotice(gift, at, sign);
}

// Despite the general name, this reaches the candy box alone.
void CityUILayer::onShowSureEx(CandyOutcome outcome, std::int64_t gold) {
    hudElement<CandyBox>().onShowSureEx(outcome, gold);
}

// `onPaid` is moved along, so the dialog receives the callback and nothing of it is kept here.
void CityUILayer::showBuyRes(QueueType job, int id, std::int64_t amount, std::function<void()> onPaid) {
    hudElement<BuyResources>().onShowBuyRes(job, id, amount, std::move(onPaid));
}

void CityUILayer::showMulTools(ItemPick pick) {
    hudElement<ItemPicker>().onShowMulTools(std::move(pick));
}

// Uses the lookup that may give null, so closing a picker that isn't there does nothing.
void CityUILayer::closeMulTools() {
    if (auto* picker = findHudElement<ItemPicker>()) picker->dismiss();
}

// Both tests are needed: the picker may be absent, or present but hidden.
bool CityUILayer::isMulToolsShowing() {
    const auto* picker = findHudElement<ItemPicker>();
    return picker && picker->isVisible();
}

void CityUILayer::showSureUseTools(const std::string& title, int item, int count, std::function<void()> onConfirm) {
    hudElement<ItemConfirm>().onShowSureUseTools(title, item, count, std::move(onConfirm));
}

// Opens the green card offer, not the item picker, which `showMulTools` opens.
void CityUILayer::onShowTools() {
    hudElement<GreenCardOffer>().onShowTools();
}

// `pos` is passed on as it is, without checking that a building stands there.
void CityUILayer::onShowRemove(int pos) {
    hudElement<DemolishDialog>().onShowRemove(pos);
}

void CityUILayer::showHeChengView(int recipe) {
    hudElement<SynthesisDialog>().showHeChengView(recipe);
}

void CityUILayer::showPeekCard(const PeekCard& card, std::function<void()> onScout) {
    hudElement<PlayerCard>().showPeek(card, std::move(onScout));
}

void CityUILayer::showSearch() {
    hudElement<CellSearch>().showSearch();
}

// Both overloads end in the same dialog; the argument's type selects what is shared, a cell here
// and a fight report below.
void CityUILayer::showShare(const SharedCell& cell) {
    hudElement<ShareDialog>().showShare(cell);
}

void CityUILayer::showShare(const FightReport& report) {
    hudElement<ShareDialog>().showShare(report);
}

// The alarm is attached to "mapArea", and `clearDangrous` has to name the same child to take it
// away.
void CityUILayer::showDangrous(Alarm alarm) {
    showAlarm(child("mapArea"), alarm);
}

void CityUILayer::clearDangrous() {
    clearAlarm(child("mapArea"));
}

}  // namespace qelt
