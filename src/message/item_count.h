// The pair by which replies tell how many of an item the player now holds.
#pragma once

#include "native/message.h"
#include "state/player.h"

namespace qelt {

struct ItemCount {
    int item = 0;  // 0 when no item was involved; as a config row's id, it fits an int or the reader throws
    Count count = 0;

    static ItemCount read(Message& m) {
        const int item = m.get<int>();
        return {item, m.getLong()};
    }
    void apply() const {
        if (item > 0) setToolCount(item, count);
    }
};

}  // namespace qelt
