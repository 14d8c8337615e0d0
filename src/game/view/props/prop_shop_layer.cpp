/*
 * Lists the items on sale or held, one category at a time, and carries taps on them to the
 * quantity dialog, the hammer exchange or the compose pop-ups. Prices go from the configuration
 * table into a map, held counts are merged into it, and the ids that the rows draw are chosen with
 * those counts, so the three steps must run in that order. Purchases, uses and exchanges go out as
 * requests, and their replies bring the list up to date. The hammer animation hangs on the HUD,
 * not in this screen, so it has to be removed separately.
 */
#include "game/view/props/prop_shop_layer.h"

#include "engine/anim/skeleton.h"
#include "engine/scene/director.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/buildings.h"
#include "framework/screens/hud.h"
#include "framework/screens/tasks.h"
#include "framework/sounds.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/hud_layers.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "game/guide/lessons.h"
#include "game/kit/gifts.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "message/events/military.h"
#include "message/events/rewards.h"
#include "message/global_message.h"
#include "message/prop_message.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

// `findHammer` looks the animation up by this tag, since no pointer to it is kept.
constexpr Tag kHammerTag = 100001;
constexpr float kNoticeRise = 225;
constexpr Id kEgg = 1209;
constexpr Id kThankYouLetter = 1294;
constexpr Id kFirstLetter = 1110, kLastLetter = 1120;

// Null means that the item has no animation; `UseHammer` then exchanges it at once and asks for
// the letter instead of an egg.
const char* hammerAnimation(int item) {
    switch (item) {
        case 1201: return "jinchuizi_play";
        case 1202: return "tiechuizi_play";
        case 1203: return "muchuizi_play";
        default: return nullptr;
    }
}

}  // namespace

// Null when there is no HUD, or when no hammer is on its effect layer.
Skeleton* PropShopLayer::findHammer() {
    HudLayers* shown = sceneHudLayers();
    return shown ? shown->layer(HudLayers::Layer::Effect).findChild<Skeleton>(kHammerTag) : nullptr;
}

// Clears the box and any smash under way, so that a hammer left in mid-swing cannot block the next
// one through `_isplaying`.
bool PropShopLayer::onShowShop(int parent) {
    _parent = parent;
    _dialog->close();
    endHammer();
    if (Lessons::opensShopTab()) selectTab(ShopTab::Shop);
    return true;
}

void PropShopLayer::onCreate() {
    // Later code dereferences `_dialog` unchecked, so it is built before anything else here.
    _dialog.emplace(child<Widget>("panel_buyItem"));
    child<Tabs>("btns").onSelect([this](int index) {
        selectTab(index == 0 ? ShopTab::Shop : ShopTab::Bag);
        initPropList();
        if (_index == ShopTab::Bag) tutorial().GuideCheck();
    });
    child<Tabs>("panel_top").onSelect([this](int index) {
        // Tab indexes start at 0 and categories at 1: index 2 is category 3.
        selectCategory(index + 1);
        initPropList();
        tutorial().GuideCheck();
    });
    // A tap on the category shown lists it again from the top.
    for (int category = 1; category <= kShopCategories; ++category) {
        auto& tab = child<Widget>(fmt::format("panel_top/btn_navi{}", category));
        tab.onTouch([this, category](Widget&, TouchPhase phase) {
            // Handles just the category already chosen; a tap on another one goes through
            // `onSelect` above.
            if (phase != TouchPhase::Ended || category != _itemIndex) return;
            initPropList();
            tutorial().GuideCheck();
        });
    }
    // The callbacks read `_data` whenever the list asks for rows, so a change to it has to be
    // followed by a `refresh`.
    child<RowTable>("panel_props/list")
        .setRows({.count = [this] { return int(_data.size()); },
                  .fill = [this](Widget& cell, int idx) { darwItem(cell, idx); }});
    selectTab(ShopTab::Shop);
    selectCategory(1);
}

void PropShopLayer::onStart() {
    whileOpen(qz.net->registerEvent(Qmb_prop_buy, [this](const PropResult& r) { responPropBuy(r); }));
    whileOpen(qz.net->registerEvent(Qmb_prop_use, [this](const PropResult& r) { responPropUse(r); }));
    whileOpen(qz.net->registerEvent(Qmb_notify_SNGetBonus, [this](const Drops& d) { popRewardDialog(d); }));
    whileOpen(qz.net->registerEvent(Qmb_ItemExchange, [this](Code code) { onItemExchange(code); }));
    // Prices come first: `updateCount`, run by `initPropList`, fills in counts only for ids
    // already in `propData`.
    loadPropData();
    initPropList();
}

bool PropShopLayer::onReturn() {
    // An open quantity box takes the step back for itself; the public dialogs are tried only when
    // it is closed.
    if (_dialog->isOpen()) {
        _dialog->close();
        return true;
    }
    return dialogs().closePublic();
}

void PropShopLayer::onEnd() {
    _dialog->close();
    endHammer();
    if (!isBeingReplaced()) hudBars().unSelectBtns();
    pop.onClosePopDialog(screen::reward);
    if (pop.isShowing(screen::barrack)) qz.net->rpc(soldierTechRequest(), Mask::Clear);
    // Empties the icon of each row that has a cell at the moment; rows without one give null and
    // are passed over.
    for (int row = 0; row < int(_data.size()); ++row) {
        if (Widget* cell = child<RowTable>("panel_props/list").findRow(row))
            cell->child<Widget>("icon").setPicture("icon", "");
    }
}

void PropShopLayer::selectTab(ShopTab tab) {
    _index = tab;
    auto& tabs = child<Tabs>("btns");
    tabs.select(tab == ShopTab::Shop ? 0 : 1);
}

void PropShopLayer::selectCategory(int category) {
    _itemIndex = category;
    child<Tabs>("panel_top").select(category - 1);
}

void PropShopLayer::loadPropData() {
    propData.clear();
    // A fresh entry has a count of 0, so `updateCount` must run before counts are read again.
    for (const PropRow& item : dd.cfgProp) propData[item.id] = {.cost = item.value};
}

void PropShopLayer::updateCount() {
    // An item that is no longer held has no row to say so, hence the reset before the held rows
    // are read.
    for (auto& [item, data] : propData) data.num = 0;
    for (const auto held : dd.mytools) {
        // `find` rather than `[]`, so that a held item outside the price table does not add an
        // entry with a cost of 0.
        if (const auto found = propData.find(held.as<int>("tid")); found != propData.end())
            found->second.num = held["count"];
    }
    // In the bag, an item used up leaves the list: with counts of 5, 0 and 2, the first and third
    // ids stay. The shop keeps items of which none is held.
    if (_index == ShopTab::Bag) std::erase_if(_data, [this](int item) { return propData[item].num <= 0; });
}

void PropShopLayer::initPropList() {
    // Must come before `listedItems`, which asks for the counts through its callback.
    updateCount();
    _data = listedItems(dd.cfgProp, _index, _itemIndex, dd.myinfo.as<int>("level"),
                        [this](int item) { return propData[item].num; });
    auto& list = child<RowTable>("panel_props/list");
    list.refresh();
    list.scrollToTop();
    show("panel_props/empty", _data.empty());
}

// A refresh leaves the list where it stands.
void PropShopLayer::reloadData() {
    // May shorten `_data`, so it comes before the refresh reads the number of rows.
    updateCount();
    child<RowTable>("panel_props/list").refresh();
    show("panel_props/empty", _data.empty());
}

void PropShopLayer::darwItem(Widget& cell, int idx) {
    const int item = _data[std::size_t(idx)];
    const PropRow& prop = dd.cfgProp[item];
    const Count held = propData[item].num;
    // The tag tells which item the cell was last filled with, so name, icon and price are written
    // only when a cell passes to another item. The tap handlers read the tag at the time of the
    // tap, and so act on the item that the cell holds then.
    if (cell.tag() != item) {
        cell.setTag(item);
        const GiftTips tips = getGiftsTips(GiftKind::Item, item, 1);
        cell.setText("lab_name", tips.name);
        cell.setText("lab_info", tips.tip);
        showProp(cell.child<ItemSlot>("icon"), item, "");
        cell.child<Widget>("btn_buy").setText("count", getFormatMoney(propData[item].cost));
        cell.onTap("btn_buy", [this, &cell] { onBuy(cell.child<Widget>("btn_buy"), int(cell.tag())); });
        cell.onTap("btn_use", [this, &cell] { onUse(int(cell.tag())); });
        cell.onTap("btn_use2", [this, &cell] { onUse(int(cell.tag())); });
        cell.onTap("btn_use3", [this, &cell] { onCompose(int(cell.tag())); });
    }
    // The count and the buttons can change while the item stays the same, as after a purchase, so
    // they are set on every draw.
    cell.setText("lab_num", langString("拥有：{0}", getFormatMoney(held)));
    const RowButtons buttons = rowButtons(_index, prop.inbag, held);
    cell.show("btn_buy", buttons.buy);
    cell.show("btn_use", buttons.use);
    cell.show("btn_use2", buttons.useInBag);
    cell.show("btn_use3", buttons.compose);
}

void PropShopLayer::onBuy(Widget& button, int item) {
    // Tests the price of one: with 100 gold, a cost of 100 opens the box and 101 offers a top-up.
    if (propData[item].cost > dd.gold()) return offerTopUp();
    // Kept for the server's reply, which shows the gold spent above this button.
    pos = button.screenBounds().centre();
    showBuyView(QuantityDialog::Mode::Buy, item);
}

void PropShopLayer::onUse(int item) {
    if (bagUse(dd.cfgProp[item].inbag) == BagUse::Exchange) return UseHammer(item);
    showBuyView(QuantityDialog::Mode::Use, item);
}

void PropShopLayer::onCompose(int item) {
    // Both ends belong to the range: 1110 and 1120 open the first pop-up, while 1121 opens the
    // second, which is given the item.
    if (item >= kFirstLetter && item <= kLastLetter) {
        pop.onShowPopDialog(screen::hechengex);
    } else {
        pop.onShowPopDialog(screen::hechengJump, item);
    }
    goBack();
}

void PropShopLayer::showBuyView(QuantityDialog::Mode mode, int item) {
    const bool buying = mode == QuantityDialog::Mode::Buy;
    const Count held = propData[item].num;
    _dialog->open({.mode = mode,
                   .item = item,
                   .ceiling = quantityCeiling(buying ? ShopTab::Shop : ShopTab::Bag, held),
                   .price = propData[item].cost,
                   .budget = dd.gold(),
                   .onConfirm =
                       [this, buying, item](Count count) {
                           // The box serves both modes; only buying makes a sound, and it does so
                           // on sending, before the server has answered.
                           if (!buying) return requestUseMessage(item, count);
                           playSound(sound::Spend);
                           requestBuyMessage(item, count);
                       },
                   .onShown = buying ? std::function<void()>() : [] { tutorial().GuideCheck(); }});
}

void PropShopLayer::requestBuyMessage(int item, Count num) {
    qz.net->rpc(buyPropRequest(item, num), Mask::Clear);
}

void PropShopLayer::requestUseMessage(int item, Count num) {
    qz.net->rpc(usePropRequest(item, num), Mask::Clear);
}

void PropShopLayer::UseHammer(int item) {
    // One smash at a time: the flag stays set until `endHammer`, which the server's answer calls,
    // so taps in between send nothing.
    if (_isplaying) return;
    const PropRow& prop = dd.cfgProp[item];
    if (!hammerAnimation(item)) {
        if (getToolsCount(kThankYouLetter) < 1) return tip("缺少感恩的信");
        return qz.net->rpc(itemExchangeRequest(prop.drop), Mask::Clear);
    }
    if (getToolsCount(kEgg) < 1) return tip("没有彩蛋");

    Skeleton* hammer = findHammer();
    if (!hammer) {
        Node& effects = hudLayers().layer(HudLayers::Layer::Effect);
        hammer = &effects.add<Skeleton>("images/active/zadan");
        hammer->setTag(kHammerTag);
        hammer->setPosition(director().screenSize().centre());
        _smash = std::make_shared<int>(0);
        // The handler holds the shared number and not the screen, so it does not depend on how
        // long this object lives.
        hammer->onComplete([smash = _smash](const std::string&) {
            if (*smash == 0) return;
            // `exchange` clears the number as it reads it: 1202 is sent once, and a further
            // completion finds 0 and returns.
            const int drop = dd.cfgProp[std::exchange(*smash, 0)].drop;
            qz.net->rpc(itemExchangeRequest(drop), Mask::Clear);
        });
    }
    *_smash = item;
    playSound("zadan2");
    hammer->reset();
    hammer->play(hammerAnimation(item));
    _isplaying = true;
}

void PropShopLayer::endHammer() {
    _isplaying = false;
    if (Skeleton* hammer = findHammer()) hammer->removeFromParent();
}

void PropShopLayer::responPropBuy(const PropResult& result) {
    if (!result.code.ok()) return tip("道具购买失败 ！");
    // Closing the box only hides it, so the slider still holds the number that was confirmed.
    const Count count = _dialog->quantity();
    const int item = result.item;
    tip("成功购买{0}个{1}道具 ！", {count, getGiftsTips(GiftKind::Item, item, 1).name}, TipStyle::Good);
    // The shop may have changed its offer meanwhile: then it shows no price paid.
    if (const auto sold = propData.find(item); sold != propData.end()) {
        // 3 bought at 50 each show as a loss of 150.
        toasts().showGiftNotice({GiftKind::Gold, 0, saturatingMul(count, sold->second.cost)},
                                pos + Vec2{0, kNoticeRise}, GiftSign::Loss);
    }
    reloadData();
}

void PropShopLayer::responPropUse(const PropResult& result) {
    if (refuse(result.code)) return;
    // Lists afresh from the top, whereas a purchase keeps the player's place.
    loadPropData();
    initPropList();
    // A tutorial step on the dialog's "Use" has moved on and put its mask up, and waits for the outcome.
    tutorial().GuideCheck();
}

// A refusal frees the hammers too: the reader has told why.
void PropShopLayer::onItemExchange(Code code) {
    endHammer();
    if (!code.ok()) return;
    loadPropData();
    initPropList();
}

void PropShopLayer::popRewardDialog(const Drops& drops) {
    if (drops.gifts.empty()) return;
    // Drops from other sources are not shown by this screen.
    if (drops.from != DropSource::Item && drops.from != DropSource::GiftCode) return;
    pop.onShowPopDialog(screen::reward, {.gifts = drops.gifts});
}

}  // namespace qelt
