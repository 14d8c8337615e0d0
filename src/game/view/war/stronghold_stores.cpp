/*
 * Runs a held stronghold's two stores, items and mines, each with its own stock and cooldown.
 * Opening requests both lists; each good answer replaces its whole store and, unless it closes the
 * screen, redraws through `showListInfo`. What is on screen depends on `_type` and `_typeEx`, and
 * `shownRows` turns them into the current store's rows, or null when there is nothing to list. A
 * one-second beat then keeps the buy buttons in step with stock and cooldown.
 */
#include "game/view/war/stronghold_stores.h"

#include <cmath>

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/upward/scene_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "game/kit/row_table.h"
#include "game/world/world_control.h"
#include "state/config/world_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

// These are the second tab bar's index plus 1, and the first two are also the store numbers that
// `storeRowEntry` builds config ids from.
constexpr int kItems = 1, kMines = 2, kSoon = 3;
constexpr int kHome = 1;

const StrongholdRow* entryOf(int store, int pos) {
    for (const StrongholdRow& row : dd.cfgStrongHold) {
        if (row.id == storeRowEntry(store, pos)) return &row;
    }
    return nullptr;
}

}  // namespace

// Store 2, position 3 gives 203. Positions run from 1 and must stay below 100: position 101 of
// store 1 would give 201, the first entry of store 2.
int storeRowEntry(int store, int pos) {
    return 100 * store + pos;
}

void StrongholdInfoEx::onCreate() {
    child<Tabs>("topNavi").onSelect([this](int index) { selectTypeEx(index + 1); });
    child<Tabs>("type").onSelect([this](int index) { selectType(index + 1); });
    child<RowTable>("list").setRows({.count =
                                         [this] {
                                             const std::vector<StoreRow>* rows = shownRows();
                                             return rows ? int(rows->size()) : 0;
                                         },
                                     .fill = [this](Widget& row, int index) { fillRow(row, index + 1); },
                                     .model = [this](int) { return _typeEx == kItems ? "item" : "item2"; },
                                     .fitted = true});
    auto& cooldown = child<Countdown>("time/time");
    cooldown.setLead(labelCaption(langString("CD"), Colon::Narrow) + " ");
    cooldown.setFormat(zeroWhenDone);
}

void StrongholdInfoEx::onShowStrongholdInfoEx(int id) {
    _id = id;
    child<Widget>("info").setPicture("ico", "images/bank/bank_back2.jpg");
}

// The layer is reused, so both tab choices are reset before anything is drawn. The handlers are
// registered before the requests, and as each answer fills only its own store, they may come in
// either order.
bool StrongholdInfoEx::onBefore() {
    _type = kHome;
    _typeEx = kItems;
    child<Tabs>("topNavi").select(0);
    child<Tabs>("type").select(0);
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_GetLCStrongholdItemStore, [this](const ItemStoreDetail& r) { onItemStore(r); }));
    whileOpen(net.registerEvent(Qmb_GetLCStrongholdMineStore, [this](const MineStoreDetail& r) { onMineStore(r); }));
    net.rpc(mineStoreRequest(_id, StoreOperation::List), Mask::Clear);
    net.rpc(itemStoreRequest(_id, StoreOperation::List), Mask::Clear);
    showListInfo();
    return true;
}

void StrongholdInfoEx::onStart() {
    // The source is asked for the store on show, so the one countdown serves both; with no rows it
    // has nothing to count.
    child<Countdown>("time/time").countWhileOpen(*this, [this]() -> std::optional<Seconds> {
        if (!shownRows()) return std::nullopt;
        return shownCooldown();
    });
    eachSecond([this] { update(); });
}

void StrongholdInfoEx::onEnd() {
    // The next stronghold must not be shown with this one's stock.
    _items = {};
    _mines = {};
    child<RowTable>("list").dropRows();
    child<Widget>("info").setPicture("ico", "");
}

// The names cross: the top tabs come here and set `_type`, while `selectType` sets `_typeEx`, the
// store within the first tab.
void StrongholdInfoEx::selectTypeEx(int type) {
    _type = type;
    showListInfo();
}

void StrongholdInfoEx::selectType(int type) {
    _typeEx = type;
    showListInfo();
}

// The list starts again at its top.
void StrongholdInfoEx::showListInfo() {
    auto& list = child<RowTable>("list");
    list.refresh();
    list.scrollToTop();
    const bool home = _type == kHome;
    for (const char* part : {"info", "type"}) show(part, home);
    show("list4", !home);
    show("list3", home && _typeEx == kSoon);
    show("list", home && _typeEx != kSoon);
    show("time", home && _typeEx != kSoon);
    // Visibility is settled above for every case; only a real store goes on to the cooldown and
    // the buttons.
    if (!home || _typeEx == kSoon) return;

    if (!shownRows()) return;
    child<Countdown>("time/time").showUntil(shownCooldown());
    update();
}

void StrongholdInfoEx::fillRow(Widget& made, int pos) {
    const StoreRow& row = (*shownRows())[std::size_t(pos - 1)];
    // The tap keeps the position, not the row: each answer replaces the vector, and a reference
    // held from here would dangle.
    made.child<Widget>("buy").onTouch(listTap([this, pos](Widget&) { onBuy(pos); }));
    made.setText("buy/Label", langString("购买"));
    made.setText("ally", getFormatMoney(row.price));
    // Only items show what is left: a stock of 5 with 2 bought gives 3. If no config entry
    // matches, the lines below leave picture, name and text as they are.
    if (_typeEx == kItems) made.setText("count/count", std::to_string(row.stock - row.bought));
    if (const StrongholdRow* entry = entryOf(_typeEx, pos)) {
        made.setPicture("ico/ico", fmt::format("images/icon/Stronghold/{}.png", entry->pic));
        made.setText("name", langString(entry->name));
        made.setText("info", langString(entry->disc));
    }
    showOpen(made, row);
}

void StrongholdInfoEx::showOpen(Widget& made, const StoreRow& row) const {
    // Items open while at least one is left, whatever their cooldown; mines open once the cooldown
    // has passed, whatever their stock.
    const bool open = _typeEx == kItems ? row.stock - row.bought >= 1 : shownCooldown() <= getServerTime();
    made.child<Widget>("buy").setActive(open);
}

// An empty store gives null too, so callers have one test for "nothing to list". The pointer leads
// into `_items` or `_mines` and must not be kept past the next answer or `onEnd`.
const std::vector<StoreRow>* StrongholdInfoEx::shownRows() const {
    if (_type != kHome || _typeEx == kSoon) return nullptr;
    const std::vector<StoreRow>& rows = _typeEx == kItems ? _items.rows : _mines.rows;
    return rows.empty() ? nullptr : &rows;
}

Seconds StrongholdInfoEx::shownCooldown() const {
    return _typeEx == kItems ? _items.cooldown : _mines.cooldown;
}

// What can be bought now; the cooldown's countdown comes before it on the beat.
void StrongholdInfoEx::update() {
    const std::vector<StoreRow>* rows = shownRows();
    if (!rows) return;
    auto& list = child<RowTable>("list");
    for (std::size_t i = 0; i < rows->size(); ++i) {
        // `findRow` may give null for a row that is not made; it is skipped, as `fillRow` sets the
        // button when it makes one.
        if (Widget* made = list.findRow(int(i))) showOpen(*made, (*rows)[i]);
    }
}

void StrongholdInfoEx::onBuy(int pos) {
    if (_typeEx == kItems) {
        const auto& rows = _items.rows;
        // The stock is read again at the tap, as it may have changed since the row was made. With
        // 2 rows, position 3 gets the tip instead of reading past the end.
        if (pos < 1 || pos > int(rows.size()) ||
            rows[std::size_t(pos - 1)].stock - rows[std::size_t(pos - 1)].bought < 1) {
            return tip("可购买数量不足");
        }
        return qz.net->rpc(itemStoreRequest(_id, StoreOperation::Buy, pos), Mask::Clear);
    }
    qz.net->rpc(mineStoreRequest(_id, StoreOperation::Buy, pos), Mask::Clear);
}

void StrongholdInfoEx::onItemStore(const ItemStoreDetail& store) {
    // A refused request leaves the stock on show as it was.
    if (!store.code.ok()) return;
    _items = store;
    showListInfo();
    if (store.operation == StoreOperation::Buy) tip("购买成功", TipStyle::Good);
}

void StrongholdInfoEx::onMineStore(const MineStoreDetail& store) {
    if (!store.code.ok()) return;
    _mines = store;
    // A bought mine ends the visit: the map moves to its cell and the screen closes, so only a
    // plain listing is redrawn.
    if (store.operation != StoreOperation::Buy) return showListInfo();
    tip("购买成功", TipStyle::Good);
    if (dd.worldLayer) {
        // The two calls number cells one apart: for cell 501 the map is centred with 500, while
        // `showGid` takes 501. With no world layer both are skipped and the screen still closes.
        dd.worldLayer->setSceneCenterByGid(store.cell - 1LL, true);
        worldControl().showGid(store.cell, false);
    }
    close();
}

}  // namespace qelt
