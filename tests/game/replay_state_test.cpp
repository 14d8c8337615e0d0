/*
 * Checks how a fight report becomes the opening state of a replay, and in which order its troops
 * line up. The rally fixture, three players with their troop and loot rows, goes through
 * initReport with different viewer ids, so the same rows give different signs and losses. Edge
 * cases build smaller reports of their own, and the last test feeds hand-made records straight to
 * initArmys, which leaves side, viewer and loot out of the ordering rules. Nothing is shared
 * between tests, since each call of the fixture builds a fresh report.
 */
#include "game/battle/replay_state.h"

#include <gtest/gtest.h>

#include "message/fight_report.h"
#include "state/lang.h"

namespace qelt {
namespace {

FightParticipant who(Id id, const std::string& name, Long level = 10) {
    return {.type = FightParticipant::Type::Player, .id = id, .name = name, .level = level};
}

FightTroops troops(Id player, Id sid, Count power, Count lost) {
    return {.playerid = player, .id = sid, .power = power, .powerlose = lost};
}

// Keeps the order of the formation, so comparing the result checks both who was placed and where.
std::vector<Long> sidsOf(const std::vector<std::shared_ptr<troopRecord>>& armys) {
    std::vector<Long> sids;
    for (const auto& record : armys) sids.push_back(record->_index_sid);
    return sids;
}

// Attackers 1 and 2 on defender 3.
FightReport rally() {
    FightReport report{.result = FightSideId::A};
    report.A.union_Name2 = "IRN";
    report.A.info = {who(1, "Varga", 20), who(2, "Dunya", 12)};
    report.B.info = {who(3, "Kestrel", 15)};
    // Rows reach a side through their player id. Players 1 and 2 both field kind 12, so the rows
    // must merge into one record of 600 + 400.
    report.amyInfo = {troops(1, 12, 600, 100), troops(2, 12, 400, 50),  troops(1, 201, 50, 50), troops(3, 2, 500, 500),
                      troops(3, 101, 300, 40), troops(3, 111, 200, 60), troops(3, 5, 80, 0),    troops(3, 99, 10, 10)};
    // The repeated type 3 tells replacing from summing: 3000 is expected, not 5400. Type 1 and the
    // rows of players 1 and 9 must leave no trace.
    report.resInfo = {{.playerid = 2, .itemType = GiftKind(3), .itemCnt = 2400},
                      {.playerid = 2, .itemType = GiftKind(3), .itemCnt = 3000},
                      {.playerid = 2, .itemType = GiftKind(6), .itemCnt = 900},
                      {.playerid = 2, .itemType = GiftKind(1), .itemId = 1003, .itemCnt = 2},
                      {.playerid = 1, .itemType = GiftKind(4), .itemCnt = 500},
                      {.playerid = 9, .itemType = GiftKind(2), .itemCnt = 7000}};
    return report;
}

TEST(ReplayState, SidesSumTheirPlayersByKind) {
    const ReplayState state = initReport(rally(), 2, 5000);
    EXPECT_EQ(state.base.tick, 5000);
    EXPECT_EQ(state.base.myindex, 1);
    EXPECT_EQ(state.red.name, "Dunya");  // the last participant names the side
    EXPECT_EQ(state.red.level, 20);      // the first gives its level
    EXPECT_EQ(state.red.short_, "IRN");
    // 600 + 400 + 50: the siege kind 201 counts toward the side's strength along with the
    // soldiers.
    EXPECT_EQ(state.red.hp, 1050);
    EXPECT_EQ(state.red_hp, 1050);
    const troopRecord& sharpshooters = *state.red.all.at(12);
    EXPECT_EQ(sharpshooters._index_count, 1000);
    EXPECT_EQ(sharpshooters._index_hp, 1000);
    // 1000 less the merged losses of 100 and 50.
    EXPECT_EQ(sharpshooters._index_live, 850);
    EXPECT_EQ(state.red.qixie.at(201)->_index_attack, 3);
    EXPECT_TRUE(state.red.walls.empty());

    // Defences and unknown kinds count toward the start, but get no place in the formation.
    EXPECT_EQ(state.blue.hp, 1090);
    // Kind 2 lost all its 500 and so stands before kind 5, though 5 is smaller with 80.
    EXPECT_EQ(sidsOf(state.blue.armys), (std::vector<Long>{2, 5}));
    EXPECT_EQ(state.blue.walls.at(101)->_index_attack, 6);
    EXPECT_EQ(state.blue.walls.at(111)->_index_attack, 10);

    // Only the last two participants' loot, of types 2 to 6, and a later row replaces an earlier one.
    EXPECT_EQ(state.base.uidA, 2);
    EXPECT_EQ(state.base.uidB, 3);
    // A type's slot is its number less 2, so type 3 lands in slot 1 and type 6 in slot 4.
    EXPECT_EQ(state.base.res, (std::array<Count, 5>{0, 3000, 0, 0, 900}));
    // The attacker's view: the defender's troops and defences lost, and the viewer's own.
    EXPECT_EQ(state.base.deads, (std::array<Count, 3>{500, 100, 50}));
    EXPECT_EQ(state.base.maxCount, 1000);
}

TEST(ReplayState, TheViewerDecidesTheSideAndTheLootsSign) {
    FightReport report = rally();
    report.B.info.push_back(who(2, "Dunya"));
    EXPECT_EQ(initReport(report, 2, 0).base.myindex, 1);  // on both sides: the attacker

    const ReplayState defender = initReport(rally(), 3, 0);
    EXPECT_EQ(defender.base.myindex, 2);
    // What player 2 carried off is the defender's loss, hence the minus.
    EXPECT_EQ(defender.base.res, (std::array<Count, 5>{0, -3000, 0, 0, -900}));
    // The viewer's own 610 is 500 + 40 + 60 + 10, with the unknown kind 99 included; the
    // attacker's view above leaves that 10 out of the enemy's figures.
    EXPECT_EQ(defender.base.deads, (std::array<Count, 3>{200, 0, 610}));

    const ReplayState onlooker = initReport(rally(), 77, 0);
    EXPECT_EQ(onlooker.base.myindex, 0);
    EXPECT_EQ(onlooker.base.res[1], 3000);
    // An onlooker sees the attackers' 200 as the defender does, but has no losses of their own.
    EXPECT_EQ(onlooker.base.deads, (std::array<Count, 3>{200, 0, 0}));
}

TEST(ReplayState, AReportWithoutRowsGivesEmptySides) {
    const ReplayState state = initReport(FightReport{.result = FightSideId::B}, 1, 0);
    // With no participant to name a side, it takes a localised default, looked up here too so that
    // the test holds in any language.
    EXPECT_EQ(state.red.name, langString("攻击方"));
    EXPECT_EQ(state.blue.name, langString("防御方"));
    EXPECT_EQ(state.red.level, 0);
    for (const ReplaySideState* side : {&state.red, &state.blue}) {
        EXPECT_EQ(side->hp, 0);
        EXPECT_TRUE(side->armys.empty());
        EXPECT_TRUE(side->walls.empty());
        EXPECT_TRUE(side->qixie.empty());
    }
}

TEST(ReplayState, MoreLostThanFieldedEndsAtNothing) {
    FightReport report{.result = FightSideId::A};
    report.A.info = {who(1, "Varga")};
    report.amyInfo = {troops(1, 3, 400, 900), troops(1, 4, -50, 10), troops(1, 5, 5'000'000'000'000'000'000, 1)};
    const ReplayState state = initReport(report, 1, 0);
    EXPECT_EQ(state.red.all.at(3)->_index_live, 0);
    EXPECT_EQ(state.red.all.at(4)->_index_count, 0);  // nonsense counts stay within what a replay can step through
    EXPECT_EQ(state.red.all.at(5)->_index_count, 1'000'000'000'000);
    // 900 + 10 + 1: losses are summed unclamped, even where the counts above were cut.
    EXPECT_EQ(state.base.deads[2], 911);  // the report's own figures
}

TEST(ReplayState, WipedOutKindsStandInFrontSmallestFirst) {
    const auto records = [](std::vector<std::tuple<Long, Count, Count>> kinds) {
        TroopRecords all;
        for (const auto& [sid, start, end] : kinds) {
            all[sid] = std::make_shared<troopRecord>(
                troopRecord{._index_sid = sid, ._index_count = start, ._index_hp = start, ._index_live = end});
        }
        return all;
    };
    const auto armys = initArmys(records({{1, 500, 0}, {2, 200, 0}, {3, 100, 40}}));
    EXPECT_EQ(sidsOf(armys), (std::vector<Long>{2, 1, 3}));
    // Targets are places in the line counted from 1, not kinds: kind 2 stands first and gets 1.
    EXPECT_EQ(armys[0]->_index_target, 1);
    EXPECT_EQ(armys[2]->_index_target, 3);

    // Vehicles follow the soldiers in their own order, whatever their size.
    EXPECT_EQ(sidsOf(initArmys(records({{22, 50, 10}, {21, 900, 10}, {4, 300, 10}, {11, 100, 10}, {24, 10, 0}}))),
              (std::vector<Long>{24, 11, 4, 21, 22}));

    // Of twelve soldier kinds with survivors, the first nine in the kinds' order.
    std::vector<std::tuple<Long, Count, Count>> twelve;
    // Sizes fall as kinds rise, so choosing by kind and sorting by size give opposite orders.
    // Kinds 14 to 16 drop out though they are the smallest, then 13 with 987 leads and 1 with 999
    // ends.
    for (const Long sid : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16}) twelve.emplace_back(sid, 1000 - sid, 1);
    // Even 5000 strong, kind 25 finds no place once nine soldier kinds are in.
    twelve.emplace_back(25, 5000, 1);
    const auto kept = sidsOf(initArmys(records(twelve)));
    EXPECT_EQ(kept, (std::vector<Long>{13, 12, 11, 6, 5, 4, 3, 2, 1}));
}

}  // namespace
}  // namespace qelt
