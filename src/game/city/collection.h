// Collecting what a building has made, and the icons that fly from the map to the HUD.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/geometry.h"
#include "state/enums.h"

namespace qelt {

struct ResourceGain;

// The queue in which a building trains its units, if it is one that does.
std::optional<QueueType> batchQueueOf(int bid);

// Collects at a plot that has a ready tag. The icons start at `point`, in screen space.
void makeEffects(int pos, Vec2 point);
void onResourceGain(const ResourceGain& gain);

// Where a resource's flying icons end, in screen space: its slot of the top bar, or under the gold. A batch's power
// stars end at powerStarTarget().
Vec2 flyTarget(Resource resource);
Vec2 powerStarTarget();

// The resources of a gift list drop in under the top bar, then fly to their figures.
void showResRews(std::string_view rewards);

}  // namespace qelt
