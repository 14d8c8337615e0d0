// The HUD's growth-fund offer: one buyable fund's detail, bought outside the bank, or a way to a bank that is too low.
#pragma once

#include <map>

#include "framework/screen.h"
#include "game/view/buildings/bank/fund_detail.h"

namespace qelt {

class bankpopLayer : public Screen {
public:
    void onShowBankPop();

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void freePictures() override;

    void autoOpen();
    void buyJJ();

    int _jjType = 1;  // kept from one opening to the next
    int _lv = 0;
    std::map<int, GrowthFundTerms> _Cfg_growthFund;
};

}  // namespace qelt
