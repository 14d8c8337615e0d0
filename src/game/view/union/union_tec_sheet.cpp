// The sheet of one alliance technology: its level, experience and effects, the three donations that the server
// offers, the donation cool-down and the gold that clears it, and the officers' upgrade and buffs.
#include "engine/ui/button.h"
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "framework/view_helpers.h"
#include "game/kit/countdown.h"
#include "game/kit/kit.h"
#include "game/view/union/union_tec_layer.h"
#include "state/config/item_rows.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/alliance_perks.h"
#include "state/rules/purchases.h"

namespace qelt {
namespace {

constexpr Long kOfficer = 3;  // above it
constexpr double kClimbStep = 2;
constexpr Color kLight = palette::kText, kWarning = palette::kBad, kGreyLabel = palette::kMuted;
constexpr const char* kGoldOffer = "public/img01_dead.png";

// The raw number is formatted by the kind given in the effect's row, then put into that row's
// text.
std::string effectTips(Id effect, Long raw) {
    const EffectRow& row = dd.cfgEffect[int(effect)];
    return langString(row.tips1, {effectAmountText(raw, row.value)});
}

// Without a part this is the button itself; with one, a neighbour of the button: 2 and
// "gifts/pt_value" give "utecinfo/button/btn_res_2/gifts/pt_value".
std::string offerPath(int i, std::string_view part = {}) {
    return part.empty() ? fmt::format("utecinfo/button/btn_res_{}/btn", i)
                        : fmt::format("utecinfo/button/btn_res_{}/{}", i, part);
}

}  // namespace

bool unionTecLayer::isSheetOpen() const {
    return _sheet.isShown();
}

// With greyLabel false the label keeps its normal colour even when the button is off. A button
// without a "chu_label" just skips that step.
void unionTecLayer::setBtnLight(Widget& button, bool light, bool greyLabel) {
    // Switched off, a button is drawn grey too: an offer card would otherwise look as pressable as a lit one.
    button.setActive(light);
    button.setGrey(!light);
    if (auto* label = button.findChild<Widget>("chu_label")) {
        label->setColor(light || !greyLabel ? palette::kText : kGreyLabel);
    }
}

// Option 0 fetches fresh data for the shown technology; 1 to 3 donate the offer of that number.
// The answer to either comes to onUpUnionTec.
void unionTecLayer::donateTec(int option) {
    qz.net->rpc(donationRequest(_tid, option), Mask::Clear);
}

// Handles the answer to every donation request. With the sheet closed, the reply chooses the
// technology and opens it; with the sheet open, _tid stays and a non-zero option announces the
// points gained.
void unionTecLayer::onUpUnionTec(const Donation& result) {
    if (refuse(result.code)) return;
    _cdtime = result.coolDownEnd;
    _offers = result.offers;
    if (!isSheetOpen()) {
        _tid = result.technology;
        _sheet.show();
    } else if (result.option != 0) {
        // Must be set before updateTecInfo below, which uses it up to let the bar climb.
        _expUp = true;
        const Node& bar = child("utecinfo/progress");
        const Vec2 at = bar.toScreen(bar.size().centre());
        toasts().showGiftNotice({GiftKind::UnionContribution, 0, result.pointsGained}, at);
        tipText(langString("捐献成功 获得联盟贡献x{0}", result.pointsGained), TipStyle::Good);
    }
    // The order matters: updateMainPage stops the beat when no buff runs, and updateTecInfo starts
    // it again for a cool-down. Reversed, the cool-down's countdown would no longer be ticked.
    updateMainPage();
    updateTecInfo();
}

void unionTecLayer::updateTecInfo() {
    const auto row = dd.myUnionTecs.findRow("id", _tid);
    const Long level = row ? row["level"] : 0;
    const Count exp = row ? row["exp"] : 0;
    const Seconds end = row ? row["endtime"] : 0;
    // A technology may not outgrow the charter: with the charter at 7, one at level 7 takes no
    // more donations. The charter itself is bounded by its configured top level instead.
    if (const auto main = dd.myUnionTecs.findRow("id", alliance_tec::kCharter)) _maxlevel = main["level"];
    _level = level;
    if (_tid == alliance_tec::kCharter) _maxlevel = _maxMainLevel;

    auto& upgrade = child<Widget>("utecinfo/progress/upgradebtn");
    int percent = 0;
    if (const auto need = _levels.nextNeed(_tid, level)) {
        setText("utecinfo/progress/exp", partOf(exp, *need));
        // Compared directly, so that 100 is certain once the need is met. The same value lights
        // the upgrade and, through showOffers, switches the donations off.
        const bool full = exp >= *need;
        percent = full ? 100 : researchPercent(exp, *need);
        setBtnLight(upgrade, full);
    } else {
        setText("utecinfo/progress/exp", fmt::format("{}/999k...", getFormatMoney(exp)));
        setBtnLight(upgrade, false);
    }
    const UnionTecRow* config = dd.cfgUnionTec.find(_tid);
    setPicture("utecinfo/board/icon/icon", getUnionTecIcon(_tid));
    setText("utecinfo/board/name/chu_name", config ? langString(config->techname) : "");
    setText("utecinfo/progress/level", levelText(level));

    // Officers and members have separate bars in the same place, and just the visible one is
    // filled.
    const bool officer = dd.myUnion["unionofficial"] > kOfficer;
    show("utecinfo/progress/progress_2", officer);
    show("utecinfo/progress/progress_1", !officer);
    show("utecinfo/progress/upgradebtn", officer);
    show("utecinfo/board/activebtn", officer && _tid != alliance_tec::kCharter);
    auto& bar = child<ProgressBar>(officer ? "utecinfo/progress/progress_2" : "utecinfo/progress/progress_1");
    // A climb still under way from the last donation would go on overwriting the value set below.
    bar.stopAllActions();
    if (_expUp) {
        myProgressTo(bar, 0, percent, kClimbStep);
    } else {
        bar.setPercent(percent);
    }
    // Cleared after one use, so that later refreshes set the bar at once.
    _expUp = false;

    // Level 0 has no effects to name, so the row of level 1 supplies them and showEffects prints
    // their values as 0.
    showEffects(_levels.find(_tid, level == 0 ? 1 : level), level);
    showOffers(percent);

    auto& activate = child<Widget>("utecinfo/board/activebtn");
    const Seconds left = end - getServerTime();
    show("utecinfo/board/time", left > 0);
    if (left > 0) {
        // No second buff can be bought while one runs, nor any at level 0.
        setBtnLight(activate, false, false);
        tickSheet(row ? std::size_t(row.number()) : 0, left);
        showAction();
    } else {
        setBtnLight(activate, level > 0, false);
    }
    if (_cdtime > getServerTime()) {
        tickCoolDown();
        showAction();
    } else {
        // tickCoolDown leaves the label alone once the time is up, so the idle text and colour are
        // set here.
        auto& cd = child<Widget>("utecinfo/cooldown/time");
        cd.setText("00:00:00");
        cd.setColor(kLight);
    }
}

void unionTecLayer::showEffects(const ResearchLevel* row, Long level) {
    const bool charter = _tid == alliance_tec::kCharter;
    show("utecinfo/title_1", true);
    show("utecinfo/title_2", !charter);
    if (!row) return;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string line = fmt::format("utecinfo/effect{}", i + 1);
        // An effect id of 0 marks an unused line.
        show(line, row->effects[i] != 0);
        if (row->effects[i] != 0) setText(line, effectTips(row->effects[i], level == 0 ? 0 : row->params[i]));
    }
    const bool buff = !charter && row->buffEffects[0] != 0;
    show("utecinfo/deffect", buff);
    if (buff) setText("utecinfo/deffect", effectTips(row->buffEffects[0], row->buffParams[0]));
}

void unionTecLayer::showOffers(int percent) {
    for (int i = 1; i <= 3; ++i) {
        // Offers are numbered from 1 in the layout and from 0 in the array.
        const Donation::Offer& offer = _offers[std::size_t(i - 1)];
        auto& button = child<Widget>(offerPath(i));
        const bool offered = offer.type != GiftKind{};
        button.show("chu_label", !offered);
        button.show("icon", offered);
        button.show("value", offered);
        if (offered) {
            button.setPicture("icon",
                              offer.type == GiftKind::Gold ? kGoldOffer : getGiftsIcon(offer.type, int(offer.id)));
            button.setText("value", getFormatMoney(offer.count));
        }
        // Once the experience is full, an upgrade has to come before further donations.
        setBtnLight(button, offered && percent < 100);
        setText(offerPath(i, "gifts/pt_value"), getFormatMoney(offer.fund));
        setText(offerPath(i, "gifts/exp_value"), getFormatMoney(offer.exp));
    }
}

// From the ticker, for a row of `myUnionTecs` whose buff runs.
void unionTecLayer::tickSheet(std::size_t row, Seconds left) {
    // The test for 0, meaning no row, has to stand before the lookup, as rows count from 1. Rows
    // of technologies other than the shown one are ignored.
    if (!isSheetOpen() || row == 0 || dd.myUnionTecs.row(row)["id"] != _tid) return;
    const auto tec = dd.myUnionTecs.row(row);
    child<Countdown>("utecinfo/board/time/time").showUntil(tec["endtime"]);
    child<ProgressBar>("utecinfo/board/time/progress")
        .setPercent(filledPercent(left, tec["endtime"] - tec["startime"]));
}

void unionTecLayer::tickCoolDown() {
    const Seconds left = _cdtime - getServerTime();
    if (!isSheetOpen() || left <= 0) return;
    auto& label = child<Countdown>("utecinfo/cooldown/time");
    label.showUntil(_cdtime);
    // A cool-down can run without blocking. The warning colour follows the same test by which
    // onDonationAttempt decides to offer the reset.
    label.setColor(donationBlocked(_cdtime, getServerTime()) ? kWarning : kLight);
}

// The level limit is checked first, so a technology at its limit gets the tip and not an offer to
// pay for the cool-down.
void unionTecLayer::onDonationAttempt(int option) {
    if (_level >= _maxlevel) return tip("请升级主科技等级");
    if (donationBlocked(_cdtime, getServerTime())) return openBesure();
    donateTec(option);
}

void unionTecLayer::openBesure() {
    // The price is worked out from the time left at this moment.
    setText("besure/warning/sure/count", getFormatMoney(coolDownResetGold(_cdtime - getServerTime())));
    _resetCoolDown.show();
}

void unionTecLayer::closeBesure() {
    _resetCoolDown.hide();
}

void unionTecLayer::onResetTecCD(const TecCoolDown& result) {
    if (refuse(result.code)) return;
    closeBesure();
    // _cdtime is not set from this reply; the fresh data asked for here brings the new end to
    // onUpUnionTec.
    donateTec(0);
    playSound(sound::Spend);
    tip("重置成功", TipStyle::Good);
}

void unionTecLayer::openPop() {
    updatePop();
    // _times starts as an entry of kBuffSeconds and is changed only to another, so the search
    // finds it and the difference is its tab, counted from 0.
    const auto chosen = std::ranges::find(alliance_tec::kBuffSeconds, _times) - alliance_tec::kBuffSeconds.begin();
    child<Tabs>("pop/times").select(int(chosen));
    _activation.show();
}

void unionTecLayer::closePop() {
    _activation.hide();
}

void unionTecLayer::selectTime(int index) {
    _times = alliance_tec::kBuffSeconds[std::size_t(index - 1)];
    updatePop();
}

void unionTecLayer::updatePop() {
    const ResearchLevel* row = _levels.find(_tid, _level);
    if (!row) return;
    // The prices in funds stand in the order of kBuffSeconds, so the place of the duration is also
    // the place of its price.
    const auto at = std::ranges::find(alliance_tec::kBuffSeconds, _times) - alliance_tec::kBuffSeconds.begin();
    setText("pop/actbtn/num", getFormatMoney(row->funds[std::size_t(at)]));
}

void unionTecLayer::onActUnionTec(const TecActivation& result) {
    if (refuse(result.code)) return;
    closePop();
    // The refresh fetches the state that shows the running buff and switches the button off.
    donateTec(0);
    tip("激活成功", TipStyle::Good);
}

void unionTecLayer::upgrade() {
    qz.net->rpc(upgradeUnionTecRequest(_tid), Mask::Clear);
}

// The reply holds nothing but a code, so the new level is drawn after the refresh asked for here.
void unionTecLayer::onUpgradeUnionTec(Code code) {
    if (!code.ok()) return tipCode(code);
    donateTec(0);
    tip("升级成功", TipStyle::Good);
}

void unionTecLayer::onCloseTecInfo() {
    // This redraw also stops the beat unless a buff runs, as the cool-down is ticked for an open
    // sheet only.
    updateMainPage();
    _activation.hide();
    _sheet.hide();
}

}  // namespace qelt
