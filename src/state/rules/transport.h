// Sending resources to an ally: which resources may go, the tax taken on the way, what may arrive, and how long the
// carts travel. All in whole numbers: a tax rate is in thousandths, and doubles would misround the capped amounts.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "native/cells.h"
#include "native/numbers.h"
#include "state/enums.h"
#include "state/rules/typed_number.h"

namespace qelt {

inline constexpr Long kTaxWhole = 1000;
inline constexpr Long kTransportSpeed = 80;  // cells in a thousand seconds

// A row of `cfg_transport`, by the sender's level: the tax in thousandths and the most that may arrive.
struct TransportTerms {
    Long percent = 0;
    Count capacity = 0;
};

// What arrives of an amount, rounded down by itself.
constexpr Count netOf(Count amount, Long percent) {
    return percent >= kTaxWhole ? 0 : amount * (kTaxWhole - percent) / kTaxWhole;
}

// What the tax takes of the whole shipment, as the screen shows it.
constexpr Count taxOf(Count sent, Long percent) {
    return sent * percent / kTaxWhole;
}

// The amount of one resource that may be stored: at most what is held, and no more than lets the arriving total
// reach the capacity, given what the other resources bring after tax (`othersNet`).
constexpr Count allowedAmount(Count proposal, Count held, Count othersNet, const TransportTerms& terms) {
    Count amount = std::min(std::max<Count>(proposal, 0), std::max<Count>(held, 0));
    if (othersNet + netOf(amount, terms.percent) <= terms.capacity) return amount;
    const Count room = terms.capacity - othersNet;
    if (room <= 0) return 0;
    const Long net = kTaxWhole - terms.percent;  // above 0, or nothing would arrive to pass the capacity
    return std::min(amount, (room * kTaxWhole + net - 1) / net);
}

// Whether the arriving total, counted before it is rounded, reaches the capacity.
constexpr bool reachesCapacity(Count amount, Count othersNet, const TransportTerms& terms) {
    const Long net = std::max<Long>(kTaxWhole - terms.percent, 0);
    return othersNet * kTaxWhole + amount * net >= terms.capacity * kTaxWhole;
}

// The amount that a player types: its whole part, never below 0; text that is no number is 0.
inline Count typedAmount(std::string_view typed) {
    return std::max<Count>(typedHeldNumber(typed).value_or(0), 0);
}

// The resources that may be sent, in the order of the screen's rows, by the lower of both players' levels.
inline std::vector<Resource> transportResources(int senderLevel, int receiverLevel) {
    const int level = std::min(senderLevel, receiverLevel);
    if (level <= 10) return {Resource::Wood, Resource::Food, Resource::Silver};
    if (level <= 14) return {Resource::Wood, Resource::Food, Resource::Stone, Resource::Silver};
    return {Resource::Wood, Resource::Food, Resource::Stone, Resource::Iron, Resource::Silver};
}

// From one city to another, the distance counted in whole cells.
inline Seconds transportSeconds(int from, int to, int worldWidth) {
    const CellXY a = cellXY(from, worldWidth), b = cellXY(to, worldWidth);
    const auto dx = Long(a.x - b.x), dy = Long(a.y - b.y);
    const auto cells = Long(std::floor(std::sqrt(double(dx * dx + dy * dy))));
    return (cells * 1000 + kTransportSpeed - 1) / kTransportSpeed;
}

}  // namespace qelt
