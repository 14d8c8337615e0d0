// The icon, name and tip with which a reward is shown.
#pragma once

#include <string>

#include "state/gift_list.h"

namespace qelt {

struct PropRow;

struct GiftTips {
    std::string name;
    std::string tip;

    friend bool operator==(const GiftTips&, const GiftTips&) = default;
};

// Always a picture file: a gift without an icon of its own gets a fallback.
std::string getGiftsIcon(GiftKind kind, int id);
// In the player's language; empty for a gift that the config doesn't know.
GiftTips getGiftsTips(GiftKind kind, int id, std::int64_t count);

// An item's name as every screen writes it, its number grouped as its tip's is ("3,000 Wood"); the loader formats it.
std::string propName(const PropRow& item);

}  // namespace qelt
