// The groups of fields that the replies about the city's jobs share: the player's totals after a payment, and a job
// as it travels.
#pragma once

#include "protocol/declared.h"
#include "state/enums.h"

namespace qelt {

// Gold, then the stored resources, stone to silver.
struct BalancesRecord {
    Count gold = 0;
    std::array<Count, kCityResources.size()> stored{};
    static auto fields(auto& m) { return std::tie(m.gold, m.stored); }
};

// A row of `mylists`: a start of 0 where a reply has no job to tell of.
struct QueueRecord {
    QueueType type{};
    Seconds start = 0;
    Seconds end = 0;
    Long param1 = 0, param2 = 0, param3 = 0, param4 = 0;
    static auto fields(auto& m) { return std::tie(m.type, m.start, m.end, m.param1, m.param2, m.param3, m.param4); }
};

// Why a job's row is pushed: it was set, or it has ended.
enum class QueueReason { Set = 0, Finished = 1 };

}  // namespace qelt
