// The alchemist's favour, her divinations and the recipes, with the gift and divination dialogs.
#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/list_view.h"
#include "engine/ui/progress.h"
#include "framework/sounds.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "game/kit/amount_slider.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "game/kit/row_table.h"
#include "game/view/buildings/Alchemist/alchemist_layer.h"
#include "game/view/buildings/Alchemist/alchemist_state.h"
#include "message/personal/alchemy.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/rules/alchemist.h"

namespace qelt {
namespace {

constexpr int kGiftSlots = 5;
constexpr int kListedRecipesBelow = 100;

// The end is a moment on the server's clock, so it is measured against getServerTime and not the
// device's time.
std::string timeUntil(Seconds end) {
    return getLeftTime(end - getServerTime());
}

// Without a record of the alchemist the state is Idle and the column is not read.
Divination divination() {
    return alchemy::exists() ? divinationState(alchemy::column("zhanbuCD"), getServerTime()) : Divination::Idle;
}

}  // namespace

// Runs once from onCreate. The taps go on the template "Panel", before levelPanel makes its first
// clone of it; the countdowns are set up on each clone instead, in countFavourAndDivining.
void AlchemistLayer::wireFavour() {
    Widget& page = child<Widget>("Panel");
    page.child<Widget>("haogan/juan1").onTouch(listTap([this](Widget&) { onXingli(); }));
    page.child<Widget>("haogan/juan2").onTouch(listTap([this](Widget&) { onHaogan(); }));
    page.child<Widget>("haogan/juan3").onTouch(listTap([this](Widget&) { onFushi(); }));
    page.child<Widget>("zhanbo/juan2").onTouch(listTap([this](Widget&) { onZhanbo(); }));

    Widget& gifts = child<Widget>("haogan");
    for (int slot = 1; slot <= kGiftSlots; ++slot) {
        auto& box = gifts.child<CheckBox>(fmt::format("item{}", slot));
        // The boxes must not switch themselves on a tap: onCheck reads isChecked to learn whether
        // the box was already chosen, and then moves the mark itself, so that one box is marked at
        // a time.
        box.setToggles(false);
        box.onTouch(listTap([this](Widget& sender) { onCheck(sender); }));
    }
    amount().setSlide(AmountSlider::Slide::Up);
    amount().child<EditBox>("edit").setMaxLength(5);
    onTap("haogan/gold", [this] { onZengsong(); });

    for (int duration = 1; duration <= 3; ++duration) {
        onTap(fmt::format("zhanbo/time{}", duration), [this, duration] { onZhanTime(duration); });
    }

    // The table reads _synthesis whenever it draws, so showSynthesis has to refresh it after
    // rebuilding the vector.
    child<RowTable>("list2").setRows({.count = [this] { return int(_synthesis.size()); },
                                      .fill =
                                          [this](Widget& row, int index) {
                                              const auto [target, recipe] = _synthesis[std::size_t(index)];
                                              fillSynthesis(row, target, recipe);
                                          }});
}

// The cooldowns of the favour's two actions, and the divination's time on its button.
void AlchemistLayer::countFavourAndDivining(Widget& page) {
    for (const auto& [button, column] : {std::pair("haogan/juan1/time", "loveCD1"), {"haogan/juan3/time", "loveCD2"}}) {
        auto& cooldown = page.child<Countdown>(button);
        // The callback gives no end time while another tab is selected. Since the three tabs share
        // one page, showFavour and showDivining refresh the countdowns when their tab is drawn.
        cooldown.countWhileOpen(*this, [this, column]() -> std::optional<Seconds> {
            if (_type != Favour) return std::nullopt;
            return alchemy::column(column);
        });
    }
    // Blank unless a divination runs.
    auto& divining = page.child<Countdown>("zhanbo/juan2/time");
    // The format asks for the state again and does not rely on the seconds left: a finished
    // divination waiting for its claim also shows no time.
    divining.setFormat([](Seconds left) { return divination() == Divination::Running ? getLeftTime(left) : ""; });
    divining.countWhileOpen(*this, [this]() -> std::optional<Seconds> {
        if (_type != Divining) return std::nullopt;
        return alchemy::column("zhanbuCD");
    });
}

void AlchemistLayer::showFavour() {
    showFavourPoints();
    Widget& tab = levelPanel().child<Widget>("haogan");
    tab.child<Countdown>("juan1/time").refresh();
    tab.child<Countdown>("juan3/time").refresh();
}

// The favour fades a point each 1000 s from what it was when the server last set it.
void AlchemistLayer::showFavourPoints() {
    Widget& tab = levelPanel().child<Widget>("haogan");
    const Long favour =
        alchemy::exists() ? alchemistFavour(alchemy::column("love"), alchemy::column("loveTime"), getServerTime()) : 0;
    const bool hasLevel = dd.Cfg_Alchemist_Lv.find(alchemy::column("level")) != nullptr;
    // A level without a row in the table leaves the bar empty, and this also avoids drawing
    // progress for an alchemist who has no valid level. The numbers beside it are written either
    // way.
    tab.child<ProgressBar>("pro/Progress").setPercent(hasLevel ? fillPercent(favour, kFavourScale) : 0);
    tab.setText("pro/pronum", partOf(favour, kFavourScale));
}

void AlchemistLayer::showDivining() {
    showDivinationCaption();
    levelPanel().child<Countdown>("zhanbo/juan2/time").refresh();
}

// Idle and Running share the caption for divining; only a result waiting to be claimed changes it.
// update calls this each second, so the caption turns when the time runs out, without a message
// from the server.
void AlchemistLayer::showDivinationCaption() {
    const bool waiting = divination() == Divination::Waiting;
    levelPanel().setText("zhanbo/juan2/chu_Label_9", langString(waiting ? "领奖" : "占卜"));
}

void AlchemistLayer::onXingli() {
    if (isOpen() && alchemy::exists()) alchemy::send(alchemistRequest(alchemy::Favour, alchemy::StarPower));
}

void AlchemistLayer::onFushi() {
    if (isOpen() && alchemy::exists()) alchemy::send(alchemistRequest(alchemy::Favour, alchemy::Attire));
}

void AlchemistLayer::onHaogan() {
    if (!isOpen()) return;
    showHaogan();
    _haogan.show();
}

// Runs when the dialog opens and again when a favour action succeeds while it shows. The held
// counts are read afresh, and the choice goes back to the first slot.
void AlchemistLayer::showHaogan() {
    Widget& gifts = child<Widget>("haogan");
    for (int slot = 1; slot <= kGiftSlots && slot <= int(_gift.size()); ++slot) {
        // Slots count from 1 and _gift from 0, so slot 3 shows _gift[2].
        const int item = _gift[std::size_t(slot - 1)];
        showProp(gifts.child(fmt::format("item{}", slot)).child<ItemSlot>("slot"), item,
                 fmt::format("{}", getToolsCount(item)));
    }
    _index = 1;
    unSelect();
    gifts.child<CheckBox>("item1").setChecked(true);
    updatesItem(1);
}

void AlchemistLayer::unSelect() {
    Widget& gifts = child<Widget>("haogan");
    for (int slot = 1; slot <= kGiftSlots; ++slot) gifts.child<CheckBox>(fmt::format("item{}", slot)).setChecked(false);
}

// Choosing the box that is chosen keeps the item and the count typed for it.
void AlchemistLayer::onCheck(Widget& box) {
    if (!isOpen()) return;
    auto& check = dynamic_cast<CheckBox&>(box);
    if (check.isChecked()) return;
    unSelect();
    check.setChecked(true);
    // The tag of each box in the layout has to be its slot number, 1 to 5; updatesItem ignores a
    // number outside the slots or beyond the gifts.
    updatesItem(int(box.tag()));
}

// _index has to be stored before setNum, which takes the slider's upper limit from it. The amount
// starts at everything held: with 12 of the item the range is 0 to 12 and the value 12.
void AlchemistLayer::updatesItem(int slot) {
    if (slot < 1 || slot > int(_gift.size()) || slot > kGiftSlots) return;
    _index = slot;
    const int item = _gift[std::size_t(slot - 1)];
    const PropRow* row = dd.cfgProp.find(item);
    setText("haogan/name", row ? propName(*row) : "");
    setNum(getToolsCount(item));
}

AmountSlider& AlchemistLayer::amount() {
    return child<AmountSlider>("haogan/amount");
}

// Between none and all of the chosen item that the player holds.
void AlchemistLayer::setNum(Count count) {
    const bool chosen = _index >= 1 && _index <= int(_gift.size());
    // The range goes first, so that the value is set against the limits of the item now chosen and
    // not those of the one before. Without a valid choice the range is 0 to 0.
    amount().setRange(0, chosen ? getToolsCount(_gift[std::size_t(_index - 1)]) : 0);
    amount().setValue(count);
}

void AlchemistLayer::onZengsong() {
    if (!isOpen()) return;
    const Count count = amount().value();
    // With none of the item held the slider stands at 0, and nothing is sent. The dialog stays
    // open, and showHaogan redraws it once the answer succeeds.
    if (count == 0 || _index < 1 || _index > int(_gift.size())) return;
    alchemy::send(alchemistRequest(alchemy::Favour, alchemy::Gift, _gift[std::size_t(_index - 1)], count));
}

void AlchemistLayer::onZhanbo() {
    if (!isOpen()) return;
    // A result that waits is claimed straight from the button, without opening the dialog; the
    // next tap after the claim can then start a new divination.
    if (divination() == Divination::Waiting) return alchemy::send(alchemistRequest(alchemy::Claim, 0));
    showZhanbo();
    _zhanbo.show();
}

// A divination that has ended while the dialog shows leaves its last text, until the claim.
void AlchemistLayer::showZhanbo() {
    // update calls this each second while the dialog shows, which keeps the remaining time in the
    // text moving.
    const Divination state = divination();
    if (state == Divination::Waiting) return;
    const bool idle = state == Divination::Idle;
    std::string text =
        langString("占卜是获得水晶球的重要途径，同时也会获取其他道具，炼金术士的好感值越高，获得水晶球的概率越大。");
    if (!idle)
        text = langString("正在窥探你的命运……") + "\n" + langString("({0})", timeUntil(alchemy::column("zhanbuCD")));
    setText("zhanbo/info1", text);
    // The three durations can be chosen only while nothing runs.
    for (int duration = 1; duration <= 3; ++duration) show(fmt::format("zhanbo/time{}", duration), idle);
}

void AlchemistLayer::onZhanTime(int duration) {
    if (isOpen()) alchemy::send(alchemistRequest(alchemy::Divine, duration));
}

// One row for each item that a recipe below 100 makes, in the order of its first recipe; a later recipe of the same
// item takes its row.
void AlchemistLayer::showSynthesis() {
    // Recipes 3 and 7 that both make item 50 give a single row, (50, 7), in the place recipe 3
    // opened. A recipe whose product has no item row is left out.
    _synthesis.clear();
    for (const SynthesisRow& recipe : dd.cfgPropsynthersis) {
        if (recipe.id >= kListedRecipesBelow || !dd.cfgProp.find(recipe.target_id)) continue;
        const auto made = std::ranges::find(_synthesis, recipe.target_id, &std::pair<int, int>::first);
        if (made != _synthesis.end()) {
            made->second = recipe.id;
        } else {
            _synthesis.emplace_back(recipe.target_id, recipe.id);
        }
    }
    child<RowTable>("list2").refresh();
}

void AlchemistLayer::fillSynthesis(Widget& row, int item, int recipe) {
    const PropRow* target = dd.cfgProp.find(item);
    // The recipe's id is captured by value, so the tap does not depend on _synthesis, which is
    // rebuilt on each redraw. The button and the item's frame open the same dialog.
    const auto make = listTap([recipe](Widget&) { dialogs().showHeChengView(recipe); });
    row.child<Widget>("sure").onTouch(make);
    row.child<Widget>("fsdf").onTouch(make);
    row.child<Button>("sure").setText(langString("合成"));
    showProp(row.child<ItemSlot>("fsdf/slot"), item, fmt::format("{}", getToolsCount(item)));
    row.setText("name", target ? propName(*target) : "");
    row.setText("info", target ? langString(target->tips, {target->tips1_lan}) : "");
}

void AlchemistLayer::onItemExchange(Code code) {
    if (!code.ok()) return;  // the reader has told the player
    // Redraws whichever tab is selected; on the recipes tab this reads the held counts again after
    // the exchange.
    showList();
    playSound(sound::Forge);
    tip("合成成功！", TipStyle::Good);
}

}  // namespace qelt
