// The groups of fields that the replies about jobs share.
#pragma once

#include <array>

#include "engine/base/clock.h"
#include "native/message.h"
#include "protocol/jobs.h"
#include "state/enums.h"

namespace qelt {

// The player's totals after a payment.
struct Balances : BalancesRecord {
    static Balances read(Message& m);
    void apply() const;
};

// A row of `mylists` as it travels.
struct JobRow : QueueRecord {
    static JobRow read(Message& m);
    void writeTo(TableRow row) const;
    // As a new job. It takes the place of a row of its type, or the two would both be applied.
    void begin() const;
};

void removeBuilding(Long pos);

}  // namespace qelt
