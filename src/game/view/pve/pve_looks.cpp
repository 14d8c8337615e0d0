/*
 * Turns a gift into what a reward slot shows: its picture, quality, tip and name. Each function
 * branches on the gift's kind: items and crystals are looked up by id in their config tables,
 * while plain resources share one table of names. A config row that is not found gives a fallback
 * or an empty result, so callers can test for emptiness. The last function is separate geometry,
 * used to place tips.
 */
#include "game/view/pve/pve_looks.h"

#include <algorithm>

#include "engine/ui/widget.h"
#include "game/kit/kit.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt::pve_looks {
namespace {

// Oil, wood, steel, food and silver, as the rest of the game draws them; gold has its own.
std::string resourceIcon(GiftKind kind) {
    // The number is the kind's distance from Stone plus one, so Stone draws ic01_bk.png. It rests
    // on the order of the enum: moving these kinds in GiftKind changes their pictures.
    const int n = int(kind) - int(GiftKind::Stone) + 1;
    return fmt::format("images/icon/res/ic0{}_bk.png", n);
}

// Gives the source text, which callers still pass through langString. Other kinds give an empty
// string and not null, so callers may test the first character.
const char* resourceName(GiftKind kind) {
    switch (kind) {
        case GiftKind::Stone: return "石油";
        case GiftKind::Wood: return "木材";
        case GiftKind::Iron: return "钢铁";
        case GiftKind::Food: return "粮食";
        case GiftKind::Silver: return "银币";
        case GiftKind::Gold: return "金币";
        case GiftKind::Soldier: return "士兵";
        default: return "";
    }
}

}  // namespace

std::string rewardIcon(const Gift& gift) {
    switch (gift.kind) {
        case GiftKind::Item: return getToolsIcon(gift.id);
        case GiftKind::Stone:
        case GiftKind::Wood:
        case GiftKind::Iron:
        case GiftKind::Food:
        case GiftKind::Silver: return resourceIcon(gift.kind);
        case GiftKind::Gold: return "images/icon/charge/gold.png";
        case GiftKind::Crystal: {
            const CrystalRow* crystal = dd.cfgCrystal.find(gift.id);
            return crystal ? fmt::format("images/icon/huizhang/{}.png", crystal->pic) : getHuizhangIcon(gift.id);
        }
        default: return {};
    }
}

int rewardQuality(const Gift& gift) {
    if (gift.kind == GiftKind::Item) {
        if (const PropRow* item = dd.cfgProp.find(gift.id)) return std::clamp(item->color, 0, 5);
    }
    if (gift.kind == GiftKind::Crystal) {
        if (const CrystalRow* crystal = dd.cfgCrystal.find(gift.id)) return std::clamp(crystal->color, 0, 5);
    }
    return 1;
}

RewardTip rewardTip(const Gift& gift) {
    if (gift.kind == GiftKind::Item) {
        const PropRow* item = dd.cfgProp.find(gift.id);
        if (!item) return {};
        return {propName(*item) + "\n" + langString(item->tips, {item->tips1_lan}), qualityTextColor(item->color)};
    }
    if (gift.kind == GiftKind::Crystal) {
        const CrystalRow* crystal = dd.cfgCrystal.find(gift.id);
        if (!crystal) return {};
        const EffectRow* effect = dd.cfgEffect.find(crystal->param1);
        // A crystal whose effect has no row keeps its name and leaves the second line empty.
        const std::string what = effect ? langString(effect->tips1, {crystal->value1}) : "";
        return {nameLevel(langString(crystal->name), 1) + "\n" + what, qualityTextColor(crystal->color)};
    }
    if (const char* name = resourceName(gift.kind); *name != 0) {
        // A gift of 500 Wood reads 木材 on the first line and 总量+500 on the second, before
        // translation.
        return {fmt::format("{}\n{}+{}", langString(name), langString("总量"), gift.count), qualityTextColor(1)};
    }
    return {};
}

std::string rewardName(const Gift& gift) {
    if (gift.kind == GiftKind::Item) {
        const PropRow* item = dd.cfgProp.find(gift.id);
        return item ? propName(*item) : "";
    }
    if (gift.kind == GiftKind::Crystal) {
        const CrystalRow* crystal = dd.cfgCrystal.find(gift.id);
        return crystal ? langString(crystal->name) : "";
    }
    const char* name = resourceName(gift.kind);
    return *name != 0 ? langString(name) : "";
}

// The centre stays half a box plus 8 from either side: a box 200 wide on a screen 640 wide has its
// x held between 108 and 532. The box must be at least 16 narrower than the screen, or the lower
// bound of the clamp passes the upper.
Vec2 keptOnScreen(Vec2 centre, const Widget& box) {
    const float half = box.size().width / 2;
    centre.x = std::clamp(centre.x, half + 8, float(qz.width) - half - 8);
    centre.y = std::min(centre.y, float(qz.height) - box.size().height / 2 - 8);
    return centre;
}

}  // namespace qelt::pve_looks
