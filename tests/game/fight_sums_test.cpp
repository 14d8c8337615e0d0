/*
 * Checks the sums a fight report's view is built from, against one small hand-made report. The
 * tests share the report from fight(), which returns a fresh copy, so each can change the leader,
 * loot or participants without touching the others.
 */
#include "game/view/report/fight_sums.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

using Type = FightParticipant::Type;

FightReport fight() {
    FightReport r;
    r.A.info = {{.type = Type::Player, .id = 11}, {.type = Type::Player, .id = 12}};
    r.B.info = {{.type = Type::Player, .id = 21}, {.type = Type::TowerGuardian, .id = 22}};
    r.amyInfo = {{11, 1, 100, 10, 5}, {12, 2, 50, 5, 1},   {99, 1, 1000, 1000, 0},  // 99 brought no troops
                 {21, 1, 80, 30, 20}, {21, 101, 40, 6, 4}, {22, 1, 500, 500, 500}};
    return r;
}

// Ids from 100 up get type 11, which the totals book as works, so soldier 101 is kept out of
// deployed.
int typeOf(Id soldier) {
    return soldier >= 100 ? 11 : 1;
}

TEST(FightSums, TotalsCountOnlyParticipantsWhoBroughtTroopsAndSplitOffWorks) {
    const FightReport r = fight();
    const FightTotals a = totalsOf(r, FightSideId::A, typeOf);
    EXPECT_EQ(a.deployed, 150);
    EXPECT_EQ(a.dead, 15);
    // Side A's rows end in 5 and 1, yet its wounded stay 0.
    EXPECT_EQ(a.wounded, 0);
    const FightTotals b = totalsOf(r, FightSideId::B, typeOf);
    EXPECT_EQ(b.deployed, 80);
    EXPECT_EQ(b.dead, 30);
    EXPECT_EQ(b.wounded, 20);
    // Works lost add both loss columns, 6 + 4; guardian 22's 500s enter no total.
    EXPECT_EQ(b.works, 40);
    EXPECT_EQ(b.worksLost, 10);
}

TEST(FightSums, HeadlinesLootAndTheSideOnTheLeft) {
    FightReport r = fight();
    EXPECT_EQ(headlineA(r)->id, 11);
    r.A.hero_Master_ID = 12;
    EXPECT_EQ(headlineA(r)->id, 12);
    EXPECT_EQ(headlineB(r)->id, 21);
    EXPECT_TRUE(sideAOnLeft(r, 11));
    EXPECT_TRUE(sideAOnLeft(r, 5));  // a third party sees the attacker's view
    EXPECT_FALSE(sideAOnLeft(r, 21));

    r.resInfo = {{12, GiftKind::Wood, 0, 100},
                 {11, GiftKind::Food, 0, 7},
                 {12, GiftKind::Wood, 0, 300},
                 {12, GiftKind::Item, 1003, 2}};
    const FightLootSums loot = lootOf(r);  // the leader's, and of a kind the last row
    // The last row replaces the earlier 100 instead of making 400; player 11's food is not the
    // leader's.
    EXPECT_EQ(loot.wood, 300);
    EXPECT_EQ(loot.food, 0);
    EXPECT_EQ(loot.item, 1003);
    EXPECT_EQ(loot.itemCount, 2);
    EXPECT_TRUE(loot.anyResource());

    r.B.info.clear();
    EXPECT_EQ(headlineB(r), nullptr);
    // With B empty, 21 counts as a third party.
    EXPECT_TRUE(sideAOnLeft(r, 21));
}

TEST(FightSums, TroopsSortByTierAndKeepTheirOrderWithinOne) {
    // Tiers are 3, 1, 3, 1.
    std::vector<FightTroops> troops{{1, 30}, {2, 10}, {3, 31}, {4, 11}};
    sortTroopsByStep(troops, [](Id soldier) { return int(soldier / 10); });
    std::vector<Id> order;
    for (const auto& t : troops) order.push_back(t.playerid);
    EXPECT_EQ(order, (std::vector<Id>{2, 4, 1, 3}));
}

}  // namespace
}  // namespace qelt
