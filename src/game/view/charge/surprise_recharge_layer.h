// The one-offer popup: a single paid offer with its contents, prices and time left, bought through the purchase rule
// or, for the tower event's mall, with gold.
#pragma once

#include <optional>

#include "engine/base/clock.h"
#include "framework/screen.h"
#include "framework/screens/store.h"
#include "game/view/charge/purchase.h"
#include "message/answer.h"

namespace qelt {

struct MallBought;
using MallPurchase = Answer<MallBought>;
struct Topup;

// What the popup shows of an offer, from whichever source its kind names.
struct ShownOffer {
    Id id = 0;
    Seconds end = 0;
    std::string name;
    std::string value = "0";    // the badge's figure, before its "%"
    std::optional<Count> gold;  // none for the mall
    Long old = 0, price = 0;
    std::string sign;  // empty for the mall, whose prices are gold
    std::string gifts;
    Count goldCell = 0;
    int box = 0;
    std::optional<StoreProduct> product;
    Long alliancegold = 0;
};

class SurpriseRechargeLayer : public Screen {
public:
    void onShowSurpriseRecharge(const OfferArgs& args);

    // By kind; nothing when the kind's slot, row or mall item is empty.
    static std::optional<ShownOffer> findOffer(OfferKind kind, Id id);

private:
    void onCreate() override;
    bool onBefore() override;
    void onEnd() override;
    void freePictures() override;
    bool onReturn() override;

    void showList();
    void update();
    Seconds offerEnd() const;
    std::optional<std::string> infoText() const;
    void onPay(Widget& button);
    void onPay1();
    void onSNCharge(const Topup& topup);
    void onEvtMallBuy(const MallPurchase& purchase);
    bool showsTimeInTitle() const;

    OfferKind _Acive = OfferKind::Surprise;
    Id _id = 0;
    std::function<void()> _callback;
    std::optional<ShownOffer> _offer;
};

}  // namespace qelt
