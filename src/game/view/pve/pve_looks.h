// How the zombie fight popup shows rewards: their icons, qualities and tips.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "state/gift_list.h"

namespace qelt {

class Widget;

namespace pve_looks {

// Empty for a kind that the popup does not draw.
std::string rewardIcon(const Gift& gift);
int rewardQuality(const Gift& gift);  // of the slot, from 0

struct RewardTip {
    std::string text;
    Color color;
};
RewardTip rewardTip(const Gift& gift);
// What the reward is, in a word or two, for a name under its slot; empty for a kind that the popup does not draw.
std::string rewardName(const Gift& gift);

// Moves a box's centre so that all of it stays on the screen.
Vec2 keptOnScreen(Vec2 centre, const Widget& box);

}  // namespace pve_looks
}  // namespace qelt
