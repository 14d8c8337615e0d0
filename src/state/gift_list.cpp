/*
 * Parses reward text into gifts in their written order, and puts a pack's gold and alliance box
 * ahead of such a list.
 */
#include "state/gift_list.h"

#include <utility>

#include "state/split.h"

namespace qelt {

std::vector<Gift> giftPack(std::string_view text) {
    std::vector<Gift> gifts;
    for (const std::string& entry : Split(text, "|")) {
        const std::vector<std::string> parts = Split(entry, "^");
        if (parts.size() != 3) continue;
        const auto kind = parseLong(parts[0]), id = parseLong(parts[1]), count = parseLong(parts[2]);
        // The range checks must precede the casts below, which could turn a too large number into
        // another kind or id. The count stays 64 bits wide.
        if (!kind || !id || !count || !std::in_range<int>(*kind) || !std::in_range<int>(*id)) continue;
        gifts.push_back({GiftKind(*kind), int(*id), *count});
    }
    return gifts;
}

std::vector<Gift> packContents(std::int64_t gold, int allianceBox, std::string_view gifts) {
    std::vector<Gift> contents;
    if (gold > 0) contents.push_back({GiftKind::Gold, 0, gold});
    if (allianceBox > 0) contents.push_back({GiftKind::UnionGift, allianceBox, 1});
    if (gifts != "0") {
        for (const Gift& gift : giftPack(gifts)) contents.push_back(gift);
    }
    return contents;
}

}  // namespace qelt
