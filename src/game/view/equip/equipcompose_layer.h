// Fusion: five of a material, or of an alloy, and a fee in silver make one of the next quality or level. Two tabs of
// grids list what is held; the info panel shows the chosen one's recipe, and its pane the button that fuses.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/screen.h"
#include "game/kit/cell_grid.h"
#include "native/numbers.h"

namespace qelt {

class equipcomposeLayer : public Screen {
public:
    void onShowEquipCompose();

private:
    struct Entry {
        Id id = 0;
        Count count = 0;  // held when the list was made
        int color = 0;
        Id tool = 0;  // what five of it make; 0 for nothing
        Count money = 0;
        int level = 0;  // of an alloy
    };
    struct Recipe {
        Id tool = 0;
        Count money = 0;
    };

    static bool sortFun(const Entry& a, const Entry& b);
    static bool sortFun1(const Entry& a, const Entry& b);

    void onCreate() override;
    void onStart() override;
    void onEnd() override;

    void InitData();
    void onGetGemsInfo();
    void switchmenu();
    void selectType(int type);
    const std::vector<Entry>& entries() const { return _type == 1 ? _items : _gems; }
    CellGrid& grid() { return _type == 1 ? *_itemGrid : *_gemGrid; }
    void showItems(int more);
    void showGems(int more);
    void updateView();
    void getMoreItems();
    void selectItem(Widget& cell);
    void cancelTips();
    void showChosen();
    void showItemsInfo();
    void showGemsInfo();
    void showInfoForItems();
    void showInfoForGems();
    void resetInfo();
    void okEvent();
    void onGemsCompose(Code code);
    void playFusion();

    int _type = 1;
    int _index = 0;
    std::map<Id, Recipe> _compcfg;
    std::vector<Entry> _items;
    std::vector<Entry> _gems;
    std::optional<CellGrid> _itemGrid;
    std::optional<CellGrid> _gemGrid;
};

}  // namespace qelt
