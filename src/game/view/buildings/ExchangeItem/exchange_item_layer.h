// The trading post: the offers that the server draws for the player, bought one by one, and a new draw for gold.
#pragma once

#include <optional>

#include "framework/screen.h"
#include "message/build/economy.h"

namespace qelt {

class ExchangeItemLayer : public Screen {
public:
    void onShowExchangeItem();

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void getList();
    void onJoin();
    void onBtn(Widget& button);
    void onShowTips(Widget& frame, std::size_t index);
    void ExchangeItemAction(const ExchangeResult& result);
    void SNSoldierTrap();
    void showList();
    void fillOffer(Widget& row, std::size_t index);

    std::optional<ExchangeResult> _info;  // the last answer, with its offers
};

}  // namespace qelt
