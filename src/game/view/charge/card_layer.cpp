/*
 * Sells the two prepaid cards and hands out their daily gold. Each card's panel is in one of three
 * states, to buy, to claim or already claimed, which `updateOperate` derives from `dd.myCard`.
 * Opening the screen fills in prices and states; after that, claim answers, server pushes and a
 * check each second lead back to `updateOperate`. A purchase is only started here, and its success
 * arrives later as a top-up push.
 */
#include "game/view/charge/card_layer.h"

#include "engine/scene/actions.h"
#include "engine/ui/label.h"
#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "game/view/charge/purchase.h"
#include "message/global_message.h"
#include "message/personal/offers.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/purchases.h"

namespace qelt {
namespace {

constexpr int kMonth = 30;
constexpr Tag kLightTurn = 13;

// A card's place in `kCards` is also the number that `takePrepaidCard` sends to the server, so the
// order of the entries matters.
struct Card {
    Id charge;
    Count daily;
    const char* panel;
    const char* suffix;  // of its columns in `myCard`
};
constexpr Card kCards[] = {{401, 600, "card401", ""}, {402, 300, "card402", "1"}};

std::string column(const Card& card, std::string_view name) {
    // For the name "time" this gives "time" for card 401 and "time1" for card 402.
    return fmt::format("{}{}", name, card.suffix);
}

}  // namespace

void cardLayer::onCreate() {
    child<Label>("theme/chu_tip").setOutline(3, Color::hex(0x000000));
    // Counts by index because the handlers pass on the card's number; each keeps its own copy of
    // it.
    for (int number = 0; number < 2; ++number) {
        Widget& panel = child<Widget>(kCards[number].panel);
        panel.onTap("buy/buybtn", [this, number] { buy(number, Operate::Buy); });
        panel.onTap("get/getbtn", [this, number] { takePrepaidCard(number); });
        panel.onTap("get/renew", [this, number] { buy(number, Operate::Renew); });
        panel.onTap("haveget/renew", [this, number] { buy(number, Operate::Renew); });
        for (const char* bold : {"info/info1/worth", "info/info1/price", "info/info1/sale"}) {
            panel.child<Label>(bold).setBold(true);
        }
    }
}

// At every opening, so that the city's local prices, which come later than the first one, are shown.
void cardLayer::initCardInfo() {
    for (const Card& card : kCards) {
        Widget& info = child<Widget>(fmt::format("{}/info", card.panel));
        const ChargeRow* row = dd.cfgCharge.find(card.charge);
        // A charge without a row in the table is shown with the default values.
        const ChargeRow shown = row ? *row : ChargeRow{};
        info.setText("get_value", getFormatMoney(shown.getgold));
        info.setText("day_value", std::to_string(card.daily));
        // The gold paid at once plus a month of daily gold: 3000 at once and 600 a day make 3000 +
        // 600 * 30 = 21000.
        info.setText("info1/worth", getFormatMoney(shown.getgold + card.daily * kMonth));
        info.setText("info1/price", priceText(shown.fuhao, shown.goldforshow));
        info.setText("info1/sale", fmt::format("{}%", shown.value));
    }
}

void cardLayer::onShowCardLayer() {
    initCardInfo();
    updateOperate();
    for (const Card& card : kCards) {
        Widget& panel = child<Widget>(card.panel);
        panel.setText("haveget/time", "00:00:00");
        auto& light = panel.child<Widget>("info/light");
        // The old turn is stopped and the angle set back first, or opening the screen again would
        // add a second turn to the one still running.
        light.stopActionByTag(kLightTurn);
        light.setRotation(0);
        light.run(act::forever(act::rotateBy(13, 360)), kLightTurn);
    }
}

void cardLayer::onStart() {
    NetLayer& net = *qz.net;
    whileOpen(
        net.registerEvent(Qmb_card_TakePrepaidCard, [this](const GainResult& result) { onTakePrepaidCard(result); }));
    whileOpen(net.registerEvent(Qmb_notify_SNPrepaidCard, [this] { onCardNotify(); }));
    whileOpen(net.registerEvent(Qmb_notify_SNCharge, [this](const Topup& topup) { onSNCharge(topup); }));
    for (const Card& card : kCards) {
        Widget& panel = child<Widget>(card.panel);
        panel.child<Countdown>("haveget/time")
            .countWhileOpen(
                *this,
                [&panel, &card]() -> std::optional<Seconds> {
                    // Without this state on show there is no claim to wait for, so nothing is
                    // counted. The captured card stays valid because `kCards` lasts as long as the
                    // program.
                    if (!panel.child("haveget").isVisible()) return std::nullopt;
                    return dd.myCard[column(card, "time")];
                },
                true);
    }
    // Run once straight away, as the first beat comes only later.
    showAction();
    eachSecond([this] { showAction(); });
}

void cardLayer::onEnd() {
    for (const Card& card : kCards) child<Widget>(fmt::format("{}/info/light", card.panel)).stopActionByTag(kLightTurn);
}

void cardLayer::updateOperate() {
    for (const Card& card : kCards) {
        Widget& panel = child<Widget>(card.panel);
        // Until the card data has arrived, both cards count as having no days left and offer the
        // purchase.
        const bool known = !dd.myCard.empty();
        const Long days = known ? dd.myCard[column(card, "days")] : 0;
        const Count golds = known ? dd.myCard[column(card, "golds")] : 0;
        // With 12 days left and 600 gold waiting the state is "get"; once the gold is taken and
        // `golds` is 0 it becomes "haveget". At 0 days it is "buy", whatever the gold.
        const char* state = days == 0 ? "buy" : golds > 0 ? "get" : "haveget";
        for (const char* each : {"buy", "get", "haveget"}) panel.show(each, std::string_view(each) == state);
        // The buy panel has no day count or gold to fill in.
        if (days == 0) continue;
        const std::string left = langString("剩余：{0}天", days);
        if (golds > 0) {
            panel.setText("get/gold", getFormatMoney(golds));
            panel.setText("get/days", left);
        } else {
            panel.child<Countdown>("haveget/time").showUntil(dd.myCard[column(card, "time")]);
            panel.setText("haveget/days", left);
        }
    }
}

void cardLayer::buy(int card, Operate operate) {
    // Remembered for `onSNCharge`, since the push names the charge but its text depends on which
    // button was tapped.
    _operate = operate;
    startPurchase(kCards[card].charge, {.waits = false});
}

void cardLayer::takePrepaidCard(int card) {
    qz.net->rpc(monthCardRequest(card), Mask::Clear);
}

void cardLayer::onTakePrepaidCard(const GainResult& result) {
    // A refused claim leaves the panel as it was and shows no gift.
    if (refuse(result.code)) return;
    updateOperate();
    toasts().showGiftNotice({GiftKind::Gold, 0, result.gained}, {180, 250});
    tip("领取成功", TipStyle::Good);
}

void cardLayer::onCardNotify() {
    updateOperate();
}

void cardLayer::onSNCharge(const Topup& topup) {
    // Top-ups of other kinds arrive through the same event and are passed over.
    if (topup.charge != 401 && topup.charge != 402) return;
    tip(_operate == Operate::Buy ? "购买成功" : "续费成功", TipStyle::Good);
    updateOperate();
}

// Once the next claim opens, the screen asks again every second until the new day's push comes.
void cardLayer::showAction() {
    for (const Card& card : kCards) {
        const Widget& panel = child<Widget>(card.panel);
        // Only a card in the claimed state is checked, and its panel changes only when `dd.myCard`
        // holds new gold or no days; until then the same state is drawn again.
        if (panel.child("haveget").isVisible() && dd.myCard[column(card, "time")] <= getServerTime()) updateOperate();
    }
}

}  // namespace qelt
