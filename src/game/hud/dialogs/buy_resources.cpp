/*
 * Runs the sheet that stands between an order and the resources it lacks. onShowBuyRes works out
 * the cost, keeps it in _needs beside the caller's callback, and draws the rows, the price and the
 * helpful items. While the sheet is open, changes of stock or gold redraw it from _needs, so an
 * item used here can lower the price. pay then either offers a top-up or runs the callback and
 * closes the sheet.
 */
#include "game/hud/dialogs/buy_resources.h"

#include "framework/net_layer.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "game/guide/lessons.h"
#include "game/kit/item_strip.h"
#include "game/kit/kit.h"
#include "message/prop_message.h"
#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/construction.h"
#include "state/rules/production.h"
#include "state/rules/training.h"

namespace qelt {
namespace {

struct Wording {
    std::string_view title;
    std::string_view action;
};

// Both building queues take the default wording.
Wording wordingOf(QueueType job) {
    switch (job) {
        case queue::Research: return {"科技研究资源不足", "研究"};
        case queue::Training: return {"士兵训练资源不足", "训练"};
        case queue::Wall: return {"城防建造资源不足", "建造"};
        case queue::Heal: return {"伤病治疗资源不足", "治疗"};
        case queue::Siege: return {"攻城器械建造资源不足", "建造"};
        default: return {"建造资源不足", "建造"};
    }
}

Resources missingOf(const Resources& need) {
    return shortfall(need, storedIn(dd.mycity));
}

bool isShownAtThisLevel(Resource resource) {
    return dd.myinfo["level"] >= firstLevelWith(resource);
}

// One item for each short resource in turn, so that the first few slots cover them all.
std::vector<int> helpfulItems(const Resources& missing) {
    // Sorted by turn first and by resource second. With two items for resource A and one for B,
    // the keys are (0, A), (1, A) and (0, B), so A and B each get a slot before A's second item.
    std::map<std::pair<int, Resource>, int> byTurn;
    std::map<Resource, int> turns;
    for (const auto row : dd.mytools) {
        const PropRow* prop = dd.cfgProp.find(row["tid"]);
        const auto resource = prop ? resourceOfShowtype(prop->showtype) : std::nullopt;
        // An item without a config row, or for a resource that is not short, is left out and uses
        // up no turn.
        if (resource && missing[*resource] > 0) byTurn[{turns[*resource]++, *resource}] = prop->id;
    }
    std::vector<int> items;
    for (const auto& [turn, item] : byTurn) items.push_back(item);
    if (const auto first = Lessons::itemFirst(Lessons::Picker::Resources)) putFirst(items, *first);
    return items;
}

void showNeed(Widget& row, const Gift& need, Count held) {
    row.setPicture("icon", getGiftsIcon(need.kind, need.id));
    row.setText("name", getGiftsTips(need.kind, need.id, need.count).name);
    row.setText("need", showKM(need.count) + "/");
    row.setText("have", showKM(held));
    row.child("have").setColor(held >= need.count ? palette::kGood : palette::kBad);
}

}  // namespace

// The meaning of amount depends on the job. For a building it picks the level whose row holds the
// cost, for the jobs priced by orderCost it is the number ordered, and research ignores it, as id
// alone finds the row.
BuyResources::Needs BuyResources::needsOf(QueueType job, int id, Count amount) {
    switch (job) {
        case queue::Build:
        case queue::SecondBuild: {
            const BuildingLevelRow& level = dd.cfgBuildingUp[id][amount];
            return {buildingCost(level), level.tid, level.tcount};
        }
        case queue::Research: return {researchCost(dd.cfgTecLv[id])};
        case queue::Training:
        case queue::Wall:
        case queue::Siege:
        case queue::Heal: return {orderCost(job, dd.cfgSoldier[id], amount, dd.myeffect)};
        default: throw Error("a job of queue {} takes no resources", int(job));
    }
}

void BuyResources::onCreate() {
    SheetDialog::onCreate();
    onTap("view/res/sure", [this] { pay(); });
    auto& strip = view().child<ItemStrip>("tools");
    strip.onResize([this](float growth) { settle(growth); });
    strip.onUse([](int item, ItemSource source) {
        qz.net->rpc(usePropRequest(item, 1, source), Mask::Clear);
        if (source == ItemSource::Buy) playSound(sound::Spend);
    });
}

void BuyResources::onShowBuyRes(QueueType job, int id, Count amount, std::function<void()> onPaid) {
    _needs = needsOf(job, id, amount);
    _callback = std::move(onPaid);
    const Wording wording = wordingOf(job);
    _action = wording.action;
    view().setText("title", langString(wording.title));
    // Needs _needs and _action to be set already, as it ends in showPrice, which reads both.
    showNeeds();

    // Chosen once, at opening. Later on, listen only refreshes the item that was used.
    const std::vector<int> items = helpfulItems(missingOf(_needs.resources));
    view().child<ItemStrip>("tools").setItems(items);
    view().show("tools", !items.empty());
    rise();
    listen();
}

void BuyResources::listen() {
    for (const Resource resource : kCityResources) {
        whileOpen(qz.net->bindProperty(columnOf(resource), [this] { showNeeds(); }));
    }
    // Gold has no row of its own, so only the price and its button are redrawn.
    whileOpen(qz.net->bindProperty(columnOf(Resource::Gold), [this] { showPrice(); }));
    whileOpen(qz.net->registerEvent(Qmb_prop_use, [this](const PropResult& result) {
        if (!result.code.ok()) return;
        view().child<ItemStrip>("tools").refresh(result.item);
        tutorial().GuideCheck();
    }));
}

// Gold for the missing resources plus the value of each missing item: with 5 needed, 2 held and a
// value of 10, the items add 30. Holding more than needed adds 0 and gives no discount.
Count BuyResources::price() const {
    const Count missingItems = _needs.itemCount - getToolsCount(_needs.item);
    const Count itemPrice = missingItems > 0 ? missingItems * dd.cfgProp[_needs.item].value : 0;
    return goldPrice(missingOf(_needs.resources)) + itemPrice;
}

void BuyResources::showNeeds() {
    auto& section = view().child<Widget>("res");
    std::size_t shown = 0;
    const auto showRow = [&](std::string_view name, bool visible, const Gift& need, Count held) {
        auto& row = section.child<Widget>(name);
        row.setVisible(visible);
        if (!visible) return;
        // Only visible rows are counted, so a hidden row leaves no gap in the striping.
        stripe(row, shown++);
        showNeed(row, need, held);
    };
    for (const Resource resource : kCityResources) {
        showRow(columnOf(resource), isShownAtThisLevel(resource), {GiftKind(resource), 0, _needs.resources[resource]},
                getResource(resource));
    }
    showRow("tool", _needs.itemCount > 0, {GiftKind::Item, _needs.item, _needs.itemCount}, getToolsCount(_needs.item));
    showPrice();
}

void BuyResources::showPrice() {
    const Count gold = price();
    view().setText("res/price", fmt::format("{} {} ", langString("可以使用"), getFormatMoney(gold)));
    auto& button = view().child<Widget>("res/sure");
    button.setGrey(gold > dd.gold());
    button.setSkin(gold > 0 ? "gold" : "green");
    // At a price of 0 the button bears the order's own action; above that it offers to make up the
    // difference.
    button.setText(langString(gold > 0 ? "补足" : _action));
}

void BuyResources::pay() {
    // The price is worked out afresh, as stock may have changed since the opening. The top-up
    // offer neither dismisses the sheet nor drops the callback.
    if (dd.gold() < price()) return offerTopUp();
    // A copy, so that the function outlives its own call even if it opens this sheet again and
    // replaces _callback.
    if (const auto callback = _callback) {
        playSound(sound::Spend);
        callback();
    }
    dismiss();
}

}  // namespace qelt
