// The groups of fields that the replies about jobs share.
#pragma once

#include <array>

#include "engine/base/clock.h"
#include "native/message.h"
#include "state/enums.h"

namespace qelt {

// The player's totals after a payment.
struct Balances {
    Count gold = 0;
    std::array<Count, kCityResources.size()> stored{};

    static Balances read(Message& m);
    void apply() const;
};

// A row of `mylists` as it travels.
struct QueueRow {
    QueueType type{};
    Seconds start = 0;  // 0 where a reply has no job to tell of
    Seconds end = 0;
    Long param1 = 0, param2 = 0, param3 = 0, param4 = 0;

    static QueueRow read(Message& m);
    void writeTo(TableRow row) const;
    // As a new job. It takes the place of a row of its type, or the two would both be applied.
    void begin() const;
};

void removeBuilding(Long pos);

}  // namespace qelt
