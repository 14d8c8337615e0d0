/*
 * Checks how long an order of soldiers, walls or healing takes, how large it may be, which bonuses
 * a soldier shows, and the sums behind firmness and proficiency. The training cases build small
 * tables in memory and hand them to the rule as arguments, so no state passes from one test to the
 * next.
 */
#include "state/rules/training.h"

#include <gtest/gtest.h>

#include "state/config/army_rows.h"
#include "state/rules/firmness.h"
#include "state/rules/proficiency.h"
#include "state/tables/tables.h"
#include "tests/support/game_config.h"

namespace qelt {
namespace {

using Effects = std::initializer_list<std::pair<Id, Long>>;

// Rows go on top of what tables::myeffect() starts with; an id given twice keeps its last value.
NetTable effects(Effects values) {
    NetTable table = tables::myeffect();
    for (const auto& [id, value] : values) table.upsert("id", id).set("param", value);
    return table;
}

TEST(Training, EachJobHasItsOwnPaceAndRoundsUpOnce) {
    const SoldierRow kind{.needTime = 30, .treatTime = 7};
    const auto tenTake = [&](QueueType job, Effects values) { return orderSeconds(job, kind, 10, effects(values)); };
    // Ten at 30 seconds are 300 of work. The expected times fit 300 / 0.5 = 600, 300 / 0.6 = 500
    // and 300 / 1.1 = 272.7, rounded up once at the end to 273.
    EXPECT_EQ(tenTake(queue::Training, {}), 600);
    EXPECT_EQ(tenTake(queue::Training, {{403, 1000}}), 500);
    EXPECT_EQ(tenTake(queue::Training, {{403, 5000}, {410, 100}}), 273);
    // Healing goes by treatTime: 70 / 1.4 = 50, with effect 410 left out.
    EXPECT_EQ(tenTake(queue::Heal, {{415, 400}, {410, 900}}), 50);
    EXPECT_EQ(tenTake(queue::Wall, {{232, 200}}), 250);
    EXPECT_EQ(tenTake(queue::Siege, {{732, 500}, {403, 900}}), 400);
}

TEST(Training, AnOrderIsLimitedByTheBatchAndByWhatIsOwned) {
    NetTable soliders = tables::soliders(), wall = tables::myWall(), troops = tables::myTroops();
    soliders.upsert("soldierid", 1).set("count", 40).set("hurtcount", 150);
    soliders.upsert("soldierid", 201).set("count", 30);
    troops.append().set("b1", 5).set("w2", 20);
    troops.append().set("b1", 6);
    troops.append().set("type", 11).set("b1", 9000);  // a transport's goods, which are no soldiers
    wall.upsert("wallid", 100).set("count", 4);
    wall.upsert("wallid", 111).set("count", 4);
    const auto largest = [&](QueueType job, Effects values) {
        return largestOrder({test::gameConfig(), soliders, wall, troops, effects(values)}, job, 1);
    };
    EXPECT_EQ(largest(queue::Training, {{14, 15}}), 25);
    // 101 and a tenth more is 111.1, rounded down; in the next case the 150 hurt are the limit.
    EXPECT_EQ(largest(queue::Heal, {{16, 101}, {405, 100}}), 111);
    EXPECT_EQ(largest(queue::Heal, {{16, 400}}), 150);
    EXPECT_EQ(largest(queue::Wall, {}), 0);
    EXPECT_EQ(largest(queue::Wall, {{45, 20}}), 2);
    // The two wall rows hold 8 pieces, which come off the batch: 25 - 8 = 17. Below, 5 - 8 stays
    // at -3, so a caller must expect a negative limit.
    EXPECT_EQ(largest(queue::Wall, {{45, 20}, {15, 20}, {231, 250}}), 17);
    EXPECT_EQ(largest(queue::Wall, {{45, 20}, {15, 5}}), -3);
    EXPECT_EQ(largest(queue::Siege, {{46, 53}}), 3);
    EXPECT_EQ(largest(queue::Siege, {{46, 500}}), 10);

    const NetTable none = effects({});
    const Forces forces{test::gameConfig(), soliders, wall, troops, none};
    // 40 at home and 5 + 6 in the troops; the row of type 11 is left out.
    EXPECT_EQ(heldCount(forces, queue::Training, 1), 51);
    EXPECT_EQ(countInCity(forces, queue::Training, 1), 40);
    EXPECT_EQ(heldCount(forces, queue::Heal, 1), 150);
}

TEST(Training, BonusesGoToTheirOwnKinds) {
    const NetTable mine =
        effects({{301, 290}, {521, 5}, {322, 40}, {401, 10}, {402, 20}, {200, 70}, {203, 100}, {224, 30}, {304, 55}});
    const auto of = [&](int id, int type) { return starBonuses({.soldierid = id, .type = type}, mine); };
    // The first figures fit a sum divided by ten with the fraction dropped: 290 + 5 gives 29, 55 +
    // 5 gives 6, and 5 alone gives 0.
    EXPECT_EQ(of(1, 1), (StarBonuses{29, 0, 1}));
    EXPECT_EQ(of(11, 2), (StarBonuses{0, 4, 3}));
    EXPECT_EQ(of(100, 10), (StarBonuses{0, 10, 0}));
    EXPECT_EQ(of(121, 13), (StarBonuses{10, 3, 0}));
    EXPECT_EQ(of(201, 21), (StarBonuses{6, 0, 1}));
}

TEST(Firmness, RegainsAPointAMinuteAndCostsAGoldForTen) {
    const Firmness firmness{.since = 1000, .stored = 40, .most = 100};
    // 659 seconds are ten whole minutes, so 40 + 10.
    EXPECT_EQ(firmness.points(1659), 50);
    EXPECT_EQ(firmness.fullAt(), 4600);
    EXPECT_EQ(firmness.timeToFull(1600), 3000);
    EXPECT_EQ(firmness.timeToFull(5000), 0);
    EXPECT_EQ(firmness.repairPrice(1600), 5);
    // 75 points leave 25 to buy, and the price of 2.5 is rounded up.
    EXPECT_EQ(firmness.repairPrice(1000 + 35 * kMinute), 3);
    EXPECT_EQ(firmness.percent(kDay), 100);
    EXPECT_EQ(firmness.repairPrice(kDay), 0);
    // With most at zero the percentage is 0 rather than a division by zero.
    EXPECT_EQ(Firmness{}.percent(kDay), 0);
}

TEST(Proficiency, EachRankShowsTheSameLevelsAndEndsInAPromotion) {
    // Rank 0 ends at 130 and each later one spans 50 levels, shown again as 81 to 130: 131 to 180,
    // 181 to 230, then from 231.
    for (const auto& [level, shown, rank] : {std::tuple{130, 130, 0}, {131, 81, 1}, {180, 130, 1}, {231, 81, 3}}) {
        EXPECT_EQ(shownProficiency(level), shown);
        EXPECT_EQ(proficiencyRank(level), rank);
    }
    // Promotion needs both the last level of a rank and the full 500; 150 lies inside a rank, so
    // even 900 is not enough.
    EXPECT_TRUE(canPromote(230, 500, 500));
    EXPECT_FALSE(canPromote(130, 499, 500));
    EXPECT_FALSE(canPromote(150, 900, 500));
}

}  // namespace
}  // namespace qelt
