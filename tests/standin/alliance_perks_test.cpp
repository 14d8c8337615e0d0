/*
 * Checks an alliance's donations, technology upgrades, point shop and gift boxes by sending
 * requests and comparing the code that leads each reply. A test first takes a command's waiting
 * replies, so that codeOf later reads an answer to its own request. Steps build on one another:
 * several requests are refused, then repeated once the state that stopped them has changed, so
 * their order matters.
 */
#include <gmock/gmock.h>

#include "state/rules/alliance_perks.h"
#include "tests/standin/server_fixture.h"

namespace qelt::server {
namespace {

using testing::SizeIs;

// Reads the code of the latest reply. No reply, or an empty one, gives -1, which matches none of
// the codes expected here, so a missing answer fails the comparison instead of reading past the
// end.
Long codeOf(const std::vector<Longs>& replies) {
    return replies.empty() || replies.back().empty() ? -1 : replies.back()[0];
}

TEST_F(ServerTest, DonationsStopPastFourHoursUntilTheCoolDownIsBoughtOff) {
    start({.city = City::Grown});
    Player& p = logIn();
    p.myinfo.set("gold", 10'000);
    take(0x1146);

    send(Message(0x146, uid, 104, 1));  // from 3 h 45 min to past four hours
    EXPECT_EQ(codeOf(take(0x1146)), 0);
    send(Message(0x146, uid, 104, 1));
    EXPECT_EQ(codeOf(take(0x1146)), 29);

    // The time left is worked out before the reset request, since the price depends on it and the
    // reset changes the cool-down.
    const Seconds left = p.number("tecCoolDown") - server->now();
    send(Message(0x16E, uid));
    const auto reset = take(0x116E);
    ASSERT_THAT(reset, SizeIs(1));
    EXPECT_EQ(reset[0][0], 0);
    // The exact balance also shows that the donation before the reset cost no gold.
    EXPECT_EQ(p.held(Resource::Gold), 10'000 - coolDownResetGold(left));
    send(Message(0x146, uid, 104, 1));
    EXPECT_EQ(codeOf(take(0x1146)), 0);

    // A technology at the charter's level takes nothing, and only officers upgrade.
    send(Message(0x146, uid, 105, 1));
    EXPECT_EQ(codeOf(take(0x1146)), 54);
    // Technology 102 is upgraded at rank 5 below, so the refusal with 28 here comes from the rank
    // and not from the technology.
    server->run("alliance-rank 3");
    send(Message(0x15C, uid, 102));
    EXPECT_EQ(codeOf(take(0x115C)), 28);
    server->run("alliance-rank 5");
    send(Message(0x15C, uid, 104));
    EXPECT_EQ(codeOf(take(0x115C)), 55);  // not full yet
    send(Message(0x15C, uid, 102));
    EXPECT_EQ(codeOf(take(0x115C)), 0);
}

TEST_F(ServerTest, TheShopSellsWithinStockPointsAndRank) {
    start({.city = City::Grown});
    Player& p = logIn();
    take(0x111B);
    const Count points = p.myUnion["unionpoint"];

    send(Message(0x11B, uid, 1, 1004, 1));  // sold out
    EXPECT_EQ(codeOf(take(0x111B)), 53);
    send(Message(0x11B, uid, 1, 1016, 100));  // more than one purchase may take
    EXPECT_EQ(codeOf(take(0x111B)), 1);
    send(Message(0x11B, uid, 1, 1016, 2));
    const auto bought = take(0x111B);
    ASSERT_THAT(bought, SizeIs(1));
    EXPECT_EQ(bought[0][0], 0);
    // The balance was read before the two refused purchases, so this also proves that they took no
    // points: only the two units of item 1016 are paid for.
    EXPECT_EQ(p.myUnion["unionpoint"], points - 2 * allianceShopPrice(60, 30));

    send(Message(0x11B, uid, 3, 1005, 1));  // an item that is never restocked
    EXPECT_EQ(codeOf(take(0x111B)), 28);
    server->run("alliance-rank 1");
    // The same item sold at the starting rank, so only the lowered rank can explain the refusal.
    send(Message(0x11B, uid, 1, 1016, 1));
    EXPECT_EQ(codeOf(take(0x111B)), 28);
}

TEST_F(ServerTest, OnlyRunningBoxesOpenAndOnlyOpenedOrExpiredOnesGo) {
    start({.city = City::Grown});
    Player& p = logIn();
    take(0x1141);
    const auto running = p.myUnionGifts.row(1);
    const Id box = running["id"];
    const Id expired = p.myUnionGifts.row(4)["id"];

    // Action 2 removes a box and action 1 opens it. The running box cannot be removed with 57
    // until it has been opened, after which the same request succeeds.
    send(Message(0x141, uid, 2, box));
    EXPECT_EQ(codeOf(take(0x1141)), 57);
    send(Message(0x141, uid, 1, expired));
    EXPECT_EQ(codeOf(take(0x1141)), 56);
    send(Message(0x141, uid, 1, box));
    EXPECT_EQ(codeOf(take(0x1141)), 0);
    send(Message(0x141, uid, 1, box));  // once only
    EXPECT_EQ(codeOf(take(0x1141)), 56);
    send(Message(0x141, uid, 2, box));
    EXPECT_EQ(codeOf(take(0x1141)), 0);
    EXPECT_FALSE(p.myUnionGifts.findRow("id", box));
}

}  // namespace
}  // namespace qelt::server
