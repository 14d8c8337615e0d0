// Shows the store's offers in the currency that the phone's store charges.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qelt {

struct LocalPrice {
    std::string currency;  // what stands before the amount
    std::int64_t hundredths = 0;

    friend bool operator==(const LocalPrice&, const LocalPrice&) = default;
};

// "US$4.99", "€4,99" or "$1,299.00": a last "." or "," before one or two digits is the decimal mark, and any other is
// grouping. Nothing when the text has no amount, or anything after it.
std::optional<LocalPrice> readLocalPrice(std::string_view text);

// Takes "product,price;product,price…" into `cfgCharge`.
void applyLocalPrices(std::string_view list);
// The same with the phone's list.
void CheckCharge();

}  // namespace qelt
