// The bank's panel: the growth funds with their detail, and the rewards of the bank's levels.
#pragma once

#include <map>

#include "framework/screen.h"
#include "framework/screens/buildings.h"
#include "game/view/buildings/bank/fund_detail.h"

namespace qelt {

class bankLayer : public Screen {
public:
    void onShowBank(const PlotArgs& plot);

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    bool onReturn() override;
    void freePictures() override;

    void onInit();
    void selectType(int type);
    void showListInfo(bool toTop);
    void showFunds();
    void showLevels();
    void openPop(int type);
    void buyJJ();
    void getLevelRe(int level);
    void updateTips();
    void update();
    bool isTaken(int level) const;

    int _pos = 0;
    int _bid = 0;
    int _lv = 0;
    int _type = 1;
    int _jjType = 1;
    PayFace _pay = PayFace::Close;
    std::map<int, GrowthFundTerms> _Cfg_growthFund;
};

}  // namespace qelt
