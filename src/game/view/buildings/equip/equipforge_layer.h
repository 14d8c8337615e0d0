// The forge's catalogue: three level bands and three equipment slots, each piece with the range of its effects and
// whether the player holds its materials. A piece opens the forge screen.
#pragma once

#include <map>
#include <vector>

#include "framework/screen.h"
#include "state/config/item_queries.h"
#include "state/rules/forge.h"

namespace qelt {

class equipforgeLayer : public Screen {
public:
    void onShowEquipForge();

private:
    using Listed = ForgeablePieceRow;

    void onCreate() override;
    void onStart() override;

    void InitData();
    void selectpage(int page);
    void onSelectType(int type);
    void showEquip();
    void fillItem(Widget& item, int index);
    std::string effectLines(const Listed& row) const;
    void showReadiness(Widget& item, const Listed& row) const;
    void update();
    void openMake(int tag);

    int _page = 0;
    int _type = 0;
    std::map<int, ForgeRecipe> _makecgf;
    std::vector<Listed> _equiplist;  // entry n - 1 is the item with tag n
};

}  // namespace qelt
