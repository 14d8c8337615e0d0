/*
 * Plays the alchemist's requests against the test server: a test sends a message, takes the
 * replies and pushes by command number, and compares their fields. Taking messages also removes
 * them, so an early take keeps older ones out of a later count. Balances and levels are set on the
 * player or through the server's text commands before a request depends on them.
 */
#include <gmock/gmock.h>

#include "tests/standin/server_fixture.h"

namespace qelt::server {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr Cmd kPush = 0x10000045, kReply = 0x1143, kDrop = 0x10000004;
constexpr Id kCrystalBall = 1045;

// The gift and its count default to zero because these tests vary only the action and its
// parameter.
Message alchemist(Id uid, Long action, Long parameter, Id gift = 0, Count count = 0) {
    return Message(0x143, uid, action, parameter, gift, count, 0, 0, 0, 0, 0);
}

TEST_F(ServerTest, TheAlchemistComesWithHerPlotAndIsPushedAfterEveryAction) {
    start();
    Player& p = logIn();
    EXPECT_THAT(take(kPush), IsEmpty());  // the headquarters has not opened her plot
    send(alchemist(uid, 2, 0));
    EXPECT_EQ(take(kReply).at(0).at(0), 1);

    server->run("set building 101 10");
    ASSERT_THAT(take(kPush), SizeIs(1));
    p.mycity.set("iron", 4000);
    p.myinfo.set("gold", 100);
    send(alchemist(uid, 1, 10'000));  // 6000 steel short: 45 gold
    // The last field is the gold left: 100 - 45 = 55.
    EXPECT_EQ(take(kReply).at(0),
              (Longs{0, 1, 10'000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 55}));  // the item and its count are 0
    const auto pushed = take(kPush);
    ASSERT_THAT(pushed, SizeIs(1));
    EXPECT_EQ(pushed[0][4], 10);  // after the uid, her id, state and level: the points
}

TEST_F(ServerTest, TheAlchemistsBreakthroughBuysMissingCrystalBallsAndHerDivinationEndsInADrop) {
    start({.city = City::Grown});
    Player& p = logIn();
    take(kPush);
    p.myinfo.set("gold", 1000);
    // addItem takes a difference, so this brings the count to exactly 2, whatever the player held
    // after logging in.
    p.addItem(kCrystalBall, 2 - p.itemCount(kCrystalBall));
    server->run("alchemist point 4700");
    send(alchemist(uid, 2, 0));  // level 12 takes five
    EXPECT_EQ(take(kReply).at(0).at(0), 0);
    // Five balls are needed and two are held, so three are bought: 1000 - 700 = 300 gold, or 100
    // each.
    EXPECT_EQ(p.held(Resource::Gold), 700);
    EXPECT_EQ(p.itemCount(kCrystalBall), 0);

    struct Refusal {
        Longs request;
        Long code;
    };
    server->run("alchemist loveCD1 in 60");
    for (const Refusal& r : {Refusal{{3, 1}, 29}, Refusal{{2, 0}, 21}, Refusal{{4, 1}, 29}, Refusal{{6, 4}, 21},
                             Refusal{{6, 2}, 29}, Refusal{{7, 10}, 12}}) {
        // Item 1044 is brought to zero before each request, so that none left in the bag can
        // decide a case.
        p.addItem(1044, -p.itemCount(1044));
        send(alchemist(uid, r.request[0], r.request[1]));
        EXPECT_EQ(take(kReply).at(0).at(0), r.code) << r.request[0] << " " << r.request[1];
    }

    send(alchemist(uid, 5, 0));  // the seeded divination has ended
    const auto drops = take(kDrop);
    ASSERT_THAT(drops, SizeIs(1));
    EXPECT_EQ(drops[0][1], 24);
    send(alchemist(uid, 5, 0));
    // The first claim's reply was not taken, so back() is needed to read the latest one.
    EXPECT_EQ(take(kReply).back().at(0), 464);  // nothing left to claim
}

}  // namespace
}  // namespace qelt::server
