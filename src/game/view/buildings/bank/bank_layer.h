// The bank's panel: the growth funds with their detail, and the rewards of the bank's levels.
#pragma once

#include <map>
#include <vector>

#include "framework/screen.h"
#include "framework/screens/buildings.h"
#include "game/kit/inner_panel.h"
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
    void fillFund(Widget& row, int type);
    void fillLevel(Widget& item, int level);
    void openPop(int type);
    void buyJJ();
    void getLevelRe(int level);
    void updateTips();
    void update();
    bool isTaken(int level) const;

    InnerPanel _pop;  // the growth fund that the player looks at
    int _pos = 0;
    int _bid = 0;
    int _lv = 0;
    int _type = 1;
    int _jjType = 1;
    PayFace _pay = PayFace::Close;
    std::map<int, GrowthFundTerms> _Cfg_growthFund;
    // A fund as its row last showed it.
    struct FundLine {
        int type = 0;
        Long state = 0;
        GrowthFundTerms terms;
        bool shown = false;
    };
    std::vector<FundLine> _funds;  // in the order in which they came
    std::vector<int> _shownFunds;  // their types, of those listed
    std::vector<int> _rewardLevels;
};

}  // namespace qelt
