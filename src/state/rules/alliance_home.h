// The alliance home's arithmetic: how its cards share the screen's height, the gift level's bar, when the tree's
// button shows, and which rally the war summary shows.
#pragma once

#include <algorithm>

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

// The home's column of cards, for a screen `screenHeight` high.
struct AllianceHomeFit {
    int panel = 0;   // the visible height of the cards' scroll view
    int column = 0;  // the height of what it scrolls
    int notice = 0;  // of the notice card
    int gap = 0;     // below each card
};

inline constexpr int kAllianceHomeChrome = 539;  // the bottom bar, top bar, tabs and manager bar
inline constexpr int kAllianceHomeColumn = 706;  // the cards at their least, with gaps of 5
inline constexpr int kAllianceNoticeCard = 115;

constexpr AllianceHomeFit allianceHomeFit(int screenHeight) {
    const int panel = screenHeight - kAllianceHomeChrome;
    const int spare = panel - kAllianceHomeColumn;
    if (spare < 0) return {panel, kAllianceHomeColumn, kAllianceNoticeCard, 5};
    if (spare >= 20) return {panel, panel, kAllianceNoticeCard + panel - 726, 10};
    return {panel, panel, kAllianceNoticeCard, 5 + spare / 4};
}

// Percent of the gift level reached, rounded up; an unknown total shows an empty bar.
constexpr int giftLevelPercent(Count exp, Count total) {
    if (total <= 0 || exp <= 0) return 0;
    return int(std::min<Count>((exp * 100 + total - 1) / total, 100));
}

// The tree's button belongs to the bar only strictly inside its window.
constexpr bool inTreeWindow(Seconds now, Seconds begin, Seconds end) {
    return begin < now && now < end;
}

// The war summary's step: each rally shows for 15 s, then the next, from the first after the last. The cursor counts
// rows from 1; below 1 (as after an empty table) it starts at the first row again.
struct BattleCursor {
    int row = 0;
    Seconds lastStep = 0;
};

inline constexpr Seconds kBattleRowSeconds = 15;

constexpr BattleCursor stepBattleCursor(BattleCursor cursor, Seconds now, int rows) {
    if (rows <= 0) return {0, cursor.lastStep};
    if (now >= cursor.lastStep + kBattleRowSeconds) {
        ++cursor.row;
        cursor.lastStep = now;
    }
    if (cursor.row > rows || cursor.row < 1) cursor.row = 1;
    return cursor;
}

}  // namespace qelt
