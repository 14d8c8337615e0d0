/*
 * Checks the rules of the zombie field: healing over time, the locks, the animated health and
 * experience bars, and where zombies appear and which way they walk. It also checks the bonuses
 * that a hero's gear adds up to. Time is passed in as a number and chance comes from a Random with
 * a fixed seed, so the results repeat.
 */
#include "state/rules/zombie_field.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "state/config/army_rows.h"
#include "state/config/config.h"
#include "state/rules/hero_bonus.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

using namespace zombie_field;

TEST(ZombieField, HealthGrowsByAHundredthOfTheMostEachFiveMinutesCountingFractions) {
    // A hundredth of 1000 is 10 for 300 seconds. After one second the gain of 0.03 already shows
    // as 41, and 4.1 percent as 5, because both are rounded up; 450 seconds give 15, so 55.
    const Health hurt{.most = 1000, .now = 40, .since = 1000};
    struct Case {
        Seconds elapsed;
        Count health;
        int percent;
    };
    // The case of -50 seconds covers a clock behind the stored time: health does not fall below
    // what was stored.
    for (const auto [elapsed, health, percent] :
         {Case{0, 40, 4}, Case{1, 41, 5}, Case{450, 55, 6}, Case{600, 60, 6}, Case{300 * 96, 1000, 100},
          Case{300 * 200, 1000, 100}, Case{-50, 40, 4}}) {
        EXPECT_EQ(healthAt(hurt, 1000 + elapsed), health) << elapsed;
        EXPECT_EQ(percentOf(healthAt(hurt, 1000 + elapsed), hurt.most), percent) << elapsed;
    }
    EXPECT_EQ(healthAt({.most = 0, .now = 0, .since = 0}, 5000), 0);
    EXPECT_EQ(percentOf(10, 0), 0);  // a hero without fight health shows an empty bar
}

TEST(ZombieField, TheLocksHaveTheirEdges) {
    // The lock includes its edge: 7200 is locked and 7199 is not.
    EXPECT_TRUE(fightLocked(7200, 0));
    EXPECT_FALSE(fightLocked(7199, 0));
    EXPECT_FALSE(fightLocked(0, 100));
    // The lock holds strictly between its start and a day later. At the start itself nothing is
    // left to wait for, and the last locked second still reports 1.
    EXPECT_EQ(giveUpLockLeft(500, 500), std::nullopt);
    EXPECT_EQ(giveUpLockLeft(500, 501), 86399);
    EXPECT_EQ(giveUpLockLeft(500, 500 + 86399), 1);
    EXPECT_EQ(giveUpLockLeft(500, 500 + 86400), std::nullopt);
    EXPECT_EQ(giveUpLockLeft(0, 100), 86300 - 0);
}

TEST(ZombieField, ABarFallsByATwentiethAndStopsOnItsEnd) {
    // The fall is 63, of which a twentieth is 3.15. Steps of 4 show 96 first and arrive within 20
    // steps; steps of 3 would take 21.
    FallingBar bar = FallingBar::ofTurn(100, 37);
    std::vector<Long> shown;
    do {
        bar.fall();
        shown.push_back(bar.value);
    } while (!bar.stopped());
    EXPECT_EQ(shown.front(), 96);
    EXPECT_EQ(shown.back(), 37);  // never one step past it
    EXPECT_LE(shown.size(), 20U);
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater{}));

    FallingBar still = FallingBar::ofTurn(50, 50);
    // fall() returns false once the bar is on its end, so it can drive a loop directly, as with
    // the last bar below.
    EXPECT_FALSE(still.fall());
    EXPECT_EQ(still.value, 50);

    FallingBar stuck{.value = 80, .end = 40, .step = 0};  // a step of nothing jumps to the end
    EXPECT_FALSE(stuck.fall());
    EXPECT_EQ(stuck.value, 40);
    FallingBar below = FallingBar::ofTurn(10, -5);
    while (below.fall()) {
    }
    // An end below zero is reached as given; the bar does not stop at 0.
    EXPECT_EQ(below.value, -5);
}

TEST(ZombieField, TheExpBarTakesThreeAStepAndWrapsIntoTheNextLevel) {
    // The bar comes in by value and is stepped before it is asked whether it is done, so even a
    // finished bar shows one value.
    const auto run = [](ExpBar bar) {
        std::vector<Long> shown;
        do {
            bar.step();
            shown.push_back(bar.shown());
        } while (!bar.done());
        return shown;
    };
    // The lists fit a bar that starts at the first number less the second. For 5 and 10 that is
    // -5, then -2, 1, 4 and 5, with what lies below zero shown as 0.
    EXPECT_EQ(run(ExpBar::of(7, 7, 100)), (std::vector<Long>{3, 6, 7}));
    EXPECT_EQ(run(ExpBar::of(5, 10, 100)), (std::vector<Long>{0, 1, 4, 5}));
    // From 97 the next step reaches 100, which shows as 0 of the next level, and the end at 103
    // shows as 3.
    EXPECT_EQ(run(ExpBar::of(103, 6, 100)), (std::vector<Long>{0, 3}));
}

// Positions count from 1 and 0 means none, so the list has one place more than the field and place
// 0 stays unused.
Positions taken(int count, std::initializer_list<int> ids) {
    Positions positions{std::vector<bool>(std::size_t(count) + 1, false)};
    for (const int id : ids) positions.taken[std::size_t(id)] = true;
    return positions;
}

TEST(ZombieField, ZombiesTakeTheirHalfOfThePositions) {
    Random random(7);
    // Fifty draws, since a single one could land in the right half by luck.
    for (int i = 0; i < 50; ++i) {
        EXPECT_GT(choosePosition(taken(20, {}), 2, 1, false, random), 10);  // walkers stand on the second half
        EXPECT_LE(choosePosition(taken(20, {}), 5, 1, false, random), 10);
        EXPECT_LE(choosePosition(taken(20, {}), 7, 1, false, random), 10);
    }
    // With the second half full, a walker goes to the first half; with everything full, nowhere.
    EXPECT_EQ(choosePosition(taken(20, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}), 1, 1,
                             false, random),
              3);
    EXPECT_EQ(choosePosition(taken(4, {1, 2, 3, 4}), 1, 1, false, random), 0);
}

TEST(ZombieField, TheTutorialPutsItsZombiesOnFixedSpots) {
    Random random(3);
    // The third argument picks the spot in the tutorial: 6 goes to 8, 7 to 20 and 8 to 2, whatever
    // half the kind would otherwise take.
    EXPECT_EQ(choosePosition(taken(20, {}), 5, 6, true, random), 8);
    EXPECT_EQ(choosePosition(taken(20, {}), 1, 7, true, random), 20);
    EXPECT_EQ(choosePosition(taken(20, {}), 1, 8, true, random), 2);
    // A fixed spot that is already taken is given up for another one.
    EXPECT_NE(choosePosition(taken(20, {8}), 5, 6, true, random), 8);
    EXPECT_NE(choosePosition(taken(20, {}), 1, 8, false, random), 2);
    // Placed before them, the field's other zombies keep off their spots, of either half.
    for (int i = 0; i < 50; ++i) {
        for (const Long kind : {1, 5}) {
            const int pos = choosePosition(taken(20, {}), kind, 3, true, random);
            EXPECT_TRUE(pos != 2 && pos != 8 && pos != 20) << pos;
        }
    }
    // With every other spot taken, the only one left is a guide spot: none for another zombie.
    EXPECT_EQ(
        choosePosition(taken(20, {1, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}), 1, 3, true, random),
        0);
}

TEST(ZombieField, AWalkHeadsIntoItsQuarter) {
    // The quarters are numbered in a ring, so neighbouring numbers differ in the sign of one
    // coordinate only.
    EXPECT_EQ(getDir(0, 0, -5, -5), 1);
    EXPECT_EQ(getDir(0, 0, 5, -5), 2);
    EXPECT_EQ(getDir(0, 0, 5, 5), 3);
    EXPECT_EQ(getDir(0, 0, -5, 5), 4);
}

TEST(HeroBonus, CrystalsEquipmentAndGemsAddToTheirEffect) {
    Config config;
    // The growth per level is in tenths and starts at the second level.
    config.cfgCrystal.edit(31) = {.id = 31, .param1 = 901, .value1 = 20, .addvalue1 = 5};
    // The same effect may stand in several places of one piece; each counts.
    config.cfgArms.edit(11) = {
        .id = 11, .param1 = 901, .param2 = 902, .param3 = 901, .value1 = 7, .value2 = 100, .value3 = 3};
    config.cfgGems.edit(4) = {.id = 4, .param1 = 902, .param2 = 901, .value1 = 50, .value2 = 9};
    NetTable crystals = tables::myCrystals();
    crystals.upsert("cid", 70).set("id", 31).set("level", 3);
    NetTable arms = tables::myArms();
    arms.upsert("tid", 80).set("aid", 11).set("gem1", 4).set("gem2", 999);
    NetTable heroes = tables::heros();
    // The hero names owned items by cid and tid, and those rows name the configuration by id and
    // aid. The gem 999 has no configuration row and adds nothing.
    const TableRow hero = heroes.upsert("hid", 1).set("tools2", 70).set("arms3", 80);

    // 20 + 5 * 2 / 10 from the crystal, 7 + 3 from the piece, 9 from the gem's second bonus.
    EXPECT_DOUBLE_EQ(heroGearBonus(config, crystals, arms, hero, 901), 21 + 10 + 9);
    EXPECT_DOUBLE_EQ(heroGearBonus(config, crystals, arms, hero, 902), 100 + 50);
    EXPECT_DOUBLE_EQ(heroGearBonus(config, crystals, arms, hero, 905), 0);
    // 30 + 12 * 5 / 10: the sixth level has grown five times.
    EXPECT_DOUBLE_EQ(grownAttribute(30, 12, 6), 36);
}

}  // namespace
}  // namespace qelt
