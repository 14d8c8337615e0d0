/*
 * Checks three separate rules about alliance members: how many captain seats there are, where a
 * promotion or demotion leads, and how long ago someone was seen.
 */
#include "state/rules/alliance_ranks.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

TEST(AllianceRanks, CaptainSeatsGrowWithTheCharterOnlyWhereItsLevelHasARow) {
    EXPECT_EQ(captainSeats(0, CharterLevel{60, 3}, 1), 4);
    EXPECT_EQ(captainSeats(2, std::nullopt, 1), 4);  // no row for that level
    EXPECT_EQ(captainSeats(2, CharterLevel{60, 3}, 1), 7);
    // The effect is divided before it is added to the 4 basic seats: 30 / 10 = 3 makes 7.
    EXPECT_EQ(captainSeats(2, CharterLevel{60, 30}, 10), 7);
    EXPECT_EQ(captainSeats(2, CharterLevel{60, 3}, 0), 7);  // an effect without a divisor counts as it stands
}

TEST(AllianceRanks, DemotingADeputyMakesAnEliteMember) {
    EXPECT_EQ(rankAfter(RankMove::Up, 3), 4);
    EXPECT_EQ(rankAfter(RankMove::Down, 3), 2);
    // Down from 5 skips 4, so a demotion is not always one rank less.
    EXPECT_EQ(rankAfter(RankMove::Down, 5), 3);
}

TEST(AllianceRanks, LastSeenIsWithinADayOrOneThreeOrSevenDaysAgo) {
    constexpr Seconds kNow = 100 * 86'400, kDay = 86'400;
    // A time of 0 yields no value rather than a very long absence.
    EXPECT_FALSE(lastSeen(0, kNow));
    const std::pair<Seconds, LastSeen> cases[]{
        {kNow - 1, {true, 1}},         {kNow - kDay + 1, {true, 1}},      {kNow - kDay, {false, 1}},
        {kNow - 3 * kDay, {false, 3}}, {kNow - 7 * kDay + 1, {false, 3}}, {kNow - 7 * kDay, {false, 7}},
    };
    // A full day already reads as one day ago, and anything from three days to a second short of
    // seven reads as three.
    for (const auto& [time, seen] : cases) {
        const auto got = lastSeen(time, kNow);
        ASSERT_TRUE(got) << time;
        EXPECT_EQ(got->within, seen.within) << kNow - time;
        EXPECT_EQ(got->days, seen.days) << kNow - time;
    }
}

}  // namespace
}  // namespace qelt
