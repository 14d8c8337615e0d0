// The top-up store: the offers that the server grants the player now, each with its gold, extras, price, sale mark and
// time left, sold by the purchase rule of purchase.h.
#pragma once

#include <vector>

#include "framework/screen.h"
#include "message/personal/offers.h"

namespace qelt {

struct ChargeRow;
struct Topup;

class chargeLayer : public Screen {
public:
    void onShowChargeLayer();

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    void freePictures() override;

    void getChargeLists();
    void onGetChargeLists(const OfferList& list);
    void onTestCharge(Code code);
    void onSNCharge(const Topup& topup);

    // Every row at once, or with `staged` three and then one a frame, as the first list of an opening is.
    void updateList(bool staged);
    void addItem(Widget& row, const OfferList::Offer& offer, const ChargeRow& config);
    void showAction();
    const OfferList::Offer* offerOf(const Widget& row) const;
    void showGifts(Id charge);
    void onCharge(Id charge, Widget& button);
    void flyCoinsFrom(Id charge);  // that offer's row, if it is listed
    void flyCoins(const Widget& from);
    void addAnimation(Vec2 start, float after);
    void playToScal();

    std::vector<OfferList::Offer> _clists;
    Id _lastId = 0;
    Id _flown = 0;  // the offer whose coins have flown before its charge push
    bool _justopen = false;
    Subscription _staging;
};

}  // namespace qelt
