/*
 * Plays the tree event through one command whose first number picks the action: 0 shows the state
 * and 1 spends a cane. Replies carry a result code first, then the tree's state when the action is
 * accepted.
 */
#include "tests/standin/server_fixture.h"

namespace qelt::server {
namespace {

constexpr Cmd kTree = 0x120;
constexpr Id kCandyCane = 1296;

class ServerChristmasTree : public ServerTest {
protected:
    // Gives the first reply only, and throws if none came.
    Longs act(Long kind) {
        send(Message(kTree, uid, kind, 0));
        return take(kTree + 0x1000).at(0);
    }
};

// code, kind, reserved, start, end, item, count, level, points
TEST_F(ServerChristmasTree, CanesGrowTheTreeAndEachLevelGivesItsGift) {
    start({.city = City::Grown});
    Player& me = logIn();
    const Count gold = me.held(Resource::Gold);
    Longs state = act(0);
    ASSERT_EQ(state.at(0), 0);
    EXPECT_EQ(state.at(5), kCandyCane);
    EXPECT_EQ(state.at(6), 25);
    EXPECT_EQ(state.at(7), 2);
    EXPECT_EQ(state.at(8), 280);
    // Three canes turn 25 into 22 and fill level 2, so the points go from 280 back to 0 at level
    // 3.
    act(1);
    act(1);
    state = act(1);
    EXPECT_EQ(state.at(6), 22);
    EXPECT_EQ(state.at(7), 3);
    EXPECT_EQ(state.at(8), 0);
    EXPECT_EQ(me.held(Resource::Gold), gold + 60);  // level 3's gift
}

TEST_F(ServerChristmasTree, RefusedOutOfSeasonWithoutAnAllianceOrWithoutCanes) {
    start({.city = City::New});
    logIn();
    EXPECT_EQ(act(0).at(0), 26);
    // A new city has no alliance, so the rest needs a fresh start with a grown one.
    start({.city = City::Grown});
    Player& me = logIn();
    me.addItem(kCandyCane, -me.itemCount(kCandyCane));
    EXPECT_EQ(act(1).at(0), 12);
    // Looking needs no canes; only feeding does.
    EXPECT_EQ(act(0).at(0), 0);
    pass(7 * 86'400);
    EXPECT_EQ(act(0).at(0), 43);
    // Kind 3 is answered with 1 even out of season, not with 43, so the action is judged before
    // the season.
    EXPECT_EQ(act(3).at(0), 1);
}

}  // namespace
}  // namespace qelt::server
