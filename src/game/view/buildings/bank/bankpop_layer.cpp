/*
 * Runs the popup that sells one growth fund outside the bank. Opening loads the funds' terms and
 * the bank's level, then picks the fund, starts its deadline and fills the detail through the
 * shared fund helpers. A tap on pay either sends the purchase or, when the bank's level is too
 * low, asks whether to go there. `_jjType`, `_lv` and `_Cfg_growthFund` carry the choice from the
 * opening to the tap, so onShowBankPop has to load the terms before onBefore reads them.
 */
#include "game/view/buildings/bank/bankpop_layer.h"

#include <fmt/format.h>

#include "engine/scene/actions.h"
#include "framework/camera.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/economy.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/toasts.h"
#include "game/city/building_sprite.h"
#include "game/city/city_layer.h"
#include "message/build/economy.h"
#include "state/config/ids.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Color kPayout{255, 195, 0};

// Moves the city's camera to the bank and makes it blink. Elsewhere, or without a bank, it does nothing.
void goToBank() {
    const auto bank = dd.mybuilds.findRow("bid", building::Bank);
    if (!bank || !isCurrentScene(SceneKind::City)) return;
    const int pos = bank.as<int>("pos");
    dd._saveparam = {.pos = pos, .upgrade = false, .param = 0};
    MoveMapPointToScreenCenter(pos, 1);
    // Only the position is captured, and the plot is looked up again after the half second, since
    // its sprite may be gone by then.
    performWithDelay(
        city(),
        [pos] {
            if (BuildingSprite* plot = city().findPlot(pos)) plot->flash(true);
        },
        0.5F);
}

}  // namespace

void bankpopLayer::onCreate() {
    setPanelName("bankpopLayer");
    onTap("pop/view/pay", [this] { buyJJ(); });
}

void bankpopLayer::onShowBankPop() {
    _Cfg_growthFund = initDate();
    // Without a bank `_lv` keeps its value, 0 at first.
    if (const auto bank = dd.mybuilds.findRow("bid", building::Bank)) _lv = bank.as<int>("level");
}

bool bankpopLayer::onBefore() {
    // Comes first, because the lines below show the fund that it picks.
    autoOpen();
    Widget& view = child<Widget>("pop/view");
    countFundDeadline(*this, view, [this] { return _jjType; });
    // A type missing from the configuration gets zeroed terms here through operator[].
    updatePopInfo(view, _jjType, _Cfg_growthFund[_jjType], _lv);
    // Must follow updatePopInfo, which can paint reached lines in its own grey.
    for (int k = 1; k <= 4; ++k) {  // unlike the bank's, never greyed
        view.child(fmt::format("tiao{}/text", k)).setColor(kPayout);
        view.child(fmt::format("tiao{}/cost{}", k, k)).setColor(kPayout);
    }
    return true;
}

void bankpopLayer::onStart() {
    eachSecond();
}

void bankpopLayer::freePictures() {
    setPicture("pop/view/icon", kNoPicture);
}

void bankpopLayer::autoOpen() {
    for (const auto fund : dd.myGrowthFund) {
        const int type = fund.as<int>("type");
        // The last match wins: with funds 1 and 3 on offer, 3 is shown. With none on offer the
        // earlier choice stays.
        if (type >= 1 && type <= 3 && isOffered(fund["state"])) _jjType = type;
    }
}

void bankpopLayer::buyJJ() {
    if (_lv < _Cfg_growthFund[_jjType].banklv) {
        close();
        dialogs().onShowSure(dialogs().node(), {.title = langTitle("银行等级不足"),
                                                .text = langString("购买基金需要升级银行，是否前往？"),
                                                .onConfirm = goToBank,
                                                .look = SureLook::RedTitle});
        return;
    }
    // Kept until the answer, which may come after the popup has closed: a refusal is still reported.
    auto answer = std::make_shared<Subscription>();
    *answer = qz.net->registerEvent(Qmb_ActiveGrowthFund, [answer](Code code) {
        // The handler shares ownership of its own subscription, which keeps it alive after buyJJ
        // returns; clearing it after the first answer breaks that circle.
        refuse(code);
        *answer = {};
    });
    // Sent after the handler is registered, so that the answer finds a listener.
    qz.net->rpc(growthFundRequest(_jjType), Mask::Clear);
    close();
}

}  // namespace qelt
