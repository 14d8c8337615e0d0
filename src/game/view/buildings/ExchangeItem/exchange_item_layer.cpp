/*
 * Shows a list of offers from the server's last answer and sends requests to query, redraw or buy.
 * The answer handler is registered before the first query goes out; each accepted answer replaces
 * _info whole and redraws the list, so purchases and redraws change the screen only once the
 * server has replied. Until the first answer the list is empty and the taps that need an offer
 * return early.
 */
#include "game/view/buildings/ExchangeItem/exchange_item_layer.h"

#include <fmt/format.h>

#include "engine/scene/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/economy.h"
#include "framework/screens/hud.h"
#include "framework/screens/store.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/row_table.h"
#include "message/global_message.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

// Only the total in the "left/total" text; whether the button works depends on the count left in
// the server's answer.
constexpr int kRefreshesADay = 10;
constexpr float kTipSeconds = 1.5F;
constexpr Tag kTipTimer{7001};

void send(const Message& message) {
    qz.net->rpc(message, Mask::Clear);
}

// Up to 14 significant digits without trailing zeros: 87.5 stays "87.5" and 80.0 becomes "80".
std::string number(double value) {
    return fmt::format("{:.14g}", value);
}

}  // namespace

void ExchangeItemLayer::onCreate() {
    setPanelName("ExchangeItem");
    child<Button>("oper/join").setText(langString("刷新"));
    onTap("oper/join", [this] { onJoin(); });
    child<RowTable>("list").setRows({.count = [this] { return _info ? int(_info->offers.size()) : 0; },
                                     .fill = [this](Widget& row, int index) { fillOffer(row, std::size_t(index)); }});
}

void ExchangeItemLayer::onShowExchangeItem() {}

bool ExchangeItemLayer::onBefore() {
    whileOpen(qz.net->registerEvent(Qmb_ExchangeItemAction,
                                    [this](const ExchangeResult& result) { ExchangeItemAction(result); }));
    whileOpen(qz.net->registerEvent(Qmb_notify_SNSoldierTrap, [this] { SNSoldierTrap(); }));
    return true;
}

void ExchangeItemLayer::onStart() {
    getList();
}

void ExchangeItemLayer::onEnd() {
    child<RowTable>("list").dropRows();
    show("tips", false);
}

void ExchangeItemLayer::getList() {
    send(exchangeRequest(ExchangeAction::Query));
}

void ExchangeItemLayer::onJoin() {
    if (!isOpen() || !_info) return;
    // Too little gold leads to the top-up offer, and no request is sent.
    if (_info->needGold > getResource(Resource::Gold)) {
        offerTopUp();
        return;
    }
    send(exchangeRequest(ExchangeAction::Refresh));
    auto& join = child<Widget>("oper/join");
    join.setTouchable(false);
    // Half a second without touch keeps a double tap from asking for two redraws. The callback
    // holds a handle, not the reference, and checks it because the button may be gone by then.
    performWithDelay(
        join,
        [handle = Handle<Widget>(join)] {
            if (handle) handle->setTouchable(true);
        },
        0.5F);
}

void ExchangeItemLayer::onBtn(Widget& button) {
    if (!isOpen() || !_info) return;
    // The tag is the offer's slot, set in fillOffer, not its index in the list.
    send(exchangeRequest(ExchangeAction::Buy, button.tag()));
}

void ExchangeItemLayer::onShowTips(Widget& frame, std::size_t index) {
    // The index was bound when the row was filled, and a later answer may hold fewer offers.
    if (!_info || index >= _info->offers.size()) return;
    const ExchangeOffer& goods = _info->offers[index];
    const GiftTips tips = getGiftsTips(GiftKind(goods.buytype), int(goods.buyId), goods.buycount);
    // 30 over the frame's middle, the point that the frame is placed by.
    const Vec2 at = toLocal(frame.toScreen(frame.size().centre())) + Vec2{0, 30};
    auto& bubble = child<Widget>("tips");
    // A timer left from an earlier tip would hide this one before its time.
    bubble.stopActionByTag(kTipTimer);
    bubble.setText("name", tips.name);
    bubble.child<RichText>("text").setRuns({{tips.tip}});
    // The bubble leans away from the screen's sides, and its flag moves by the same fraction so
    // that it still points at the frame. At x = 200 the anchor is 0.2 and the flag stands at a
    // fifth of the bubble's width.
    const float fraction = at.x < 300 ? 0.2F : at.x > 550 ? 0.8F : 0.5F;
    bubble.setAnchor({fraction, 0});
    bubble.setPosition(at);
    bubble.child("flag").setPosition({fraction * bubble.size().width, 0});
    bubble.setVisible(true);
    bubble.run(act::sequence(act::delay(kTipSeconds), act::hide()), kTipTimer);
}

void ExchangeItemLayer::ExchangeItemAction(const ExchangeResult& result) {
    if (refuse(result.code)) return;
    // Stored before showList, which reads _info without checking it.
    _info = result;
    showList();
    if (result.type == ExchangeAction::Buy) {
        pop.onShowPopDialog(screen::reward, {.gifts = {{GiftKind(result.ttype), result.tid, result.getcount}},
                                             .title = langString("购买成功")});
    } else if (result.type == ExchangeAction::Refresh) {
        tip("刷新成功！", TipStyle::Good);
    }
}

void ExchangeItemLayer::SNSoldierTrap() {
    if (dd.cityLayer) dd.cityLayer->updateCityArmys();
}

void ExchangeItemLayer::showList() {
    child<RowTable>("list").refresh();
    setText("oper/join/count", getFormatMoney(_info->needGold));
    setText("oper/time",
            labelValue(langString("今日剩余次数"), fmt::format("{}/{}", _info->left, kRefreshesADay), Colon::Narrow));
    auto& join = child<Widget>("oper/join");
    join.setGrey(_info->left < 1);
    join.setTouchable(_info->left >= 1);
}

void ExchangeItemLayer::fillOffer(Widget& row, std::size_t index) {
    const ExchangeOffer& offer = _info->offers[index];
    const auto kind = GiftKind(offer.buytype);
    auto& buy = row.child<Widget>("buy");
    buy.setTag(Tag(offer.slot));
    // Handlers are set on each fill, as a refreshed row may now stand for another offer.
    buy.onTap([this](Widget& button) { onBtn(button); });
    row.child<Widget>("ico").onTap([this, index](Widget& frame) { onShowTips(frame, index); });
    const bool sold = offer.state == 1;
    row.setGrey(sold);
    buy.setTouchable(!sold);
    const PropRow* item = dd.cfgProp.find(offer.buyId);
    // Colours outside 1 to 5 are clamped, so 7 takes the skin "quality5"; an id with no item row
    // falls back to "quality1".
    row.child<Widget>("ico").setSkin(themeSkin(fmt::format("quality{}", item ? std::clamp(item->color, 1, 5) : 1)));
    row.setText("name", getGiftsTips(kind, int(offer.buyId), offer.buycount).name);
    row.setText("count", countText(offer.buycount));
    row.setPicture("ico/ico", getGiftsIcon(kind, int(offer.buyId)));
    // The sale field counts tenths of a percent still to pay: 850 gives 100 - 85, shown as "15%".
    row.setText("sale/value", number(100 - double(offer.sale) / 10) + "%");
    buy.setText("now", getFormatMoney(offer.nowprace));
    buy.setText("was/yuan", getFormatMoney(offer.needcount));
}

}  // namespace qelt
