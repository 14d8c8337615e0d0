// A hero's points against zombies: the three attributes, adding free points to one, and a reset for an item.
#pragma once

#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "native/numbers.h"

namespace qelt {

class heroskillLayerEx : public Screen {
public:
    void onShowHeroskillLayerEx(int row);
    bool onReturn() override;

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    void freePictures() override;
    void setinfo();
    void onSelect(int type);
    void updatePopinfo();
    void openPop();
    void closePop();
    void onMinu();
    void onadd();
    void onSave();
    void onReset();
    void heroSkillAction(int type, std::int64_t hid, int count);
    void onHeroSkillAction(Code code);
    Count freePoints() const;

    InnerPanel _pop;  // the points of one attribute
    int _selectindex = 1;
    int _selectPoint = 1;
    int _points = 0;
};

}  // namespace qelt
