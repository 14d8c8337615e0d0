// The alliance shop, which the alliance home shows as its second tab: the alliance's stock of each item by category,
// bought by members of rank 2 and up with their contribution at the charter's discount, and restocked by officers
// from the alliance's funds.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "game/kit/spinner.h"
#include "message/union/lists.h"
#include "message/union/perks.h"
#include "native/net_table.h"
#include "state/config/store_queries.h"

namespace qelt {

class UnionShopLayer : public Screen {
public:
    void onShowUnionShop();
    // Closes the help or the buy view, when one is open.
    bool onReturn() override;

private:
    struct Item {
        Id pid = 0;
        Count purch = 0;  // restocking one, in funds; below 0 it can't be
        Count cost = 0;   // buying one, in contribution, before the discount
        Long buytype = 0;
        std::string name, tips;
        int showorder = 0, showlevel = 0, bag = 0;
        Count num = 0;  // in stock
    };
    enum class Mode { Buy = 1, Restock = 3 };

    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void freePictures() override;

    void requestShopAction(UnionShopAction action, Id item = 0, Count count = 0);
    void getUnionDetail();
    void loadCatalogue();
    void initPropList();
    Long getZheKou() const;  // the discount, in thousandths
    Count priceOf(const Item& item) const { return priceOf(item, getZheKou()); }
    static Count priceOf(const Item& item, Long discount);
    void showItems(bool mayCreate);
    const std::vector<Id>& shownIds() const { return propList[std::size_t(_index - 1)]; }
    void fillRow(Widget& row, const Item& item);
    void checkMore();
    void selectCategory(int index);
    void showBalances();
    void updateGold();
    void rowTapped(Widget& button, Mode mode);

    void showBuyView(Mode mode, Id item);
    void closeBuyView();
    void onCount(Count count);
    void commit();
    void responPropList(const UnionShop& result);
    void onNetGetUnionDetail(const UnionDetail& result);
    void showHelp();

    std::vector<AllianceGoodsRow> _catalogue;  // the config's rows, read once
    std::map<Id, Item> propData;
    std::array<std::vector<Id>, 5> propList;
    int _index = 1;
    std::size_t _limit = 0;  // rows that the fills have made room for
    Long _discount = 0;      // as the rows were last filled
    Mode _mode = Mode::Buy;
    Id _buyItem = 0;
    Count curNum = 1;
    Count price = 0;
    Count _balance = 0;  // as the buy view opened
    Id jhID = 0;
    Vec2 pos;
    Spinner _spinner;
    InnerPanel _buyView, _help;  // the help over the buy view
};

}  // namespace qelt
