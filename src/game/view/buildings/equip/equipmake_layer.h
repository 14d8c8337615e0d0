// The forge: one piece of equipment, forged from the materials in four slots whose colours set the odds of the
// piece's colour. The slots fill themselves with the best materials held; a tap on one opens the screen's own
// material picker. While a forging of this piece runs, the screen follows it.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/base/handle.h"
#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "state/rules/forge.h"

namespace qelt {

class ItemSlot;
class Skeleton;

class equipmakeLayer : public Screen {
public:
    using Widget::show;

    void onShowEquipMake(int id);

    // The picker's choice for the slot in `_itemIndex`.
    void show(int item);
    void checkMake();
    void selectPro(int quality);
    void unselectPro();
    // The material picker, a panel of this screen; `value` and `closenow` are not read.
    void onShowMulTools(int type, int value, std::function<void(int item)> callback, bool closenow = true);

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    bool onReturn() override;
    void onEnd() override;

    // The screen.
    void onInit(int id);
    void InitData();
    void addSections();
    void showEquip();
    void fitStage();
    void onGetGemsInfo();
    void choice(int slot);
    void makeEquip();
    void sendForge();
    void startForgeAnimation();
    void stopForgeAnimation();
    void onEquipForge(Code code);
    void updatemake();
    void showTip(int slot);
    void hideTips();
    void openPop2();
    const ForgeRecipe* recipe() const;
    // The sections under the stage, made anew at each opening.
    enum class Part { Operate, Pro, Block, Equip };
    Widget& section(Part part);
    ItemSlot& slotWidget(int slot);

    // The slots and the odds.
    void AutoPutItem();
    void showSlot(int slot);
    void setPro();
    ForgeRefusal refusal() const;

    // The picker.
    void closeMulTools();
    void chooseCell(Widget& cell, int item);
    void confirmPick();

    int _id = 0;
    std::map<int, ForgeRecipe> _makecgf;
    std::map<Long, ForgeOdds> _presentcfg;
    std::vector<ForgeStock> _items;
    std::array<Id, kForgeSlots> _item{};
    std::array<bool, kForgeSlots> _itemhave{};
    int _itemIndex = 0;
    Long _pro = 0;
    int _havecolor = 1;
    bool _prerequisite = true;  // a recipe above level 1 has its lower piece
    bool _langfeile = false;
    ForgeRefusal _error = ForgeRefusal::None;
    bool _start = false;
    InnerPanel _rule;    // the forging's rule, "pop2"
    InnerPanel _picker;  // the material picker, "multools"
    Handle<Skeleton> _forging;
    std::array<Handle<Widget>, 4> _sections;  // by `Part`
    std::function<void(int)> _picked;         // the picker's callback
    int _pickerItem = 0;                      // the cell chosen in the picker
};

}  // namespace qelt
