// The pair by which replies tell how many of an item the player now holds.
#pragma once

#include "native/message.h"
#include "state/player.h"

namespace qelt {

struct ItemCount {
    Id item = 0;  // 0 when no item was involved
    Count count = 0;

    static ItemCount read(Message& m) { return {m.getLong(), m.getLong()}; }
    void apply() const {
        if (item > 0) setToolCount(item, count);
    }
};

}  // namespace qelt
