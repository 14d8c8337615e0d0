/*
 * Checks rewards that depend on the day and the clock: the gold chest, goal stages, online packs
 * and gold tasks. Server commands set up a state that would take long to play, and passing time
 * does the rest. Several requests are often sent first and their replies taken together, in the
 * order in which they were sent.
 */
#include <gmock/gmock.h>

#include "tests/standin/server_fixture.h"

namespace qelt::server {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr Seconds kDay = 86400;

TEST_F(ServerTest, TheGoldChestOpensForTheDayBeforeItRunsOut) {
    start();
    logIn();
    // One second more than a day is still too early, while exactly a day below is not. The third
    // request is refused because the chest has been emptied.
    server->run("gold box 86401 10");
    send(Message(0x16d, uid));
    server->run(fmt::format("gold box {} 10", kDay));
    send(Message(0x16d, uid));
    send(Message(0x16d, uid));
    EXPECT_THAT(take(0x116d), ElementsAre(Longs{2}, Longs{0, 1, 10}, Longs{2}));
}

TEST_F(ServerTest, AGoalStageWaitsUntilItsProgressReachesTheTarget) {
    start();
    logIn();
    // Sent before there is any progress, so that the first of the three claims is a refused one.
    send(Message(0x16b, uid, 1));
    server->run("daily 1 999999999");
    send(Message(0x53, uid));
    send(Message(0x16b, uid, 1));
    // Asks for the first chest, which the single star from the stage just claimed does not open.
    send(Message(0x16b, uid, 0));

    const auto lists = take(0x1053);
    ASSERT_THAT(lists, SizeIs(1));
    const Longs& firstGoal = lists[0];
    EXPECT_EQ(firstGoal[3], 0);             // no star yet
    EXPECT_EQ(firstGoal[4], firstGoal[5]);  // the progress, held at the target
    const auto claims = take(0x116b);
    ASSERT_THAT(claims, SizeIs(3));
    EXPECT_EQ(claims[0], Longs{2});
    EXPECT_EQ(claims[1][0], 0);
    EXPECT_EQ(claims[1][2], 1);      // one star
    EXPECT_EQ(claims[2], Longs{2});  // five are needed for the first chest
}

TEST_F(ServerTest, OnlinePacksComeOneAfterAnotherAndStartAgainAtMidnight) {
    start();
    Player& p = logIn();
    send(Message(0x132, uid));
    // The first pack needs a minute online. Claiming it starts the wait for pack 2, five minutes
    // from this moment.
    pass(60);
    send(Message(0x132, uid));
    EXPECT_THAT(take(0x1132), ElementsAre(Longs{2}, Longs{0, clock.now() + 5 * 60, 2}));

    // Passes exactly what is left of the day, so the clock stops on midnight itself.
    pass(server->dayStart() + kDay - clock.now());
    EXPECT_EQ(p.mygifts["onlinepackid"], 1);
    const auto newDays = take(0x1000001f);
    ASSERT_THAT(newDays, SizeIs(1));
    // The push for the new day names pack 1 again, in line with the player's own table.
    EXPECT_EQ(newDays[0][6], 1);
}

TEST_F(ServerTest, AGoldTaskPaysItsQuickGoldWithinItsTime) {
    start({.city = City::Grown});
    Player& p = logIn();
    const Count gold = p.held(Resource::Gold);
    // This task is outside its time and pays nothing, so the gold checked below comes from the
    // second one alone.
    send(Message(0x165, uid, 702));
    send(Message(0x165, uid, 706));
    const auto replies = take(0x1165);
    ASSERT_THAT(replies, SizeIs(2));
    EXPECT_EQ(replies[0], Longs{2});
    EXPECT_EQ(replies[1][0], 0);
    EXPECT_EQ(replies[1][2], 2);  // claimed
    EXPECT_EQ(replies[1][13], 706);
    EXPECT_EQ(p.held(Resource::Gold), gold + 150);
}

}  // namespace
}  // namespace qelt::server
