// The icon, name and tip with which a reward is shown.
#pragma once

#include <string>

#include "state/gift_list.h"

namespace qelt {

struct GiftTips {
    std::string name;
    std::string tip;

    friend bool operator==(const GiftTips&, const GiftTips&) = default;
};

// Always a picture file: a gift without an icon of its own gets a fallback.
std::string getGiftsIcon(GiftKind kind, int id);
// In the player's language; empty for a gift that the config doesn't know.
GiftTips getGiftsTips(GiftKind kind, int id, std::int64_t count);

}  // namespace qelt
