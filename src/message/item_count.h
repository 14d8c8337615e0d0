// The pair by which replies tell how many of an item the player now holds.
#pragma once

#include "native/message.h"
#include "protocol/items.h"
#include "state/player.h"

namespace qelt {

struct ItemCount : HeldItem {
    static ItemCount read(Message& m) { return {decode<HeldItem>(m)}; }
    void apply() const {
        if (item > 0) setToolCount(item, count);
    }
};

}  // namespace qelt
