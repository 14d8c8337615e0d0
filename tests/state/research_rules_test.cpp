/*
 * Tests research against small tables: the level read from the player's rows, the prerequisites,
 * the time after the speed effect and the gold to finish at once. The fixture builds its tables
 * and config anew for each test, so rows and settings added in one never reach another. The
 * functions take those tables as arguments, which lets a test change a single row and ask again.
 */
#include "state/rules/research.h"

#include <gtest/gtest.h>

#include "state/config/city_rows.h"
#include "state/config/config.h"
#include "state/config/item_rows.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

// Every test starts with building 11 at level 5 and research 101 at level 3; the expectations
// below lean on these two rows.
struct Research : testing::Test {
    NetTable builds = tables::mybuilds();
    NetTable tecs = tables::myTec();
    NetTable effects = tables::myeffect();
    Config config;

    void SetUp() override {
        builds.append().set("pos", 104).set("bid", 11).set("level", 5);
        tecs.append().set("tec_id", 101).set("lv", 3);
    }
};

// The next level's row is looked up by the level plus one, which must stay a number whatever the server sent.
TEST_F(Research, ALevelReadsWithinWhatALevelRowCanHold) {
    tecs.append().set("tec_id", 102).set("lv", INT32_MAX);
    tecs.append().set("tec_id", 103).set("lv", INT32_MIN);
    EXPECT_EQ(tecLevelIn(tecs, 101), 3);
    EXPECT_EQ(tecLevelIn(tecs, 102), 99);
    EXPECT_EQ(tecLevelIn(tecs, 103), 0);
    // Research with no row reads as level 0, just like one whose stored level is negative.
    EXPECT_EQ(tecLevelIn(tecs, 104), 0);
}

TEST_F(Research, TheBuildingComesFirstAndHidesTheRest) {
    const auto check = [&](TecLevelRow level) { return PreCheck(level, builds, tecs); };
    // A prerequisite packs the research id and its level into one number: 10103 is research 101 at
    // level 3, which is just met. 10104 asks for level 4 and fails, and 0 asks for nothing.
    TecPrerequisites missing = check({.pre_build_id = 11, .pre_build_lv = 5, .pre_tec_1 = 10103});
    EXPECT_TRUE(missing.met());
    missing = check({.pre_build_id = 11, .pre_build_lv = 5, .pre_tec_1 = 0, .pre_tec_2 = 10104});
    EXPECT_FALSE(missing.met());
    EXPECT_FALSE(missing.building || missing.tec[0] || missing.tec[2]);
    EXPECT_TRUE(missing.tec[1]);
    // Level 6 is asked for and 5 is held. The building's failure marks all three research entries
    // missing too, although 10101 on its own would be met.
    missing = check({.pre_build_id = 11, .pre_build_lv = 6, .pre_tec_1 = 10101});
    EXPECT_TRUE(missing.building && missing.tec[0] && missing.tec[1] && missing.tec[2]);
    // No row has bid 4, so a building that was never built counts as missing.
    missing = check({.pre_build_id = 4, .pre_build_lv = 1});
    EXPECT_TRUE(missing.building);
    missing = check({.pre_build_id = 11, .pre_build_lv = 1, .pre_tec_3 = 20201});  // never researched
    EXPECT_TRUE(missing.tec[2]);
}

TEST_F(Research, TheSpeedEffectShortensAndAZeroDivisorLeavesTheAmount) {
    const TecLevelRow level{.time_cost = 3600};
    EXPECT_EQ(researchTime(level, effects, config), 3600);
    effects.append().set("id", 6).set("param", 250);
    config.cfgEffect.edit(6).value = 10;
    // The param is divided by the config value: 250 / 10 is a 25 percent speed-up, and 3600 / 1.25
    // = 2880. With a value of 0 the param counts as it stands, so 25 gives the same time.
    EXPECT_EQ(researchTime(level, effects, config), 2880);
    config.cfgEffect.edit(6).value = 0;
    effects.findRow("id", 6).set("param", 25);
    EXPECT_EQ(researchTime(level, effects, config), 2880);
    EXPECT_EQ(researchTime({.time_cost = 1000}, effects, config), 800);
    EXPECT_EQ(researchTime({.time_cost = 1001}, effects, config), 801);  // rounded up
    // At -100 percent the divisor would be 0 and below that negative, so such effects leave the
    // time unchanged.
    for (const int slowing : {-100, -250, INT32_MIN}) {
        effects.findRow("id", 6).set("param", slowing);
        EXPECT_EQ(researchTime({.time_cost = 1000}, effects, config), 1000) << slowing;
    }
}

TEST_F(Research, ThePriceSumsTheShortfallsBeforeRoundingOnce) {
    const TecLevelRow level{.wood = 1900, .food = 200};
    const Resources held{.wood = 1000, .food = 100};
    // 900 wood is 2 gold and 100 food 0.22: 3 together; time within the free window adds nothing.
    EXPECT_EQ(researchNowPrice(level, held, 200, 300), 3);
    EXPECT_EQ(researchNowPrice(level, {.wood = 5000, .food = 5000}, 300, 300), 0);
    // Time is priced on top of the resources, so taking away the price at the free limit leaves
    // what the time alone costs.
    EXPECT_EQ(researchNowPrice(level, held, 2880, 300) - researchNowPrice(level, held, 300, 300),
              researchNowPrice({}, {}, 2880, 300));
}

}  // namespace
}  // namespace qelt
