/*
 * Shows the player's VIP level with its progress, the effects of a level chosen with the arrows,
 * and the timed period that lights the extra effects. It draws from dd.myinfo, the VIP row of
 * dd.mylists and the level table read in onCreate(). updates() redraws everything after a server
 * answer or when the period ends. onUpdateExtraTime() has to run before onUpdateSelect(), since
 * the rows are coloured by the _isActive that it sets.
 */
#include "game/view/charge/vip_layer.h"

#include "engine/ui/label.h"
#include "engine/ui/progress.h"
#include "engine/ui/scroll_view.h"
#include "framework/effects.h"
#include "framework/net_layer.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "game/kit/row_table.h"
#include "message/personal/offers.h"
#include "message/prop_message.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/purchases.h"

namespace qelt {
namespace {

constexpr int kPointItems = 24;
constexpr int kPassItems = 31;
// Both effect columns of a level row are read up to this count, so their arrays must have at least
// 16 places.
constexpr int kEffectSlots = 16;

// The first row of the extra effects' period, if there is one.
TableRow vipPeriod() {
    return dd.mylists.findRow("type", queue::Vip);
}

// The effect's amount as the level page shows it.
std::string effectText(int effect, Long value) {
    // An effect missing from the config shows its bare number. One marked open shows that word in
    // place of an amount, and the others get a plus sign, the amount and, where the config names
    // one, a suffix.
    const EffectRow* row = dd.cfgEffect.find(effect);
    if (!row) return std::to_string(value);
    if (row->open != 0) return "open";
    std::string text = "+" + effectAmountText(value, row->value);
    if (row->tips2 != 0) text += langString(row->tips2);
    return text;
}

}  // namespace

void vipLayer::onCreate() {
    _cfgvip = vipLevels(qz.dbmanager);
    // The two columns share the rows, so the longer one sets the count: five effects beside eight
    // extras make eight rows, the last three with an empty left half.
    child<RowTable>("list").setRows({.count = [this] { return int(std::max(_effects.size(), _extras.size())); },
                                     .fill = [this](Widget& row, int index) { fillEffects(row, index); }});
    _help.attach(child<Widget>("mask"), {.rise = InnerPanel::Rise::Effect,
                                         .box = &child<Widget>("mask/helpView"),
                                         .close = &child<Widget>("mask/helpView/helpClose")});
    onTap("info/help", [this] { showHelp(true); });
    onTap("info/addpoint", [] {
        if (dd.myinfo["vip"] >= kVipMax) return tip("VIP已达最高等级");
        dialogs().onShowMulTools(dialogs().node(), {.showtype = kPointItems});
    });
    onTap("ext/openext", [] {
        // Picking an item only sends the request and closes the dialog. The screen changes when
        // the activation answer reaches the handler set in onStart().
        dialogs().onShowMulTools(dialogs().node(), {.showtype = kPassItems, .onPick = [](int item) {
                                                        qz.net->rpc(vipActivationRequest(item), Mask::Clear);
                                                        dialogs().closeMulTools();
                                                    }});
    });
    onTap("page/left", [this] {
        if (_selectlv <= 1) return tip("没有更多");
        --_selectlv;
        onUpdateSelect();
    });
    onTap("page/right", [this] {
        if (_selectlv >= kVipMax) return tip("没有更多");
        ++_selectlv;
        onUpdateSelect();
    });
    auto& marks = child<Widget>("info/track/marks");
    // Labels are added in level order, so _marks[mark - 1] belongs to level mark.
    // onUpdateVipInfo() relies on there being kVipMax of them.
    for (int mark = 1; mark <= kVipMax; ++mark) {
        const Ref<Widget> label = child<Widget>("mark").clone();
        label->setText(std::to_string(mark));
        marks.addChild(label);
        _marks.emplace_back(label);
    }
}

void vipLayer::onShowVipLayer(int) {
    // Pages run from 1 to kVipMax, so a player at level 0 starts on page 1.
    _selectlv = std::clamp(dd.myinfo.as<int>("vip"), 1, kVipMax);
    _help.hide();
}

bool vipLayer::onBefore() {
    // The countdowns must be joined before onUpdateExtraTime() refreshes them. The effect list
    // waits for onUpdateSelect() in onStart().
    joinExtraTime();
    onUpdateBtn();
    onUpdateExtraTime();
    onUpdateVipInfo();
    return true;
}

void vipLayer::onStart() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_vip_Activation, [this](Code code) {
        if (!refuse(code)) updates();
    }));
    whileOpen(net.registerEvent(Qmb_charge_TestCharge, [this](Code code) {
        if (code.ok()) updates();
    }));
    whileOpen(net.registerEvent(Qmb_prop_use, [this](const PropResult& result) {
        if (result.code.ok()) updates();
    }));
    onUpdateSelect();
}

void vipLayer::freePictures() {
    child<RowTable>("list").dropRows();
}

bool vipLayer::onReturn() {
    return _help.closeOnBack();
}

void vipLayer::showHelp(bool shown) {
    shown ? _help.show() : _help.hide();
}

// A level that the table lacks reads as 0s.
const VipRow& vipLayer::level(int vip) const {
    // Being static, the empty row outlives the call, so the returned reference stays valid for a
    // missing level too. A reference to a found row lasts only as long as _cfgvip is left
    // unchanged.
    static const VipRow none;
    const auto found = std::ranges::find(_cfgvip, vip, &VipRow::vip);
    return found == _cfgvip.end() ? none : *found;
}

void vipLayer::updates() {
    onUpdateBtn();
    onUpdateExtraTime();
    onUpdateVipInfo();
    onUpdateSelect();
}

void vipLayer::onUpdateBtn() {
    auto& button = child<Widget>("ext/openext");
    // The button works only if the player's current level, not the page being viewed, has a tid. A
    // level absent from the table reads as 0 and switches it off.
    const bool startable = level(dd.myinfo.as<int>("vip")).tid != 0;
    button.setActive(startable);
    button.setGrey(!startable);
}

// The extra effect's period while it runs and has a length; its time is shown only then.
std::optional<Period> vipLayer::runningExtra() const {
    const TableRow period = vipPeriod();
    if (!period) return std::nullopt;
    const Period run{period["start"], period["end"]};
    // A period without length is turned away because the bar divides by the length. At the very
    // second of its end a period still counts as running here.
    if (run.end - run.start <= 0 || run.end < getServerTime()) return std::nullopt;
    return run;
}

// The time left counts on the beat, which starts over whenever the screen is refreshed, as the bar fills.
void vipLayer::joinExtraTime() {
    child<Countdown>("ext/time").countWhileOpen(*this, [this]() -> std::optional<Seconds> {
        const std::optional<Period> run = runningExtra();
        if (!run) return std::nullopt;
        return run->end;
    });
    countBarWhileOpen(
        *this, child<ProgressBar>("ext/timeBar"), "time2", [this] { return runningExtra(); }, false,
        [](const Period& run, Seconds now) {
            // The bar shows the part that has passed: with start 1000, end 1200 and now 1050 it
            // stands at 25. The clamp covers a clock before the start or after the end.
            return std::clamp<double>(double((now - run.start) * 100 / (run.end - run.start)), 0, 100);
        });
    whileOpen(onEachSecond([this] { checkExtraTime(); }));
}

void vipLayer::onUpdateExtraTime() {
    // The beat is stopped first and started again only for a live period, so its seconds count
    // from this refresh.
    stopEachSecond();
    const TableRow period = vipPeriod();
    _isActive = period && period["end"] > getServerTime();
    setText("ext/openext", langString(_isActive ? "增加持续时间" : "开启额外效果"));
    show("ext/timeBar", _isActive);
    show("ext/idle", !_isActive);
    // This return also ends a circle of calls. checkExtraTime() calls updates() for a period that
    // is gone or over, and updates() comes back here; such a period makes _isActive false, so the
    // check is not reached again.
    if (!_isActive) return setText("ext/time", "00:00:00");
    child<Countdown>("ext/time").refresh();
    child<ProgressBar>("ext/timeBar").child<Countdown>("time2").refresh();
    checkExtraTime();
    // Asked again because checkExtraTime() may have refreshed the whole screen in between and
    // cleared the flag.
    if (_isActive) restartEachSecond();
}

// After the texts of each stroke: a period that is gone or over refreshes the screen, and one without length goes.
void vipLayer::checkExtraTime() {
    TableRow period = vipPeriod();
    if (!period) return updates();
    if (period["end"] - period["start"] <= 0) {
        // Only the row is removed here. The next beat finds no period and refreshes the screen
        // through the branch above.
        dd.mylists.removeRow("type", queue::Vip);
        return;
    }
    if (period["end"] < getServerTime()) return updates();
}

void vipLayer::onUpdateVipInfo() {
    const int vip = dd.myinfo.as<int>("vip");
    const Count points = dd.myinfo["vippoint"];
    setText("info/level", langString("VIP {0}", vip));
    for (int mark = 1; mark <= kVipMax; ++mark) {
        _marks[std::size_t(mark - 1)]->setColor(mark == vip ? palette::kGold : palette::kMuted);
    }
    const Count top = level(kVipMax).point;
    // At the top level there is no next one, so min() makes next the level's own threshold instead
    // of the 0 of a missing row.
    const Count here = level(vip).point, next = level(std::min(vip + 1, kVipMax)).point;
    const double percent = vipProgress(vip, points, here, next, kVipMax);
    child<ProgressBar>("info/track/bar").setPercent(percent);
    if (vip >= kVipMax) {
        setText("info/caption", langString("已经是最高等级"));
        setText("info/track/pointer", fmt::format("{}/{}", getFormatMoney(top), getFormatMoney(top)));
    } else {
        // The missing points never go below 0, even if the player already holds more than the next
        // level asks for.
        setText("info/caption", langString("VIP 升到下一级还需要 {0}点", std::max<Count>(0, next - points)));
        setText("info/track/pointer", fmt::format("{}/{}", getFormatMoney(points), getFormatMoney(next)));
    }
    // The pointer's middle stands over the bar's end, 62 + 536 × percent from the screen's left (at 600, the end,
    // for the top level, whose bar stops at 99 %), and the pointer stays on the screen.
    constexpr float kBarLeft = 62, kBarWidth = 536, kTopLevelAt = 600;
    // The pointer is measured after its text is set, as its width enters the placing.
    auto& pointer = child<Widget>("info/track/pointer");
    const float trackLeft = child<Widget>("info/track").screenBounds().x - screenBounds().x;
    const float half = pointer.size().width / 2;
    const float end = vip >= kVipMax ? kTopLevelAt : kBarLeft + kBarWidth * float(percent) / 100;
    // At 50 percent the bar ends at 62 + 268 = 330. At the top level, a pointer 120 wide on a
    // screen of 640 is moved from 600 back to 580. The inner max() keeps the upper limit from
    // falling below the lower one when the pointer is wider than the screen.
    const float x = std::clamp(end, half, std::max(half, size().width - half));
    // x is counted from the screen's left, but the pointer is placed within the track, so the
    // track's own offset is taken off.
    pointer.setPosition(x - trackLeft, pointer.position().y);
}

void vipLayer::onUpdateSelect() {
    const VipRow& row = level(_selectlv);
    setText("page/title", langString("VIP {0}", _selectlv));
    // Each arrow is paired with the page at which it stops: 1 for the left, kVipMax for the right.
    for (const auto& [arrow, end] : {std::pair{"page/left", 1}, std::pair{"page/right", kVipMax}}) {
        auto& button = child<Widget>(arrow);
        button.setActive(_selectlv != end);
        button.setGrey(_selectlv == end);
    }
    // The effects that the level gives, and beside them the extra ones, each column closed up.
    const auto listed = [](const auto& params, const auto& values) {
        std::vector<Shown> effects;
        for (std::size_t slot = 0; slot < std::size_t(kEffectSlots); ++slot) {
            // Empty slots are skipped but each value stays with its own effect: params 5, 0, 7
            // become two entries, the second holding the value of the third slot.
            if (params[slot] != 0) effects.push_back({.id = params[slot], .value = values[slot]});
        }
        return effects;
    };
    _effects = listed(row.param, row.value);
    _extras = listed(row.exparam, row.exvalue);
    auto& list = child<RowTable>("list");
    // The table asks _effects and _extras for its count and contents, so both must be filled
    // before this refresh.
    list.refresh();
    list.scrollToTop();
}

void vipLayer::fillEffects(Widget& row, int index) {
    const auto fill = [index](Widget& item, const std::vector<Shown>& effects, bool lit) {
        // The shorter column runs out first. Its half is hidden and the function returns before
        // the index could pass the end.
        item.setVisible(std::size_t(index) < effects.size());
        if (!item.isVisible()) return;
        const Shown& effect = effects[std::size_t(index)];
        const EffectRow* config = dd.cfgEffect.find(effect.id);
        item.setPicture("ico", getEffectIcon2(effect.id));
        item.setText("name", config ? langString(config->name) : std::string());
        item.setText("value", effectText(effect.id, effect.value));
        item.child("value").setColor(lit ? palette::kGood : palette::kMuted);
        item.setGrey(!lit);
    };
    fill(row.child<Widget>("effect"), _effects, true);
    // The level's own effects are always lit, the extra ones only while the period runs; otherwise
    // they are grey and muted.
    fill(row.child<Widget>("extra"), _extras, _isActive);
}

}  // namespace qelt
