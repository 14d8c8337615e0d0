/*
 * Lists the alliance's goods by category and sends purchases and restocks to the server. The
 * config's rows become items keyed by id, and a sorted list of ids per category decides which of
 * them are drawn. Stock counts are not part of the config: they come with the server's answers,
 * which update the items and redraw the rows. A tap on a row opens the buy view, which fixes the
 * price and balance that the amount slider and the commit then work with. What was asked for is
 * kept in fields until the answer arrives, so that the notice can tell of it.
 */
#include "game/view/union/shop/union_shop_layer.h"

#include <algorithm>

#include "engine/scene/actions.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/upward/toasts.h"
#include "game/kit/amount_slider.h"
#include "game/kit/gifts.h"
#include "game/kit/inner_panel.h"
#include "game/kit/kit.h"
#include "game/kit/list_tap.h"
#include "game/kit/row_table.h"
#include "state/alliance_research.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/alliance_perks.h"

namespace qelt {
namespace {

constexpr Long kBuyerRank = 2, kOfficerRank = 4;
constexpr std::size_t kRowsPerFill = 10;
constexpr float kSlide = 0.5F, kHelpSlide = 0.3F, kMoreDelay = 0.1F, kNudge = 20, kNudgeSeconds = 0.3F;
constexpr float kNoticeRise = 225;

void setLit(Widget& button, bool lit) {
    button.setActive(lit);
    button.child<Widget>("price").setColor(lit ? palette::kText : palette::kMuted);
}

}  // namespace

void UnionShopLayer::onCreate() {
    // Tabs count from 0 and categories from 1, so tab 0 is category 1. onShowUnionShop turns this
    // round with `_index - 1`.
    child<Tabs>("tabs").onSelect([this](int index) { selectCategory(index + 1); });
    onTap("bar/btn_info", [this] { showHelp(); });
    _buyView.attach(child<Widget>("panel_buyItem"),
                    {.seconds = kSlide, .close = &child<Widget>("panel_buyItem/btn_close")});
    _help.attach(child<Widget>("pop"),
                 {.rise = InnerPanel::Rise::Steady, .seconds = kHelpSlide, .shade = &child<Widget>("mask")});
    onTap("panel_buyItem/btn_commit", [this] { commit(); });
    auto& amount = child<AmountSlider>("panel_buyItem/amount");
    amount.setSlide(AmountSlider::Slide::ShareOfMost);
    amount.onChange([this](AmountSlider&, Count count) { onCount(count); });
    auto& list = child<RowTable>("list");
    list.onBounceBottom([this] { checkMore(); });
    // Draws no more rows than there is room for: 25 ids with a limit of 10 give 10 rows, and 4 ids
    // give 4. The index therefore stays within the shown category's list.
    list.setRows({.count = [this] { return int(std::min(shownIds().size(), _limit)); },
                  .fill = [this](Widget& row, int index) { fillRow(row, propData[shownIds()[std::size_t(index)]]); }});
    _spinner.attach(child("waiting/spinner"));
}

// The catalogue must be loaded before the lists, which are sorted from it, and the lists before
// the tab is selected. Loading also drops the known stock, so the List request is needed to bring
// it back. `_index` is not reset, so the category seen last is shown again.
void UnionShopLayer::onShowUnionShop() {
    loadCatalogue();
    initPropList();
    requestShopAction(UnionShopAction::List);
    _spinner.spin(false);
    _help.hide();
    _buyView.hide();
    child<RowTable>("list").scrollToTop();
    child<Tabs>("tabs").select(_index - 1);
    showBalances();
}

bool UnionShopLayer::onReturn() {
    // The help lies over the buy view, so it is tried first, and `||` lets one press close only
    // one of them.
    return _help.closeOnBack() || _buyView.closeOnBack();
}

bool UnionShopLayer::onBefore() {
    getUnionDetail();
    return true;
}

// Every request hides the buy view.
void UnionShopLayer::requestShopAction(UnionShopAction action, Id item, Count count) {
    qz.net->rpc(unionShopRequest(action, item, count), Mask::Clear);
    closeBuyView();
}

void UnionShopLayer::getUnionDetail() {
    qz.net->rpc(unionDetailRequest(dd.myUnion["unionid"]), Mask::Clear);
}

void UnionShopLayer::onStart() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_union_shopAction, [this](const UnionShop& r) { responPropList(r); }));
    whileOpen(net.registerEvent(Qmb_rpc_getUnionDetail, [this](const UnionDetail& r) { onNetGetUnionDetail(r); }));
    whileOpen(net.bindProperty("gold", [this](const FieldChange&) { updateGold(); }));
    showItems(true);
}

void UnionShopLayer::freePictures() {
    child<RowTable>("list").dropRows();
}

void UnionShopLayer::loadCatalogue() {
    propData.clear();
    // The query runs again only while its result is empty. The items themselves are rebuilt at
    // each call, with their names and tips looked up anew.
    if (_catalogue.empty()) _catalogue = allianceGoods(qz.dbmanager);
    for (const AllianceGoodsRow& row : _catalogue) {
        const PropRow* prop = dd.cfgProp.find(row.tid);
        if (!prop) continue;  // an item the config doesn't know is not sold
        // `num` is left at 0 here; responPropList fills it in.
        propData[row.tid] = {.pid = row.tid,
                             .purch = row.value,
                             .cost = row.buy,
                             .buytype = row.buytype,
                             .name = propName(*prop),
                             .tips = langString(prop->tips, {prop->tips1_lan}),
                             .showorder = prop->showorder,
                             .showlevel = prop->showlevel,
                             .bag = prop->bag};
    }
}

// Only the first four categories list anything; the fifth stays empty.
void UnionShopLayer::initPropList() {
    for (auto& list : propList) list.clear();
    const Long level = dd.myinfo["level"];
    for (const auto& [id, item] : propData) {
        // An item is listed from its `showlevel` on, that level included. A `bag` of 2 goes to
        // propList[1]; 0 or 5 goes nowhere.
        if (level < item.showlevel || item.bag < 1 || item.bag > 4) continue;
        propList[std::size_t(item.bag - 1)].push_back(id);
    }
    for (auto& list : propList) {
        // The ids were added in the map's ascending order, and a stable sort keeps that order
        // among items of equal `showorder`.
        std::ranges::stable_sort(list, {}, [this](Id id) { return propData[id].showorder; });
    }
}

Long UnionShopLayer::getZheKou() const {
    const auto charter = dd.myUnionTecs.findRow("id", alliance_tec::kCharter);
    // Without a charter row there is no discount.
    return charter ? charterDiscount(qz.dbmanager, charter["level"]) : 0;
}

// Takes the discount as an argument so that a fill of many rows looks up the charter only once.
// The buy view uses the other overload, which looks it up afresh.
Count UnionShopLayer::priceOf(const Item& item, Long discount) {
    return allianceShopPrice(item.cost, discount);
}

// The rows made room for stay so many across categories; a fill that may make more adds up to a page of them.
void UnionShopLayer::showItems(bool mayCreate) {
    const auto& ids = shownIds();
    // With 25 ids the limit goes 0, 10, 20, 25 over successive fills. It never shrinks: a category
    // of 4 leaves it at 25, and the table's row count takes the smaller number.
    if (mayCreate) _limit = std::max(_limit, std::min(ids.size(), _limit + kRowsPerFill));
    // Set before the refresh, because fillRow prices each row from it.
    _discount = getZheKou();
    child<RowTable>("list").refresh();
    child("empty").setVisible(ids.empty());
}

void UnionShopLayer::fillRow(Widget& row, const Item& item) {
    row.setText("name", item.name);
    row.setText("tips", item.tips);
    row.setText("num", std::to_string(item.num));
    showProp(row.child<ItemSlot>("slot"), int(item.pid), "");
    const auto& u = dd.myUnion;
    auto& restock = row.child<Widget>("btn_purchase");
    // The button carries the item's id in its tag, set at every fill, so a tap acts for the item
    // that the row shows now.
    restock.setTag(Tag(item.pid));
    // A negative price means the item can't be restocked, so the button is hidden even from
    // officers.
    restock.setVisible(u["unionofficial"] >= kOfficerRank && item.purch >= 0);
    restock.setText("price", getFormatMoney(item.purch));
    setLit(restock, u["nAllyFunds"] >= item.purch);
    restock.onTouch(listTap([this](Widget& b) { rowTapped(b, Mode::Restock); }));
    auto& buy = row.child<Widget>("btn_buy");
    buy.setTag(Tag(item.pid));
    buy.onTouch(listTap([this](Widget& b) { rowTapped(b, Mode::Buy); }));
    const Count cost = priceOf(item, _discount);
    buy.setText("price", getFormatMoney(cost));
    // Lit only with at least one in stock and enough contribution for one at the discounted price.
    setLit(buy, item.num >= 1 && u["unionpoint"] >= cost);
}

void UnionShopLayer::checkMore() {
    // A bounce is ignored while the waiting sign is up or the shop is hidden, so fills don't pile
    // up.
    if (child("waiting").isVisible() || !isVisible()) return;
    if (_limit >= shownIds().size()) return;
    _spinner.spin(true);
    // The fill comes a moment later: done at once, it would turn the spinner on and off within the
    // same call.
    performWithDelay(
        *this,
        [this] {
            showItems(true);
            _spinner.spin(false);
            child<RowTable>("list").scrollBy({0, kNudge}, kNudgeSeconds);
        },
        kMoreDelay);
}

void UnionShopLayer::selectCategory(int index) {
    _index = index;
    // A change of category makes no new room. A longer list shows its first `_limit` rows, and the
    // rest follow through checkMore.
    showItems(false);
    child<RowTable>("list").scrollToTop();
}

void UnionShopLayer::showBalances() {
    setText("bar/lab_cash", getFormatMoney(dd.myUnion["nAllyFunds"]));
    setText("bar/lab_coin", getFormatMoney(dd.myUnion["unionpoint"]));
}

void UnionShopLayer::updateGold() {
    showBalances();
    showItems(false);
}

void UnionShopLayer::rowTapped(Widget& button, Mode mode) {
    // The button's centre, in the shop's own coordinates, is kept until the answer comes, when
    // responPropList places its notice by it.
    pos = toLocal(button.toScreen(button.size().centre()));
    const Id item = Id(button.tag());
    // Only buying is tested for rank here; the restock button isn't shown below the officers'
    // rank.
    if (mode == Mode::Buy && dd.myUnion["unionofficial"] < kBuyerRank) {
        return tip("购买权限不足，需升级到2级会员");
    }
    showBuyView(mode, item);
}

void UnionShopLayer::showBuyView(Mode mode, Id id) {
    const Item& item = propData[id];
    _mode = mode;
    _buyItem = id;
    Widget& view = _buyView.panel();
    _buyView.show();
    view.setText("name", item.name);
    view.setText("tips", item.tips);
    view.setText("num", std::to_string(item.num));
    showProp(view.child<ItemSlot>("slot"), int(id), "");
    Count most = 0;
    if (mode == Mode::Buy) {
        // Price and balance stay as they are now while the view is open; onCount and commit both
        // work with them.
        price = priceOf(item);
        _balance = dd.myUnion["unionpoint"];
        view.setText("btn_commit", langString("购买"));
        view.setText("title", langString("道具购买"));
        // Buying is bounded by the stock, restocking by what the funds can pay for. Both are then
        // held at kShopMaxAmount.
        most = item.num;
        view.setPicture("cost_icon", "public/ic13.png");
    } else {
        price = item.purch;
        _balance = dd.myUnion["nAllyFunds"];
        view.setText("btn_commit", langString("进货"));
        view.setText("title", langString("道具进货"));
        most = restockMaximum(_balance, price);
        view.setPicture("cost_icon", "public/ic14.png");
    }
    most = std::min(most, kShopMaxAmount);
    view.setText("lab_max", fmt::format("/{}", most));
    auto& amount = view.child<AmountSlider>("amount");
    // The range never ends below its start: with nothing to be had the label reads "/0" while the
    // slider runs from 1 to 1.
    amount.setRange(1, std::max<Count>(most, 1));
    amount.setValue(1);
    // Called directly so that the cost is written for the new price even if the slider reports no
    // change, as when it already stood at 1.
    onCount(1);
}

void UnionShopLayer::closeBuyView() {
    _buyView.hide();
}

void UnionShopLayer::onCount(Count count) {
    curNum = std::max<Count>(count, 1);
    const Count total = curNum * price;
    auto& cost = child<Widget>("panel_buyItem/lab_cost");
    cost.setText(getFormatMoney(total));
    // Spending the whole balance is allowed: with a balance of 1200 and a price of 300, 4 pieces
    // stay in the normal colour and 5 turn it.
    cost.setColor(total > _balance ? palette::kBad : palette::kText);
}

void UnionShopLayer::commit() {
    const Count count = child<AmountSlider>("panel_buyItem/amount").value();
    if (count * price > _balance) return tip("点数不足");
    curNum = count;
    // Kept apart from `_buyItem`, which changes if another item's view is opened before the answer
    // comes. The restock notice takes its name from this id.
    if (_mode == Mode::Restock) jhID = _buyItem;
    requestShopAction(_mode == Mode::Buy ? UnionShopAction::Buy : UnionShopAction::Restock, _buyItem, count);
}

void UnionShopLayer::responPropList(const UnionShop& result) {
    if (refuse(result.code)) return;
    // The point is the shop's own, taken as the screen's: the rise lifts it from under the home's foot to the button.
    const Vec2 at = pos + Vec2{0, kNoticeRise};
    // A List answer matches neither branch and goes straight on to the stock update.
    if (result.action == UnionShopAction::Buy) {
        setToolCount(result.item, result.count);
        const auto found = propData.find(result.item);
        tip("成功购买{0}个{1}道具 ！", {curNum, found != propData.end() ? found->second.name : ""}, TipStyle::Good);
        toasts().showGiftNotice({GiftKind::UnionContribution, 0, price * curNum}, at, GiftSign::Loss);
    } else if (result.action == UnionShopAction::Restock) {
        const auto found = propData.find(jhID);
        tip("成功进货{0}个{1}道具 ！", {curNum, found != propData.end() ? found->second.name : ""}, TipStyle::Good);
        toasts().showGiftNotice({GiftKind::UnionFund, 0, curNum * price}, at, GiftSign::Loss);
    }
    for (const ShopRecord& row : result.rows) {
        // Looked up with find, since `propData[row.id]` would add a blank item for an id that the
        // catalogue doesn't have.
        if (const auto found = propData.find(row.id); found != propData.end()) found->second.num = row.num;
    }
    showBalances();
    showItems(false);
}

void UnionShopLayer::onNetGetUnionDetail(const UnionDetail& result) {
    if (!result.code.ok()) return tipCode(result.code);
    // A refused detail request leaves the rows as they are; a good one may also make room for more
    // of them.
    showItems(true);
}

void UnionShopLayer::showHelp() {
    _help.show();
}

}  // namespace qelt
