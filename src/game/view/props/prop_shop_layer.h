// The item screen: the items that the server sells, and those held, in five categories; buying, using, composing and
// the egg-hammer exchange.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/screen.h"
#include "game/view/props/quantity_dialog.h"
#include "state/rules/prop_shop.h"

namespace qelt {

class Skeleton;
struct Drops;
struct PropResult;

class PropShopLayer : public Screen {
public:
    bool onShowShop(int parent);

    // The hammer animation, while one is kept on the HUD.
    static Skeleton* findHammer();

private:
    struct PropData {
        Count cost = 0;
        Count num = 0;
    };

    void onCreate() override;
    void onStart() override;
    void onEnd() override;
    bool onReturn() override;

    void selectTab(ShopTab tab);
    void selectCategory(int category);
    void loadPropData();
    void updateCount();
    void initPropList();
    void reloadData();
    void darwItem(Widget& cell, int idx);
    void showBuyView(QuantityDialog::Mode mode, int item);
    void onBuy(Widget& button, int item);
    void onUse(int item);
    void onCompose(int item);
    void UseHammer(int item);
    void requestBuyMessage(int item, Count num);
    void requestUseMessage(int item, Count num);

    void responPropBuy(const PropResult& result);
    void responPropUse(const PropResult& result);
    void onItemExchange(Code code);
    void popRewardDialog(const Drops& drops);
    void endHammer();

    std::optional<QuantityDialog> _dialog;
    std::shared_ptr<int> _smash;  // the hammer whose smash the animation sends when it completes; 0 once sent
    std::map<int, PropData> propData;
    std::vector<int> _data;  // the listed items of the category shown
    ShopTab _index = ShopTab::Shop;
    int _itemIndex = 1;
    int _parent = 0;
    Vec2 pos;  // of the buy button last tapped
    bool _isplaying = false;
};

}  // namespace qelt
