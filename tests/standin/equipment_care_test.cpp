/*
 * Checks the care of equipment and crystals: setting and removing alloys, fusing and grinding
 * materials, selling pieces and feeding crystals to one another. Each test gives the player exact
 * amounts first, then compares the reply with the player's own tables after each request. Refused
 * requests must leave those tables as they were, and the later amounts build on the earlier ones.
 */
#include <gmock/gmock.h>

#include "state/config/army_rows.h"
#include "tests/standin/server_fixture.h"

namespace qelt::server {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr Id kTwoHoles = 1024, kAssault1 = 8011, kAssault2 = 8012, kTough1 = 8021;
constexpr Id kParts1 = 10101, kParts2 = 10102, kPowder = 19901;

TEST_F(ServerTest, AlloysGoIntoFittingHolesOnceAKindAndComeOutForSilver) {
    start();
    Player& p = logIn();
    // The tid names this one piece, while kTwoHoles names its kind, so requests about a piece need
    // the tid.
    const Id tid = p.addEquipment(kTwoHoles)["tid"];
    p.addItem(kAssault1, 2);
    p.addItem(kAssault2, 1);
    p.addItem(kTough1, 1);
    p.mycity.set("silver", 10'000);

    // Action 11 sets an alloy into the hole given after the piece, and 12 below takes it out
    // again.
    send(Message(0x112, uid, 11, tid, 1, kAssault1));
    const auto set = take(0x1112);
    ASSERT_THAT(set, SizeIs(1));
    EXPECT_THAT(std::vector(set[0].begin(), set[0].begin() + 5), ElementsAre(0, 11, tid, 1, kAssault1));
    EXPECT_EQ(p.itemCount(kAssault1), 1);

    send(Message(0x112, uid, 11, tid, 2, kAssault2));  // the same kind
    send(Message(0x112, uid, 11, tid, 2, kTough1));    // armour's class
    send(Message(0x112, uid, 11, tid, 3, kAssault1));  // no third hole
    // All three replies are waiting by now, and each must be a refusal, whatever its code.
    for (const Longs& refused : take(0x1112)) EXPECT_NE(refused[0], 0);
    EXPECT_EQ(p.myArms.findRow("tid", tid)["gem2"], 0);

    send(Message(0x112, uid, 12, tid, 1, 0));
    EXPECT_EQ(take(0x1112).at(0).at(0), 0);
    EXPECT_EQ(p.myArms.findRow("tid", tid)["gem1"], 0);
    EXPECT_EQ(p.itemCount(kAssault1), 2);
    // Exactly one removal price is missing from the 10,000, so setting the alloy was free.
    EXPECT_EQ(p.held(Resource::Silver), 10'000 - p.server.config.cfgGems[kAssault1].money);
}

TEST_F(ServerTest, FusionGrindingAndSaleChargeWhatTheyTake) {
    start();
    Player& p = logIn();
    // Adds only the difference, so the player has seven whatever the start gave.
    p.addItem(kParts1, 7 - p.itemCount(kParts1));
    p.mycity.set("silver", 5'000);
    send(Message(0x11e, uid, kParts2));
    const auto fused = take(0x111e);
    ASSERT_THAT(fused, SizeIs(1));
    EXPECT_EQ(fused[0][0], 0);
    // One fusion takes five parts and 2,000 silver: 7 - 5 = 2 parts and 5,000 - 2,000 = 3,000
    // silver are left.
    EXPECT_EQ(p.itemCount(kParts1), 2);
    EXPECT_EQ(p.itemCount(kParts2), 1);
    EXPECT_EQ(p.held(Resource::Silver), 3'000);
    send(Message(0x11e, uid, kParts2));  // two left
    EXPECT_EQ(take(0x111e).at(0).at(0), 12);

    p.addItem(kAssault2, 1);
    send(Message(0x144, uid, kAssault2, 1));
    // None of the alloy is left. It gave 20 powder, which is also all that the player holds.
    EXPECT_THAT(take(0x1144).at(0), ElementsAre(0, kAssault2, 1, 0, kPowder, 20, 20));

    const Id free = p.addEquipment(kTwoHoles)["tid"];
    // An alloy in either hole bars a sale, so this one sits in the second.
    const Id gemmed = p.addEquipment(kTwoHoles).set("gem2", kAssault1)["tid"];
    send(Message(0x14f, uid, gemmed));
    EXPECT_NE(take(0x114f).at(0).at(0), 0);
    send(Message(0x14f, uid, free));
    EXPECT_EQ(take(0x114f).at(0).at(0), 0);
    EXPECT_FALSE(p.myArms.findRow("tid", free));
    // Only the sale is added to the 3,000, so neither the grinding nor the refused sale moved any
    // silver.
    EXPECT_EQ(p.held(Resource::Silver), 3'000 + p.server.config.cfgArms[kTwoHoles].sell_silver);
}

TEST_F(ServerTest, FedCrystalsRaiseTheTargetThroughTheLevelsTheyReachAndAreNamed) {
    start();
    Player& p = logIn();
    const Config& config = p.server.config;
    const Id target = p.addCrystal(201)["cid"];
    const Id first = p.addCrystal(209)["cid"], second = p.addCrystal(109)["cid"];
    const Count gained = config.cfgCrystal[209].exp + config.cfgCrystal[109].exp;

    // The target is followed by eight places for crystals to feed, and an empty one may stand
    // between two filled ones.
    send(Message(0x15f, uid, target, first, 0, second, 0, 0, 0, 0, 0));
    const auto up = take(0x115f);
    ASSERT_THAT(up, SizeIs(1));
    Long level = 1;
    Count exp = gained;
    // Works out the expected level: each level takes its cost and the rest carries over. With
    // costs of 100 and 150, a gain of 180 would give level 2 with 80 left. Past the top level
    // there is no row, which ends the loop.
    while (const CrystalLevelRow* next = config.cfgCrystalLevelUp.find(2, level + 1)) {
        if (exp < next->exp) break;
        exp -= next->exp;
        ++level;
    }
    // Makes sure that the gain really crosses a level, or the check below would prove little.
    EXPECT_GT(level, 1);
    EXPECT_EQ(up[0][3], level);
    EXPECT_EQ(up[0][4], exp);
    // The fed crystals are named without the gap that the request had.
    EXPECT_THAT(std::vector(up[0].end() - 8, up[0].end()), ElementsAre(first, second, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(p.myCrystals.findRow("cid", first));

    // The crystal was used up above, so it can no longer be a target.
    send(Message(0x15f, uid, second, target, 0, 0, 0, 0, 0, 0, 0));  // fed already
    EXPECT_NE(take(0x115f).at(0).at(0), 0);

    send(Message(0x044, uid));
    const auto list = take(0x1044);
    ASSERT_THAT(list, SizeIs(1));
    EXPECT_EQ(list[0][0], 0);
    EXPECT_EQ(list[0][1], p.myCrystals.rowCount());
}

}  // namespace
}  // namespace qelt::server
