/*
 * Checks how a pot of gold is split into shares, and how a player grabs from the packets that an
 * ally's top-up leaves. The first test calls the share function alone and feeds each result back
 * as the pot for the next grab. The others drive a server on a virtual clock through the fixture:
 * start it, log in, run console lines, send requests and take the answers. A take removes what it
 * returns, so a later take of the same id sees only what has come since.
 */
#include "standin/server/lucky_gold.h"

#include "tests/standin/server_fixture.h"
#include "tests/support/temp_folder.h"

namespace qelt::server {
namespace {

using testing::SizeIs;

// Grab after grab empties the pot exactly, and nobody takes it all while others may still come.
TEST(LuckyShare, SharesOutThePotExactly) {
    // The pot must end at 0, so 5 gold in 5 shares forces every grab to win exactly 1, and the
    // single share of 1000 has to win it whole.
    struct Case {
        Count pot, shares;
        Id packet;
    };
    for (const Case c : {Case{600, 5, 1}, Case{600, 5, 40}, Case{7, 5, 3}, Case{5, 5, 9}, Case{1000, 1, 2}}) {
        Count left = c.pot;
        for (Count grab = 0; grab < c.shares; ++grab) {
            const Count won = luckyShare(left, c.shares - grab, c.packet, grab);
            EXPECT_GE(won, 1) << c.pot << " packet " << c.packet << " grab " << grab;
            if (grab + 1 < c.shares) {
                EXPECT_LT(won, left) << c.pot << " packet " << c.packet << " grab " << grab;
            }
            left -= won;
        }
        EXPECT_EQ(left, 0) << c.pot << " packet " << c.packet;
    }
    // An empty pot and a packet with no shares left both yield 0.
    EXPECT_EQ(luckyShare(0, 3, 1, 2), 0);
    EXPECT_EQ(luckyShare(50, 0, 1, 5), 0);
}

TEST_F(ServerTest, AnAllysTopUpBringsLuckyGoldToGrab) {
    const test::TempFolder home;
    start({.city = City::Grown, .saveFile = home / "server.json"});
    logIn();
    EXPECT_THAT(take(0x10000040), SizeIs(0));
    server->run("ally top-up 1 5");
    server->step();
    EXPECT_THAT(take(0x10000040), SizeIs(1));

    // The packet waits over a restart, and the login tells of it.
    clock.advance(1000);
    start({.city = City::Grown, .saveFile = home / "server.json"});
    Player& p = logIn();
    server->step();
    const auto pushes = take(0x10000040);
    ASSERT_THAT(pushes, SizeIs(1));
    ASSERT_THAT(pushes[0], SizeIs(4));
    EXPECT_EQ(pushes[0][2], 1);  // one packet
    const Long packet = pushes[0][3];

    const Count gold = p.held(Resource::Gold);
    // The id next to the real one belongs to no packet here, and the refusal is a lone code
    // without the other ten fields.
    send(Message(0x17b, uid, packet + 1));
    EXPECT_EQ(take(0x117b), std::vector<Longs>{{1}});
    send(Message(0x17b, uid, packet));
    const auto grabs = take(0x117b);
    ASSERT_THAT(grabs, SizeIs(1));
    ASSERT_THAT(grabs[0], SizeIs(11));
    const Count won = grabs[0][4];
    EXPECT_EQ((Longs{grabs[0][0], grabs[0][1], grabs[0][2], grabs[0][3]}), (Longs{0, 0, 0, 1}));
    EXPECT_GT(won, 0);
    EXPECT_EQ(grabs[0][5], gold + won);
    EXPECT_EQ(p.held(Resource::Gold), gold + won);
    EXPECT_EQ(grabs[0][10], packet);
    EXPECT_THAT(take(0x10000040), SizeIs(0));  // the answer said it all

    // Twice is refused.
    send(Message(0x17b, uid, packet));
    EXPECT_EQ(take(0x117b), std::vector<Longs>{{1}});

    // The two scripted allies grabbed first; the names are text, so only the amounts show here.
    send(Message(0x5b, uid, packet));
    const auto listed = take(0x105b);
    ASSERT_THAT(listed, SizeIs(1));
    // Three leading fields, then a name and an amount for each grabber, so the amounts stand at 4,
    // 6 and 8, with the player's own last.
    ASSERT_THAT(listed[0], SizeIs(3 + 3 * 2));
    EXPECT_EQ(listed[0][1], packet);
    EXPECT_EQ(listed[0][2], 3);
    EXPECT_EQ(listed[0][8], won);
    EXPECT_GT(listed[0][4], 0);
    EXPECT_GT(listed[0][6], 0);
}

TEST_F(ServerTest, AnAllysPacketWithNoSharesLeftIsTooLate) {
    start({.city = City::Grown});
    Player& p = logIn();
    // Two shares, and the two scripted allies grab first, so nothing is left for the player.
    server->run("ally top-up 1 2");
    server->step();
    const Long packet = take(0x10000040).at(0).at(3);
    const Count gold = p.held(Resource::Gold);
    send(Message(0x17b, uid, packet));
    const auto grabs = take(0x117b);
    ASSERT_THAT(grabs, SizeIs(1));
    // Coming too late is no error: the code is still 0, but field 3 is 0 where a winning grab has
    // 1, and the gold is unchanged.
    EXPECT_EQ((Longs{grabs[0][0], grabs[0][3], grabs[0][4], grabs[0][5]}), (Longs{0, 0, 0, gold}));
    EXPECT_EQ(p.held(Resource::Gold), gold);
}

TEST_F(ServerTest, TheGoldTaskListAnswersEveryRow) {
    start();
    Player& p = logIn();
    send(Message(0x49, uid));
    const auto lists = take(0x1049);
    ASSERT_THAT(lists, SizeIs(1));
    const Longs& list = lists[0];
    const int rows = p.myGoldTasks.rowCount();
    // With no rows the loop below would check nothing and the test would pass.
    ASSERT_GT(rows, 0);
    ASSERT_THAT(list, SizeIs(2 + 12 * rows));
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], rows);
    for (int n = 0; n < rows; ++n) {
        // Table rows count from 1, the list's from 0: for n = 1 the id is at 14 and the state at
        // 15, and both belong to table row 2.
        EXPECT_EQ(list[2 + 12 * n], p.myGoldTasks.row(n + 1)["id"]);
        EXPECT_EQ(list[3 + 12 * n], p.myGoldTasks.row(n + 1)["state"]);
    }
}

}  // namespace
}  // namespace qelt::server
