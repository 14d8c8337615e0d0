/*
 * Turns the price texts of the phone's store into amounts in hundredths and writes them over the
 * charge rows. The path goes from the list to its entries, from a readable entry to the configured
 * offers of its product, and from there into `cfgCharge`. An entry that can't be read, or whose
 * product has no offer, is passed over and leaves the rows as they were.
 */
#include "game/city/store_prices.h"

#include <map>

#include "framework/platform.h"
#include "state/config/item_rows.h"
#include "state/config/store_queries.h"
#include "state/dd.h"
#include "state/qz.h"
#include "state/split.h"

namespace qelt {

std::optional<LocalPrice> readLocalPrice(std::string_view text) {
    constexpr std::size_t kMostDigits = 12;
    const auto start = text.find_first_of("0123456789");
    if (start == std::string_view::npos) return std::nullopt;
    std::string whole(text.substr(start));
    std::string fraction;
    // In "4,99" the mark is 3 characters from the end, so "99" is the fraction; in "1,299" it is
    // 4, so the comma is left as grouping.
    if (const auto mark = whole.find_last_of(".,"); mark != std::string::npos && whole.size() - mark <= 3) {
        fraction = whole.substr(mark + 1);
        whole.resize(mark);
    }
    std::erase_if(whole, [](char c) { return c == '.' || c == ','; });
    // "5" becomes "50" and no fraction "00", so "4.5" is read as 450.
    fraction.resize(2, '0');
    const auto hundredths = whole.size() <= kMostDigits ? parseLong(whole + fraction) : std::nullopt;
    if (!hundredths) return std::nullopt;
    return LocalPrice{std::string(text.substr(0, start)), *hundredths};
}

void applyLocalPrices(std::string_view list) {
    // From the database, since the rows' own list prices may have been converted before. It is read once, for the
    // city's every entry runs this with the store's whole list.
    std::optional<std::map<std::string, std::vector<ChargeOfferRow>, std::less<>>> offers;
    for (const std::string& entry : Split(list, ";")) {
        const auto parts = SplitEx(entry, ",");
        const auto price = parts.size() == 2 && parts[0].size() > 2 ? readLocalPrice(parts[1]) : std::nullopt;
        if (!price) continue;
        if (!offers) {
            offers.emplace();
            for (ChargeOfferRow& row : chargeOffers(qz.dbmanager)) (*offers)[row.product].push_back(std::move(row));
        }
        const auto product = offers->find(parts[0]);
        if (product == offers->end()) continue;
        for (const ChargeOfferRow& configured : product->second) {
            ChargeRow& offer = dd.cfgCharge.edit(configured.id);
            offer.fuhao = price->currency;
            offer.goldforshow = price->hundredths;
            if (offer.gold == 0) continue;
            // Keeps the configured ratio: with `yuanjia` 200, `gold` 100 and a price of 499, this
            // gives 998.
            offer.yuanjia = std::llround(double(price->hundredths) * double(configured.yuanjia) / double(offer.gold));
        }
    }
}

void CheckCharge() {
    applyLocalPrices(platform_getPrice());
}

}  // namespace qelt
