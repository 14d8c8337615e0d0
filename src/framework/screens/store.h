// The keys of the top-up store, the offers and VIP.
#pragma once

#include <functional>
#include <vector>

#include "framework/screens/key.h"
#include "state/gift_list.h"

namespace qelt {

// What a reward holds. With a callback the popup is a claim: its button reads "领取" and runs it.
struct GiftPreview {
    std::vector<Gift> gifts;
    std::function<void()> callback = nullptr;
};

enum class OfferKind {
    Surprise = 0,
    SurpriseEx = 1,
    Active = 2,
    Merchant = 3,
    Bonus = 4,
    Once = 5,
    CrossServer = 6,
    TowerMall = 7,    // an item of the tower event's mall, bought with gold; `id` is its mall row's
    LimitedPack = 8,  // `id` is the pack's charge
};
enum class TopUpEvent { Continuous = 1, Cumulative = 2 };

struct OfferArgs {
    OfferKind kind = OfferKind::Surprise;
    int id = 0;
    std::function<void()> callback = nullptr;
};

namespace screen {
inline constexpr ScreenKey<> card{"card"};          // the month cards
inline constexpr ScreenKey<> charge{"charge"};      // the top-up store
inline constexpr ScreenKey<> gameStar{"gameStar"};  // the rating prompt
inline constexpr ScreenKey<GiftPreview> gifts{"gifts"};
inline constexpr ScreenKey<> RestrictedGift{"RestrictedGift"};
inline constexpr ScreenKey<TopUpEvent> sdchong{"sdchong"};
inline constexpr ScreenKey<OfferArgs> SurpriseRecharge{"SurpriseRecharge"};
inline constexpr ScreenKey<int> vip{"vip"};  // by page; 0 for the default
}  // namespace screen

}  // namespace qelt
