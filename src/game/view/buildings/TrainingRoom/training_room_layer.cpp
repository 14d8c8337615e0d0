/*
 * Sends donation and speed-up requests and draws luck, badges, effects and the cooldown from the
 * server's answers. Opening registers the answer handler, then sends a query; each successful
 * answer is stored in info, redrawn by refreshUI and passed on to the cooldown display, with a
 * message or floating count for donations. Between answers a tick each second recomputes the
 * cooldown from the stored end time and the server's clock, so nothing is counted down in a
 * variable.
 */
#include "game/view/buildings/TrainingRoom/training_room_layer.h"

#include <fmt/format.h>

#include "engine/scene/actions.h"
#include "engine/ui/label.h"
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/gold_price.h"

namespace qelt {
namespace {

// Eight hours in seconds: the cooldown at which the bar is full, and beyond which the resource
// donations lock.
constexpr Seconds kCap = 28'800;
constexpr Color kLocked{255, 0, 0};
constexpr Color kFree{255, 255, 255};

struct Donation {
    const char* button;
    Resource resource;
};
// The order must match the counts array in refreshUI, which is paired with this table by index.
constexpr Donation kDonations[]{{"liang", Resource::Food}, {"mu", Resource::Wood},  {"you", Resource::Stone},
                                {"tie", Resource::Iron},   {"jin", Resource::Gold}, {"yin", Resource::Silver}};

void send(const Message& message) {
    qz.net->rpc(message, Mask::Clear);
}

}  // namespace

void TrainingRoomLayer::onCreate() {
    setPanelName("TrainingRoom");
    for (const Donation& donation : kDonations) {
        onTap(fmt::format("area/donations/{}", donation.button), [this, r = donation.resource] { onJuanRes(r); });
    }
    onTap("area/block/juan", [this] { onJuan(); });
    _help.attach(child<Widget>("pop"), {.rise = InnerPanel::Rise::None, .close = &child<Widget>("pop/close")});
    _speedUp.attach(child<Widget>("besure"), {.rise = InnerPanel::Rise::None});
    onTap("bar/info", [this] { _help.show(); });
    onTap("area/cd/jiasu", [this] { _speedUp.show(); });
    onTap("besure/cancel", [this] { _speedUp.hide(); });
    onTap("besure/sure", [this] { onJiasu(); });
}

void TrainingRoomLayer::onShowTrainingRoom() {}

bool TrainingRoomLayer::onBefore() {
    auto& cooldown = child<Countdown>("area/cd/text");
    // Blanks what an earlier opening may have left, until the answer arrives.
    cooldown.setText("");
    cooldown.setTextWithoutEnd("");
    cooldown.setFormat(captionedTime("捐献正在CD"));
    // Reads info anew at each call, so a later answer changes the countdown without binding it
    // again. The value is an end time, not a length.
    cooldown.countWhileOpen(*this, [this]() -> std::optional<Seconds> {
        if (info && info->cd > 0) return info->cd;
        return std::nullopt;
    });
    child<ProgressBar>("area/cd/bar").setPercent(0);
    whileOpen(qz.net->registerEvent(Qmb_TrainingRoomAction,
                                    [this](const TrainingRoomResult& r) { OnTrainingRoomAction(r); }));
    send(trainingRoomRequest(TrainingRoomAction::Query));
    return true;
}

void TrainingRoomLayer::onStart() {
    eachSecond([this] { showCooldown(); });
}

bool TrainingRoomLayer::onReturn() {
    // Closes one panel per call: the second is tried only if the help panel had nothing to close.
    return _help.closeOnBack() || _speedUp.closeOnBack();
}

void TrainingRoomLayer::onJuanRes(Resource resource) {
    send(trainingRoomRequest(TrainingRoomAction::DonateResource, resource));
}

void TrainingRoomLayer::onJuan() {
    send(trainingRoomRequest(TrainingRoomAction::DonateBadges));
}

void TrainingRoomLayer::onJiasu() {
    send(trainingRoomRequest(TrainingRoomAction::SpeedUp));
    // Hidden at once, without waiting for the answer.
    _speedUp.hide();
}

void TrainingRoomLayer::OnTrainingRoomAction(const TrainingRoomResult& result) {
    if (!result.code.ok()) return;  // the reader has told the player
    // Must come before update(), since the countdown and showCooldown read info and not the
    // argument.
    info = result;
    refreshUI(result);
    update();
    if (result.type == TrainingRoomAction::DonateResource) showCrit(result.itemGet);
    if (result.type == TrainingRoomAction::DonateBadges) {
        // Luck back at 0 after a badge donation is taken as the sign of a level gained.
        tip(result.nowLuck == 0 ? "捐献大成功，特训室升级，幸运值清零" : "捐献成功，幸运值+10", TipStyle::Good);
    }
}

void TrainingRoomLayer::refreshUI(const TrainingRoomResult& r) {
    setText("area/block/luck", labelValue(langString("幸运值"), partOf(r.nowLuck, r.MaxLuck)));
    // No maximum reads as none of it filled.
    child<ProgressBar>("area/block/luckBar")
        .setPercent(r.MaxLuck > 0 ? 100.0 * double(r.nowLuck) / double(r.MaxLuck) : 0);
    setText("area/block/badges", labelValue(langString("当前徽章数"), std::to_string(r.itemCnt), Colon::Narrow));
    setText("area/block/level", levelText(r.nowLevel));
    // Same order as kDonations; a swap here would put a count under the wrong button.
    const Count counts[]{r.liangCnt, r.muCnt, r.shiCnt, r.tieCnt, r.jinCnt, r.yinCnt};
    for (std::size_t i = 0; i < std::size(kDonations); ++i) {
        setText(fmt::format("area/donations/{}/count", kDonations[i].button), showKM(counts[i]));
    }
    Widget& effects = child<Widget>("area/effects");
    effects.setText("now", levelText(r.nowLevel));
    effects.setText("next", levelText(r.nowLevel + 1));
    // Fills one effect's row with its value now and at the next level; an id missing from the
    // table leaves all three texts blank.
    const auto line = [&](const char* name, Long id, Long now, Long next) {
        Widget& row = effects.child<Widget>(name);
        const EffectRow* effect = dd.cfgEffect.find(id);
        row.setText("name", effect ? langString(effect->name) : "");
        row.setText("now", effect ? fmt::format("{}", now) : "");
        row.setText("next", effect ? fmt::format("{}", next) : "");
    };
    line("effect1", r.effect1id, r.effect1can1, r.effect1can2);
    line("effect2", r.effect2id, r.effect2can1, r.effect2can2);
}

namespace {

// "暴击10*2" as the Chinese has it; another language spaces the kind of critical from its sum.
std::string critText(std::string_view kind, int times) {
    return langString("{0}10*{1}", {playerText(langString(kind)), times});
}

}  // namespace

// Picks text and colour by the sum received: 10 is plain, 20 is a double and 30 a triple, and any
// other sum is shown as the fivefold critical.
void TrainingRoomLayer::showCrit(Long badges) {
    std::string text = "10";
    Color color{255, 255, 255};
    if (badges == 20) {
        text = critText("暴击", 2);
        color = {6, 255, 0};
    } else if (badges == 30) {
        text = critText("大暴击", 3);
        color = {0, 228, 255};
    } else if (badges != 10) {
        text = critText("特大暴击", 5);
        color = {132, 0, 225};
    }
    // Donations answered in quick succession would stack their counts on one spot: the newest takes the place.
    if (Label* shown = _crit.get()) shown->removeFromParent();
    auto& label = add<Label>(text);
    // Kept so that the next count can remove this one; the label also removes itself, which is why
    // the handle is checked before use.
    _crit = label;
    label.setFontSize(30);
    label.setOutline(3, {0, 0, 0});
    label.setColor(color);
    label.setName("crit");
    const Vec2 centre = size().centre();
    label.setPosition(centre - Vec2{0, 100});
    label.setOpacity(0);
    // Rises 100 to the centre while fading in, rests, then rises 100 more while fading out: 0.5 +
    // 0.2 + 0.5 = 1.2 seconds in all.
    label.run(act::sequence(act::parallel(act::expoOut(act::moveTo(0.5F, centre)), act::fadeIn(0.5F)), act::delay(0.2F),
                            act::parallel(act::moveBy(0.5F, {0, 100}), act::fadeOut(0.5F)), act::removeSelf()));
}

void TrainingRoomLayer::update() {
    child<Countdown>("area/cd/text").refresh();
    showCooldown();
}

// What the cooldown's countdown changes besides its text: a long one locks the donations.
void TrainingRoomLayer::showCooldown() {
    if (!info) return;
    // Negative once the end has passed, hence the guards on price and bar below. With 14,400
    // seconds left the bar stands at 50 and donations stay open; with 30,000 it stays at 100 and
    // they lock.
    const Seconds left = info->cd - getServerTime();
    const bool locked = info->cd > 0 && left > kCap;
    for (const Donation& donation : kDonations) {
        auto& button = child<Widget>(fmt::format("area/donations/{}", donation.button));
        button.setTouchable(!locked);
        button.setGrey(locked);
    }
    auto& text = child<Label>("area/cd/text");
    auto& bar = child<ProgressBar>("area/cd/bar");
    // An end of 0 or less means no cooldown, so the price and the bar are reset and the time left
    // is not used.
    if (info->cd <= 0) {
        text.setColor(kFree);
        setText("besure/price", "0");
        bar.setPercent(0);
        return;
    }
    setText("besure/price", fmt::format("{}", left > 0 ? getRealGoodp(left) : 0));
    text.setColor(locked ? kLocked : kFree);
    bar.setPercent(locked ? 100 : std::max(0.0, 100.0 * double(left) / double(kCap)));
}

}  // namespace qelt
