// The zombies around the city: the list, giving one up, and a fight whose turns follow on from each other.
#include "state/rules/zombie_field.h"
#include "tests/standin/server_fixture.h"

namespace qelt::server {
namespace {

using testing::SizeIs;

constexpr std::size_t kTurnFields = 15;
constexpr Cmd kZombiePush = 0x1000002e;

TEST_F(ServerTest, TheFieldListsTheTutorialsZombiesAndTheCoolDown) {
    start({.city = City::Grown});
    logIn();
    send(Message(0x46, uid));
    const auto list = take(0x1046);
    ASSERT_THAT(list, SizeIs(1));
    const Longs& reply = list[0];
    EXPECT_EQ(reply[0], 0);
    const Long count = reply[2];
    EXPECT_GT(count, 0);
    EXPECT_LE(count, zombie_field::kMostZombies);
    ASSERT_EQ(reply.size(), std::size_t(3 + count * 18));
    std::set<Long> ids;
    for (Long row = 0; row < count; ++row) ids.insert(reply[std::size_t(3 + row * 18)]);
    for (const Long tutorial : {6, 7, 8}) EXPECT_TRUE(ids.contains(tutorial)) << tutorial;
}

// A new city's field may be grown before its tutorial saves a first step; its three zombies are the tutorial's even
// then, so the field and the fight name one level.
TEST_F(ServerTest, ANewCitysFieldGrownAtItsFirstStepHoldsTheTutorialsZombiesOfLevelOne) {
    start();
    logIn();
    send(Message(0x46, uid));
    const auto list = take(0x1046);
    ASSERT_THAT(list, SizeIs(1));
    const Longs& reply = list[0];
    constexpr std::size_t kRowFields = 18, kLevel = 3;
    std::map<Long, Long> levels;
    for (Long row = 0; row < reply[2]; ++row) {
        const std::size_t at = std::size_t(3 + row * Long(kRowFields));
        levels[reply[at]] = reply[at + kLevel];
    }
    for (const Long tutorial : {6, 7, 8}) EXPECT_EQ(levels[tutorial], 1) << tutorial;
}

TEST_F(ServerTest, GivingUpPushesTheNewZombieBeforeTheReplyAndLocksItForADay) {
    start({.city = City::Grown});
    logIn();
    send(Message(0x46, uid));
    take(0x1046);
    send(Message(0x162, uid, 6));
    const auto pushed = take(kZombiePush);
    ASSERT_THAT(pushed, SizeIs(1));
    EXPECT_EQ((Longs{pushed[0][1], pushed[0][2], pushed[0][3]}), (Longs{2, 6, server->now()}));
    EXPECT_THAT(take(0x1162), testing::ElementsAre(Longs{0}));
    pass(60);
    send(Message(0x162, uid, 6));
    EXPECT_THAT(take(0x1162), testing::ElementsAre(Longs{1}));
}

TEST_F(ServerTest, AFightsTurnsFollowOnAndEndOnAClosingRow) {
    start({.city = City::Grown});
    Player& player = logIn();
    send(Message(0x46, uid));
    take(0x1046);
    const Id hero = player.heros.row(1)["hid"];
    send(Message(0x163, uid, 11, hero, 0));  // zombie 11 is of level 5, the hero of 12
    const auto replies = take(0x1163);
    ASSERT_THAT(replies, SizeIs(1));
    const Longs& r = replies[0];
    ASSERT_EQ(r[0], 0);
    const std::size_t turns = std::size_t(r[9]);
    ASSERT_GE(turns, 2U);
    for (std::size_t row = 0; row < turns; ++row) {
        const auto at = [&](std::size_t column) { return r[10 + row * kTurnFields + column]; };
        if (row + 1 < turns) {
            const auto next = [&](std::size_t column) { return r[10 + (row + 1) * kTurnFields + column]; };
            EXPECT_EQ(next(1), at(13));  // the hero's health carries over
            EXPECT_EQ(next(2), at(14));  // and the zombie's
        }
        EXPECT_EQ(at(0) == 0, row + 1 == turns);
    }
    const bool won = r[3] == 1;
    const auto removals = take(kZombiePush);
    EXPECT_EQ(removals.size(), won ? 1U : 0U);
    if (won) {
        EXPECT_EQ((Longs{removals[0][1], removals[0][2]}), (Longs{1, 11}));
    }

    // A hero too weak for a zombie far above it gets 133, as does one too hurt to fight.
    send(Message(0x163, uid, 3, player.heros.row(4)["hid"], 0));
    EXPECT_THAT(take(0x1163), testing::ElementsAre(Longs{zombie_field::kTooWeak}));
    player.heros.row(2).set("PVEHpNow", 5).set("PVEHpTime", server->now());
    send(Message(0x163, uid, 12, player.heros.row(2)["hid"], 0));
    EXPECT_THAT(take(0x1163), testing::ElementsAre(Longs{zombie_field::kTooWeak}));
}

}  // namespace
}  // namespace qelt::server
