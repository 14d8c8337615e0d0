/*
 * Spins the two wheels and the slot machine and compares each draw with what it costs. The prizes
 * are random, so the tests check their shape and limits, while coins, chips and gold are checked
 * exactly. The number after the uid picks the action on a wheel: 0 lists the prizes, 1 draws once
 * and 9 draws ten times.
 */
#include <gmock/gmock.h>

#include "state/config/army_rows.h"
#include "tests/standin/server_fixture.h"

namespace qelt::server {
namespace {

using testing::SizeIs;

constexpr Id kChip = 1024, kLuckyCoin = 2041, kPumpkinCoin = 2042;

TEST_F(ServerTest, TheWheelsPushTheirPrizesAndChargeCoinsOrGold) {
    start();
    Player& p = logIn();
    p.myinfo.set("gold", 1000);
    p.addItem(kLuckyCoin, 7 - p.itemCount(kLuckyCoin));
    take(0x1179);

    send(Message(0x179, uid, 0, 1));
    const auto prizes = take(0x1000003e);
    ASSERT_THAT(prizes, SizeIs(1));
    EXPECT_EQ(prizes[0][5], 16);             // after the uid, the refresh time and three reserved
    EXPECT_EQ(take(0x1179).at(0).at(6), 0);  // nothing won

    send(Message(0x179, uid, 1, 1));
    EXPECT_EQ(p.itemCount(kLuckyCoin), 6);
    // Ten draws use up the six coins, and the other four cost 150 gold each, which leaves 1000 -
    // 600 = 400.
    send(Message(0x179, uid, 9, 1));  // six coins and four paid for
    EXPECT_EQ(p.itemCount(kLuckyCoin), 0);
    EXPECT_EQ(p.held(Resource::Gold), 1000 - 4 * 150);
    // Action 2 with no coins left is one more draw for 150 gold.
    send(Message(0x179, uid, 2, 1));
    EXPECT_EQ(p.held(Resource::Gold), 1000 - 5 * 150);
    const auto draws = take(0x1179);
    // The reply to the listing was taken earlier, so only the three paid requests remain.
    ASSERT_THAT(draws, SizeIs(3));
    for (const Longs& draw : draws) {
        EXPECT_EQ(draw[0], 0);
        EXPECT_GT(draw[5], 0);  // an item won
    }

    // The holiday wheel takes its own coin and no gold.
    p.addItem(kPumpkinCoin, 3 - p.itemCount(kPumpkinCoin));
    server->run("holiday wheel 600");
    EXPECT_THAT(take(0x1000003f), SizeIs(1));
    // Ten draws need more than the three coins held. The lucky wheel would have taken gold for the
    // rest, but this one refuses.
    send(Message(0x17a, uid, 9, 1));
    send(Message(0x17a, uid, 1, 1));
    const auto holiday = take(0x117a);
    ASSERT_THAT(holiday, SizeIs(2));
    EXPECT_EQ(holiday[0][0], 12);
    EXPECT_EQ(holiday[1][3], kPumpkinCoin);
    EXPECT_EQ(p.itemCount(kPumpkinCoin), 2);
}

TEST_F(ServerTest, TheSlotMachineRefusesShortChipsAndGivesAtMostThirtyCrystals) {
    start();
    Player& p = logIn();
    p.addItem(kChip, 5 - p.itemCount(kChip));
    send(Message(0x15e, uid, 0, 10));
    // The refusal leaves the five chips alone.
    EXPECT_EQ(take(0x115e).at(0).at(0), 101024);
    EXPECT_EQ(p.itemCount(kChip), 5);

    // Makes 40 chips, enough for the 1 + 3 * 10 = 31 that the four pulls use.
    p.addItem(kChip, 35);
    for (int pull = 0; pull < 4; ++pull) {
        const int before = p.myCrystals.rowCount();
        send(Message(0x15e, uid, 0, pull == 0 ? 1 : 10));
        const Longs reply = take(0x115e).at(0);
        ASSERT_EQ(reply[0], 0);
        const Long rows = reply[7];
        // Eight numbers come before the rows, and each row has three. The id is the second of them
        // and the count the third, so row 0 has them at 9 and 10, and row 1 at 12 and 13.
        ASSERT_EQ(Long(reply.size()), 8 + 3 * rows);
        Long total = 0;
        for (Long row = 0; row < rows; ++row) {
            const Long id = reply[std::size_t(9 + 3 * row)], count = reply[std::size_t(10 + 3 * row)];
            EXPECT_TRUE(p.server.config.cfgCrystal.find(id)) << id;
            EXPECT_GE(count, 1);
            EXPECT_LE(count, 3);
            total += count;
        }
        EXPECT_LE(total, 30);
        // A row can stand for up to three crystals, and each becomes a row of its own in the
        // player's table.
        EXPECT_EQ(p.myCrystals.rowCount(), before + total);
        EXPECT_EQ(p.myinfo["lucky"], reply[6]);
    }
}

}  // namespace
}  // namespace qelt::server
