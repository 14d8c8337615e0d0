// The alliance Christmas tree as its screen shows it: the level it grows toward, its look, and its progress.
#pragma once

#include <algorithm>

#include "native/numbers.h"

namespace qelt {

inline constexpr Long kTreeTopLevel = 16;

// The next level, but never past the last.
constexpr Long treeGoalLevel(Long level) {
    return std::min(level + 1, kTreeTopLevel);
}

// 1 up to level 3, 2 up to 6, then 3.
constexpr int treeStage(Long level) {
    return level <= 3 ? 1 : level <= 6 ? 2 : 3;
}

// In percent. A level that needs nothing is reached.
constexpr double treeProgress(Count points, Count needed) {
    if (needed <= 0) return 100;
    return std::clamp(double(points) * 100 / double(needed), 0.0, 100.0);
}

}  // namespace qelt
