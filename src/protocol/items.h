// The pair by which replies tell how many of an item the player now holds.
#pragma once

#include "protocol/declared.h"

namespace qelt {

struct HeldItem {
    int item = 0;  // 0 when no item was involved; as a config row's id, it fits an int or the reader throws
    Count count = 0;
    static auto fields(auto& m) { return std::tie(m.item, m.count); }
    friend bool operator==(const HeldItem&, const HeldItem&) = default;
};

}  // namespace qelt
