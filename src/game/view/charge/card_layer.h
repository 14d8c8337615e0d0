// The month cards, the offers 401 and 402: gold when bought, then a daily amount that the player claims here.
#pragma once

#include "framework/screen.h"
#include "message/personal/common.h"

namespace qelt {

struct Topup;

class cardLayer : public Screen {
public:
    void onShowCardLayer();

private:
    enum class Operate { Buy = 1, Renew = 2 };

    void onCreate() override;
    void onStart() override;
    void onEnd() override;

    void initCardInfo();
    void updateOperate();
    void buy(int card, Operate operate);
    void takePrepaidCard(int card);
    void onTakePrepaidCard(const GainResult& result);
    void onSNCharge(const Topup& topup);
    void onCardNotify();
    void showAction();

    Operate _operate = Operate::Buy;
};

}  // namespace qelt
