// The war college: the five hero slots, the chosen hero with its bars and equipment, and the panels inside the same
// screen that dress the hero (warcollege_arms.cpp) and raise it with items (warcollege_items.cpp).
#pragma once

#include <optional>

#include "engine/base/handle.h"
#include "framework/screen.h"
#include "framework/screens/buildings.h"
#include "framework/screens/heroes.h"
#include "game/kit/inner_panel.h"
#include "game/view/heroes/arm_grid.h"
#include "native/net_table.h"

namespace qelt {

struct PropResult;
struct SetEquipResult;

class warcollegeLayer : public Screen, public WarCollegeView {
public:
    static constexpr int kSlots = 5;
    static constexpr int kArmSlots = 3;

    warcollegeLayer() { setPanelName("warcollegeLayer"); }

    void onShowWarCollege(const PlotArgs& plot);
    bool onReturn() override;

    // Selects that slot and draws it afresh.
    void updates(int row);
    void setHeroHp() override;
    void playAnimation(int row);
    // Gives the level-up sprite its skeleton, which the closing took away.
    void checkSpine();
    int selectedSlot() const override { return _selectIndex; }

private:
    // warcollege_layer.cpp
    void onCreate() override;
    void onStart() override;
    void onEnd() override;
    void freePictures() override;
    void onInit();
    void selectSlot(int row);
    void unSelect();
    void updateUnLock(ConstTableRow hero);
    void updateLock(int row);
    void updateBase(ConstTableRow hero);
    void updateArms(ConstTableRow hero, int slot);
    void drawEmptyArm(int slot, bool hint);
    void updateHp();
    void drawHealth(ConstTableRow hero);
    void drawPoints(ConstTableRow hero);
    void onArmSlot(int slot);
    void reborn();
    ConstTableRow selectedHero() const;

    // warcollege_arms.cpp
    void initPop();
    void showPopByType(int slot);
    void updatePopArms(ConstTableRow hero, int slot, int armRow, int cell);
    void showArmTips(ConstTableRow arm);
    void selectArm(Widget& cell);
    void wearOrTakeOff();
    void onArmSet(const SetEquipResult& result);
    void closePop();

    // warcollege_items.cpp
    void initExpPop();
    void initHPPop();
    void showPop2();
    void closePop2();
    void showPop3();
    void closePop3();
    void closePop4();
    void updatePop2(ConstTableRow hero, int item);
    void updatePop3();
    void showHeroBlock(Widget& panel, ConstTableRow hero, int level);
    void selectTool(int item);
    void useExpItem();
    void showBuyView(int item);
    void setQuantity(double quantity);
    void requestUseMessage(int item, Count count);
    void onPropUse(const PropResult& result);
    void onAddHp(Code code);
    void showProgressStep(ConstTableRow hero, int levelBefore);
    void stopProgress();

    // Shading that says whether the button can be used.
    static void setBtnLight(Widget& node, bool light);

    bool _init = false;
    int _pos = 0;
    int _selectIndex = 1;
    bool _inProgress = false;
    int _oldLevel = 0;

    // Over the screen, each behind the shade "masking": the equipment to wear, the experience items, the health
    // item, and the number of an experience item to use, which takes the experience panel's place.
    InnerPanel _arms, _exp, _health, _buyView;

    int _armsIndex = 1;
    int _oldArmRow = 0;            // of `myArms`; 0 for none
    std::optional<ArmGrid> _grid;  // the cells of `show`

    int _toolId = 0;
    int _buyItem = 0;
    double curNum = 1;
};

}  // namespace qelt
