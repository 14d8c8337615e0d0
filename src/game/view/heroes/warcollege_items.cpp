// The war college's item panels: experience items, the number of them to use, and the health item. The experience
// that an item gives and the level it leads to are the server's; the bar only replays the way there.
#include <charconv>

#include "engine/scene/actions.h"
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "game/kit/amount_slider.h"
#include "game/kit/kit.h"
#include "game/view/heroes/warcollege_layer.h"
#include "message/hero_message.h"
#include "message/prop_message.h"
#include "state/config/item_queries.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/heroes.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/heroes.h"

namespace qelt {
namespace {

constexpr int kHealthItem = 1026;
// The upper end of the slider, unless fewer are held.
constexpr int kMostAtOnce = 99;
constexpr int kHandled = 10000;  // `_oldLevel` once the reply to a use has been shown
// A hero who gains ten levels still sees the bar fill only twice before it settles.
constexpr int kMostRuns = 2;
// Lets `stopProgress` end the bar's replay by tag.
constexpr Tag kProgressTag = 4101;
constexpr float kProgressStep = 0.01F;

// Formats the item's figure when its text is a number from end to end. "5000" goes through
// `getFormatMoney`; an empty text, "50%" or a number too large for `Long` is put in as it stands.
std::string itemTips(const PropRow& prop) {
    Long amount = 0;
    const auto& digits = prop.tips1_lan;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    const bool number = error == std::errc() && end == digits.data() + digits.size() && !digits.empty();
    return langString(prop.tips, number ? getFormatMoney(amount) : digits);
}

std::string nameAndLevel(ConstTableRow hero, Long level) {
    return nameLevel(heroName(hero), level);
}

// An unknown item costs 0, which the panels treat as not for sale.
Count priceOf(int item) {
    const PropRow* prop = dd.cfgProp.find(item);
    return prop ? prop->value : 0;
}

}  // namespace

// Builds the row of experience items afresh and picks the first as `_toolId`; 0 afterwards means
// that there is none to offer.
void warcollegeLayer::initExpPop() {
    auto& tools = child<Widget>("heroexp/tools");
    tools.removeAllChildren();
    _toolId = 0;
    constexpr int kHeroExperience = 19;  // the items' showtype
    for (const int item : itemsShownAs(qz.dbmanager, kHeroExperience)) {
        // Left out only if there is neither one to use nor a price to buy it at.
        if (getToolsCount(item) <= 0 && priceOf(item) <= 0) continue;
        auto& slot = tools.addClone<ItemSlot>(child<Widget>("toolitem"));
        // The item's id travels as the tag; `selectTool` and `updatePop2` read it back from there.
        slot.setTag(item);
        if (_toolId == 0) {
            _toolId = item;
            slot.show("choose");
        }
    }
    show("heroexp/empty", _toolId == 0);
    onTap("heroexp/use", [this] { useExpItem(); });
    onTap("panel_buyItem/box/sure", [this] {
        // Writes the whole number back to `curNum` and the slider, and the next line sends that
        // same value: 2.7 becomes 2, and anything below 1 becomes 1.
        setQuantity(std::floor(curNum));
        requestUseMessage(_buyItem, Count(curNum));
    });
    auto& amount = child<AmountSlider>("panel_buyItem/box/amount");
    amount.setSlide(AmountSlider::Slide::ShareOfMost);
    amount.onChange([this](AmountSlider&, Count value) { curNum = double(value); });
}

void warcollegeLayer::initHPPop() {
    auto& tools = child<Widget>("heroehp/tools");
    tools.removeAllChildren();
    auto& slot = tools.addClone<ItemSlot>(child<Widget>("toolitem"));
    // `updatePop3` finds the slot by this tag. There is nothing to choose between, so it takes no
    // taps.
    slot.setTag(kHealthItem);
    slot.setTouchable(false);
    onTap("heroehp/use", [this] {
        if (const auto hero = selectedHero())
            qz.net->rpc(addHeroHealthRequest(hero["hid"], kHealthItem, 1), Mask::Clear);
    });
}

void warcollegeLayer::showPop2() {
    const auto hero = selectedHero();
    if (!hero) return;
    updatePop2(hero, _toolId);
    _exp.show();
}

void warcollegeLayer::closePop2() {
    // Otherwise the replay would go on stepping behind the hidden panel.
    stopProgress();
    _exp.hide();
}

void warcollegeLayer::showPop3() {
    if (!selectedHero()) return;
    updatePop3();
    _health.show();
}

void warcollegeLayer::closePop3() {
    _health.hide();
}

// The quantity closes with the experience panel that it stands in for.
void warcollegeLayer::closePop4() {
    _buyView.hide();
    _exp.hide();
}

void warcollegeLayer::showHeroBlock(Widget& panel, ConstTableRow hero, int level) {
    panel.setPicture("hero/icon", getHeroIcon(hero.as<int>("id")));
    panel.setText("hero/name", nameAndLevel(hero, level));
}

// Moves the mark to the tapped item and leaves the rest to `updatePop2`, which also stores the
// choice. A tap on the chosen item returns early and so doesn't cut off a running replay.
void warcollegeLayer::selectTool(int item) {
    if (item == _toolId) return;
    for (const auto& cell : child("heroexp/tools").children()) {
        static_cast<Widget&>(*cell).show("choose", Id(cell->tag()) == item);
    }
    if (const auto hero = selectedHero()) updatePop2(hero, item);
}

void warcollegeLayer::updatePop2(ConstTableRow hero, int item) {
    // A replay still running would write its own percent and level over what is drawn below.
    stopProgress();
    _toolId = item;
    auto& panel = child<Widget>("heroexp");
    for (const auto& node : child("heroexp/tools").children()) {
        auto& slot = static_cast<ItemSlot&>(*node);
        const PropRow* prop = dd.cfgProp.find(int(slot.tag()));
        slot.setItem(getToolsIcon(slot.tag()), prop ? prop->color : 0, getFormatMoney(getToolsCount(slot.tag())));
    }
    const Count held = getToolsCount(item);
    const Count price = priceOf(item);
    auto& use = panel.child<Widget>("use");
    // Three cases: with some held the button says "Use"; with none held and a price of 100 it
    // shows the icon and 100; with neither it says "Use" but is dimmed.
    use.show("label", held > 0 || price <= 0);
    use.show("icon", held <= 0 && price > 0);
    // Without a price its line takes no room, so that "Use" stands in the middle of the button.
    use.show("count", held <= 0 && price > 0);
    use.setText("count", held <= 0 && price > 0 ? getFormatMoney(price) : "");
    setBtnLight(use, item > 0 && (held > 0 || price > 0));
    const PropRow* prop = dd.cfgProp.find(item);
    panel.setText("tips", prop ? itemTips(*prop) : "");

    showHeroBlock(panel, hero, hero.as<int>("level"));
    const Count next = nextLevelExp(hero.as<int>("id"), hero.as<int>("level"));
    auto& bar = panel.child<ProgressBar>("hero/bar");
    bar.setPercent(percentOf(hero["heroexp"], next));
    bar.setText("label", fmt::format("{}/{}", getFormatMoney(hero["heroexp"]), getFormatMoney(next)));
}

void warcollegeLayer::updatePop3() {
    const auto hero = selectedHero();
    if (!hero) return;
    auto& panel = child<Widget>("heroehp");
    const Count held = getToolsCount(kHealthItem);
    const PropRow* prop = dd.cfgProp.find(kHealthItem);
    auto& slot = child("heroehp/tools").child<ItemSlot>(kHealthItem);
    slot.setItem(getToolsIcon(kHealthItem), prop ? prop->color : 0, getFormatMoney(held));
    auto& use = panel.child<Widget>("use");
    use.show("label", held > 0);
    use.show("icon", held <= 0);
    use.show("count", held <= 0);
    use.setText("count", held > 0 ? "" : getFormatMoney(priceOf(kHealthItem)));
    panel.setText("tips", prop ? itemTips(*prop) : "");

    showHeroBlock(panel, hero, hero.as<int>("level"));
    const HeroHealth health{hero["PVEHpMax"], hero["PVEHpNow"], hero["PVEHpTime"]};
    // Health is worked out for the present moment from the stored value and its time, not read
    // directly.
    const Count now = heroHealthAt(health, getServerTime());
    auto& bar = panel.child<ProgressBar>("hero/bar");
    bar.setPercent(percentOf(now, health.most));
    bar.setText("label", fmt::format("{}/{}", getFormatMoney(now), getFormatMoney(health.most)));
}

// With some held, it goes on to choose a number; with none held, it sends a request at once to buy
// and use a single one.
void warcollegeLayer::useExpItem() {
    const int item = _toolId;  // the panel shows the item chosen last
    const auto hero = selectedHero();
    if (!hero || item <= 0) return;
    if (getToolsCount(item) > 0) {
        _exp.hide();  // the quantity view takes its place
        showBuyView(item);
        return;
    }
    // The level before the use, against which `onPropUse` tells whether the hero rose. It must be
    // noted before the request is sent.
    _oldLevel = hero.as<int>("level");
    qz.net->rpc(usePropRequest(item, 1, ItemSource::Buy, hero["hid"]), Mask::Clear);
}

void warcollegeLayer::showBuyView(int item) {
    _buyItem = item;
    const Count held = getToolsCount(item);
    // Holding 250 gives 99, holding 40 gives 40.
    const Count most = std::min<Count>(held, kMostAtOnce);
    auto& view = child<Widget>("panel_buyItem/box");
    const PropRow* prop = dd.cfgProp.find(item);
    view.setText("name", prop ? propName(*prop) : "");
    view.setText("tips", prop ? itemTips(*prop) : "");
    view.child<ItemSlot>("slot").setItem(getToolsIcon(item), prop ? prop->color : 0);
    view.setText("held", langString("拥有：{0}", getFormatMoney(held)));
    view.setText("most", fmt::format("/{}", most));
    auto& amount = view.child<AmountSlider>("amount");
    // The upper end is kept at 1 or more so that the range is never reversed. It is set before the
    // quantity, which has to lie within it.
    amount.setRange(1, std::max<Count>(most, 1));
    setQuantity(1);
    _buyView.show();
}

// Keeps `curNum` and the slider in step, with 1 as the least.
void warcollegeLayer::setQuantity(double quantity) {
    curNum = std::max(quantity, 1.0);
    child<AmountSlider>("panel_buyItem/box/amount").setValue(Count(curNum));
}

void warcollegeLayer::requestUseMessage(int item, Count count) {
    const auto hero = selectedHero();
    if (!hero) return;
    _oldLevel = hero.as<int>("level");
    qz.net->rpc(usePropRequest(item, count, ItemSource::Held, hero["hid"]), Mask::Clear);
    _buyView.hide();
}

void warcollegeLayer::onPropUse(const PropResult& result) {
    if (refuse(result.code)) return;
    // An answer for an item other than the one now chosen isn't shown on this panel.
    if (result.item != _toolId) return;
    const auto hero = selectedHero();
    if (!hero) return;
    // Compares with the level that the table holds when the answer arrives. After one answer
    // `_oldLevel` is `kHandled`, above the levels in play, so a further answer without a new
    // request doesn't celebrate again.
    if (_oldLevel < hero["level"]) {
        playSound(sound::HeroUp);
        playAnimation(_selectIndex);
    } else {
        tip("道具使用成功 ！", TipStyle::Good);
    }
    updates(_selectIndex);
    // Needs the old level, so `_oldLevel` is marked as handled only after it.
    showProgressStep(hero, _oldLevel);
    playSound(sound::Spend);
    _oldLevel = kHandled;
}

void warcollegeLayer::onAddHp(Code code) {
    if (refuse(code)) return;
    updatePop3();
    setHeroHp();
}

void warcollegeLayer::stopProgress() {
    child<Widget>("heroexp/hero/bar").stopActionByTag(kProgressTag);
}

// One hundredth a step: through to the end of each level passed, at most twice, and then to where the hero stands.
void warcollegeLayer::showProgressStep(ConstTableRow hero, int levelBefore) {
    stopProgress();
    const Id hid = hero["hid"];
    const int kind = hero.as<int>("id");
    const int level = hero.as<int>("level");
    const int target = percentOf(hero["heroexp"], nextLevelExp(kind, level));
    // From level 5 to 8 there are 2 runs, not 3; without a rise there are none and the bar goes
    // straight for the target.
    const int runs = level > levelBefore ? int(std::min<Long>(Long(level) - levelBefore, kMostRuns)) : 0;
    auto& bar = child<ProgressBar>("heroexp/hero/bar");
    struct Progress {
        double percent;
        int runsDone = 0;
        int shown;
    };
    // Shared because the step is called again and again and has to carry its progress from one
    // call to the next. It starts from where the bar stands now, under the old level if there are
    // runs to make.
    auto state = std::make_shared<Progress>(Progress{bar.percent(), 0, runs > 0 ? levelBefore : level});
    const auto step = [this, state, hid, kind, level, target, runs] {
        auto& bar = child<ProgressBar>("heroexp/hero/bar");
        Progress& p = *state;
        p.percent += 1;
        bool done = false;
        if (p.runsDone < runs) {
            if (p.percent >= 100) {
                p.percent = 0;
                ++p.runsDone;
                ++p.shown;
            }
        }
        // Not an `else`: the step that ends the last run also lands here, so the final level shows
        // as soon as the bar starts again from 0. In the case of 5 to 8 the name goes 5, 6, 8.
        if (p.runsDone >= runs) {
            p.shown = level;
            // A bar already past the target is set to it on the first step.
            if (p.percent >= target) {
                p.percent = target;
                done = true;
            }
        }
        const Count next = nextLevelExp(kind, p.shown);
        bar.setPercent(p.percent);
        // The points shown are worked back from the percent: at 25 of a level that needs 2000 they
        // read 500.
        bar.setText("label",
                    fmt::format("{}/{}", getFormatMoney(Count(double(next) * p.percent / 100)), getFormatMoney(next)));
        // Looked up again by id at each step, because the table may change while the replay runs.
        const auto hero = dd.heros.findRow("hid", hid);
        setText("heroexp/hero/name", nameAndLevel(hero, p.shown));
        if (!done) return;
        bar.stopActionByTag(kProgressTag);
        // Ends on the stored figures in place of those worked out from the percent, and for the
        // hero selected now, who may be another.
        if (const auto selected = selectedHero()) updatePop2(selected, _toolId);
    };
    bar.run(act::forever(act::sequence(act::delay(kProgressStep), act::call(step))), kProgressTag);
}

}  // namespace qelt
