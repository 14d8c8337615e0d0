// The blacksmith's store-room: what the player holds for the forge, on four tabs of grids, with the details of the
// thing chosen and what can be done with it: fusing, grinding an alloy, raising a crystal, equipping or selling a
// piece.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/actions.h"
#include "framework/screen.h"
#include "game/kit/cell_grid.h"
#include "native/numbers.h"

namespace qelt {

struct GainResult;
struct PropList;

class warehouseLayer : public Screen {
public:
    enum Tab { Materials = 1, Gems = 2, Crystals = 3, Equipment = 4 };

    void onShowWarehouseLayer();
    // Draws the current tab afresh from the tables, with nothing chosen.
    void updateList();

private:
    // One grid's entries: item ids on the first two tabs, table rows on the others.
    struct List {
        std::optional<CellGrid> grid;
        std::vector<Long> entries;
        std::size_t placed = 0;
        ActionId timer{};
        std::optional<int> chosen;
    };

    void onCreate() override;
    void onStart() override;
    void onEnd() override;

    void selectTab(Tab tab);
    List& current() { return _lists[std::size_t(_selectType - 1)]; }
    ScrollView& viewOf(Tab tab);
    std::vector<Long> entriesOf(Tab tab) const;
    void stopFilling();
    void place(Tab tab, std::size_t position);
    void placeBlanks(Tab tab);
    void fillTick(Tab tab);

    void addMaterialItem(Widget& cell, Long item);
    void addGemItem(Widget& cell, Long item);
    void addCryItem(Widget& cell, int row);
    void addEquipItem(Widget& cell, int row);
    void onClickCell(Tab tab, Widget& cell);

    Widget& fusingPane(Long item);
    void showMaterialTips(Long item, int position);
    void showGemTips(Long item, int position);
    void showCryTips(int row, int position);
    void showEquipTips(int row, int position);
    void showPane(Widget& pane, int position);

    void onFuse();
    void onDecompose(Long gem);
    void onUpgrade(Long cid);
    void onEquip();
    void onSell(Long tid);

    void onGemDecompose(const GainResult& result);
    void onEquipSell(Code code);
    void onGetMyPropsInfo(const PropList& result);
    void onGetMyCrystalInfo(const PropList& result);

    static constexpr int _rows = 6;
    Tab _selectType = Equipment;
    Count _sell_silver = 0;
    std::array<List, 4> _lists;
};

}  // namespace qelt
