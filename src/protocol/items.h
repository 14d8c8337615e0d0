// The pair by which replies tell how many of an item the player now holds, and the gifts that they list.
#pragma once

#include "protocol/declared.h"
#include "state/gift_list.h"

namespace qelt {

struct HeldItem {
    int item = 0;  // 0 when no item was involved; as a config row's id, it fits an int or the reader throws
    Count count = 0;
    static auto fields(auto& m) { return std::tie(m.item, m.count); }
    friend bool operator==(const HeldItem&, const HeldItem&) = default;
};

// A gift as replies and pushes list it: its kind, the item or soldier for the kinds that name one, and how many.
struct GiftRecord {
    GiftKind kind{};
    int id = 0;
    Count count = 0;
    static auto fields(auto& m) { return std::tie(m.kind, m.id, m.count); }
    Gift gift() const { return {kind, id, count}; }
};

}  // namespace qelt
