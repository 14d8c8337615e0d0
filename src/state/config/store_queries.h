// The queries of the shop's tables that are not loaded at start: the offers of a store product, the packs on sale
// for some days, the VIP levels, the growth funds and the alliance shop's goods.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "native/numbers.h"

namespace qelt {

class Database;

// An offer of `cfg_charge`, with its list price in the config's own currency.
struct ChargeOfferRow {
    int id = 0;
    Long yuanjia = 0;
    std::string product;  // the store's
};

// A pack that one buys once and then claims day by day.
struct DailyPackRow {
    int id = 0;
    Id product = 0;
    Long value = 0, value_day = 0;
    std::array<std::string, 7> days;  // gift lists
};

// What a VIP level gives while it is active (`param`, `value`) and, with an extra pass, besides (`exparam`); an
// effect 0 is an empty slot.
struct VipRow {
    int vip = 0;
    Count point = 0;  // to reach it
    int tid = 0;      // the item that starts it; 0: it needs none
    std::array<int, 16> param{};
    std::array<Long, 16> value{};
    std::array<int, 16> exparam{};
    std::array<Long, 16> exvalue{};
};

// A growth fund: its price, the bank level it needs, and what it pays at four headquarters levels.
struct GrowthFundRow {
    int type = 0, lv = 0;
    Long gold = 0, sum = 0;
    std::array<int, 4> hqlv{};
    std::array<std::string, 4> reward;  // gift lists
};

struct AllianceGoodsRow {
    Long tid = 0;    // the item
    Long value = 0;  // its price in contribution
    Long buy = 0, buytype = 0;
};

// Every offer, as `cfg_charge` has them, in its order.
std::vector<ChargeOfferRow> chargeOffers(const Database& database);
std::vector<DailyPackRow> dailyPacks(const Database& database);
// By level.
std::vector<VipRow> vipLevels(const Database& database);
// By type.
std::vector<GrowthFundRow> growthFunds(const Database& database);
std::vector<AllianceGoodsRow> allianceGoods(const Database& database);

}  // namespace qelt
