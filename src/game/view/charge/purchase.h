// How every screen that sells for real money starts a purchase. A test entry of the account service asks the game
// server for a simulated top-up; any other hands the product to the phone's store. Either way the client credits
// nothing: the server's charge push tells of the purchase.
#pragma once

#include <optional>
#include <string>

#include "native/numbers.h"

namespace qelt {

class Node;

struct StoreProduct {
    std::string product;
    Long cents = 0;
};

// The product and price that the offer's cfg_charge row gives the store.
std::optional<StoreProduct> storeProductOf(Id charge);

// Whether the entry in use (the preference "httpif") is a test server's.
bool onTestEntry();

struct PurchaseWay {
    bool waits = true;          // the simulated top-up under the clear waiting overlay; else posted
    Node* delayedOn = nullptr;  // the store is called 0.1 s later, by an action on this node; else at once
};

enum class PurchaseRoad { Nothing, TestCharge, Store };

// A charge of 0, or a store purchase without a product, starts nothing.
PurchaseRoad startPurchase(Id charge, const std::optional<StoreProduct>& product, PurchaseWay way = {});
inline PurchaseRoad startPurchase(Id charge, PurchaseWay way = {}) {
    return startPurchase(charge, storeProductOf(charge), way);
}

struct Topup;

// The reward popup of a charge push, titled "充值成功"; one for each push, however many screens ask.
void showTopupReward(const Topup& topup);

}  // namespace qelt
