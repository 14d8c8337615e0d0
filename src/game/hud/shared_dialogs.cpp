// The calls that the HUD passes on to the dialogs that all screens share.
#include "framework/not_yet_available.h"
#include "game/hud/city_ui_layer.h"
#include "game/hud/green_card_offer.h"

namespace qelt {

void CityUILayer::showGiftNotice(const Gift&, Vec2, GiftSign) {
    notYetAvailable("giftnotice");
}

void CityUILayer::onShowSureEx(CandyOutcome, std::int64_t) {
    notYetAvailable("besureEx");
}

void CityUILayer::onShowBuyRes(QueueType, int, std::int64_t, std::function<void()>) {
    notYetAvailable("addspeed");
}

void CityUILayer::onShowMulTools(ItemPick) {
    notYetAvailable("multools");
}

void CityUILayer::closeMulTools() {}

bool CityUILayer::isMulToolsShowing() {
    return false;
}

void CityUILayer::onShowSureUseTools(const std::string&, int, int, std::function<void()>) {
    notYetAvailable("usetools");
}

void CityUILayer::onShowTools() {
    hudPart<GreenCardOffer>().onShowTools();
}

void CityUILayer::onShowRemove(int) {
    notYetAvailable("remove");
}

void CityUILayer::showHeChengView(int) {
    notYetAvailable("hecheng");
}

void CityUILayer::showPeek(const PeekCard&, std::function<void()>) {
    notYetAvailable("peek");
}

void CityUILayer::showSearch() {
    notYetAvailable("search");
}

void CityUILayer::showShare(const SharedCell&) {
    notYetAvailable("share");
}

void CityUILayer::showShare(const FightReport&) {
    notYetAvailable("share");
}

void CityUILayer::showDangrous(Alarm) {
    notYetAvailable("alarm");
}

void CityUILayer::clearDangrous() {}

}  // namespace qelt
