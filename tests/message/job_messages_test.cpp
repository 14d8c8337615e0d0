/*
 * Feeds hand-made server messages about building, training, healing, research and other city
 * matters to the client's handlers, then compares the tables they leave behind. The fixture starts
 * with one level 8 building at position 101, and its push(), act() and order() fill in the fields
 * a test doesn't vary. A running job is a row of dd.mylists keyed by its type. Later messages
 * finish, cancel or replace that row, and the outcome lands in tables such as soliders, myTec and
 * mybuilds. Messages within a test build on the state left by earlier ones, so their order
 * matters.
 */
#include "message/build/economy.h"
#include "message/build/tasks.h"
#include "message/build/troops.h"
#include "message/build/visitors.h"
#include "message/build_message.h"
#include "message/city/affairs.h"
#include "message/city/outskirts.h"
#include "message/pvp_report.h"
#include "tests/support/complaints.h"
#include "tests/support/raw_request.h"
#include "tests/support/reader_fixture.h"

namespace qelt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Longs = std::vector<Long>;
using Rows = std::vector<Longs>;

// Gold comes first, then stone, wood, iron, food and silver; six different numbers make a swap
// visible.
const Longs kBalances{900, 1, 2, 3, 4, 5};
// Parentheses make seven zeros, one per cell of a job, where braces would make a single 7. A reply
// that ends with this must leave no row in dd.mylists.
const Longs kNoJob(7);
constexpr Id kItem = 3111;

// from(10, 3) gives 10, 11, 12, so a value found in a field tells which place it was read from.
Longs from(Long first, int count) {
    Longs numbers;
    while (std::ssize(numbers) < count) numbers.push_back(first++);
    return numbers;
}

Rows rowsOf(const NetTable& table) {
    Rows rows;
    for (const auto row : table) {
        Longs& cells = rows.emplace_back();
        // Columns are numbered from 1, hence the inclusive end.
        for (int index = 1; index <= table.colCount(); ++index) cells.push_back(row[table.column(index).name]);
    }
    return rows;
}

FixedText name(std::string_view text) {
    return {text, 15};
}

class JobMessages : public test::ReaderFixture {
protected:
    // Row 101 starts in state 1, so a 0 found there later shows that finishing or cancelling a job
    // reset it.
    JobMessages() {
        dd.myinfo.set("level", 8);
        dd.mybuilds.upsert("pos", 101).set("bid", 1).set("level", 8).set("state", 1);
    }

    // A job is its type, start, end and four parameters.
    QueuePush push(Long reason, const Longs& job) {
        // Reason 0 stores the job as a row and 1 ends it. The closing 77 becomes the player's
        // power.
        return receive(Qmb_notify_SNQueueInfo, kUid, reason, job, 0, 0, 0, 77);
    }
    // Action 7 completes a job and 9 cancels it. Gold becomes 40 and the count of kItem 2, while
    // 111 and 6 come back as param and power.
    QueueActionResult act(Long action, const Longs& job) {
        return receive(Qmb_Queue_QueueAction, 0, action, 111, 40, kItem, 2, job, 6);
    }
    BuildingActionResult order(Long action, Long pos, Long bid, Long level, const Longs& job = {}) {
        // The field before the balances tells whether a job follows at the very end; an empty
        // vector adds no fields, so the flag must then be 0.
        return receive(Qmb_rpc_BuildingAction, 0, action, pos, bid, level, job.empty() ? 0 : 1, kBalances, kItem, 3, 0,
                       0, 0, 55, job);
    }
};

// Whichever message comes first applies the stored row and removes it; the second finds no row and
// must change nothing. The cases share their tables and run in order: soldier 1 goes from 5 to 15
// and 25 by training 10 twice, then to 26 and 27 by healing 1 twice. Technologies and buildings
// take a level, not a sum, so their second round changes nothing.
TEST_F(JobMessages, AFinishedJobIsAppliedOnceFromItsRowByWhicheverMessageComesFirst) {
    dd.soliders.upsert("soldierid", 1).set("count", 5).set("hurtcount", 2);
    const struct {
        Longs job;
        const NetTable& table;
        Rows afterPush, afterReply;
    } cases[]{
        {{3, 1, 9, 1, 10, 1, 0}, dd.soliders, {{1, 15, 2}}, {{1, 25, 2}}},
        {{9, 1, 9, 1, 1, 0, 0}, dd.soliders, {{1, 26, 2}}, {{1, 27, 2}}},
        {{11, 1, 9, 201, 4, 1, 0}, dd.soliders, {{1, 27, 2}, {201, 4, 0}}, {{1, 27, 2}, {201, 8, 0}}},
        {{4, 1, 9, 101, 3, 1, 0}, dd.myWall, {{101, 3}}, {{101, 6}}},
        {{2, 1, 9, 17, 0, 1, 2}, dd.myTec, {{17, 2}}, {{17, 2}}},
        {{13, 1, 9, 101, 1, 8, 9}, dd.mybuilds, {{101, 1, 9, 0}}, {{101, 1, 9, 0}}},
    };
    for (const auto& [job, table, afterPush, afterReply] : cases) {
        // The parameters are deliberately wrong: a 99 in a table would mean that it came from the
        // message and not from the stored row.
        const Longs ended{job[0], 0, 0, 99, 99, 99, 99};
        push(0, job);
        const QueuePush pushed = push(1, ended);
        EXPECT_EQ((Longs{pushed.param1, pushed.bid}), (Longs{job[3], job[0] == 13}));
        // The push has used up the row, so the reply can only give back its own 99.
        EXPECT_EQ(act(7, ended).param1, 99);
        EXPECT_EQ(rowsOf(table), afterPush);

        push(0, job);
        // Now the reply uses up the row, and the push after it adds nothing although it carries
        // the true parameters.
        EXPECT_EQ(act(7, ended).param2, job[4]);
        push(1, job);
        EXPECT_EQ(rowsOf(table), afterReply);
    }
    EXPECT_TRUE(dd.mylists.empty());
    EXPECT_EQ((Longs{dd.myinfo["level"], dd.myinfo["power"], dd.gold(), getToolsCount(kItem)}), (Longs{9, 77, 40, 2}));
}

TEST_F(JobMessages, ARowChangesInPlaceAndTellsOfItsDeletion) {
    Longs deleted;
    // One key is collected per deletion, so a row deleted and inserted again instead of changed in
    // place would add a second 8.
    const auto watching = qz.net->bindDelTable(kQueueTableId, [&](const RowDeletion& d) { deleted.push_back(d.key); });
    act(1, {8, 5, 50, 0, 0, 0, 0});
    push(2, {8, 5, 50, 0, 0, 0, 0});
    EXPECT_TRUE(dd.mylists.empty());
    push(0, {8, 10, 90, 1, 2, 3, 4});
    // A message's job has no param5, so this 1 survives the push and the reply below only if the
    // row is updated, not rebuilt.
    dd.mylists.set("param5", 1);
    push(0, {8, 10, 80, 1, 2, 3, 4});
    const QueueActionResult result = act(1, {8, 5, 50, 4, 3, 2, 1});
    EXPECT_EQ((Longs{result.start, result.power, result.param}), (Longs{5, 6, 111}));
    EXPECT_EQ(rowsOf(dd.mylists), (Rows{{8, 5, 50, 4, 3, 2, 1, 1}}));
    push(1, {8, 0, 0, 0, 0, 0, 0});
    EXPECT_THAT(deleted, ElementsAre(8));
}

// The third and fourth parameters are the levels before and after the job, and cancelling returns
// to the third. Position 101 goes back to level 8, while 111 had level 0 before, so its row
// disappears and the reply reports bid 0.
TEST_F(JobMessages, CancellingPutsBackWhatStoodBefore) {
    order(13, 111, 21, 0, {13, 1, 9, 111, 1, 0, 1});
    push(0, {1, 1, 9, 101, 1, 8, 9});
    push(0, {2, 1, 9, 17, 0, 0, 1});
    EXPECT_EQ(act(9, {1, 1, 9, 0, 0, 0, 0}).bid, 1);
    EXPECT_EQ(act(9, {13, 0, 0, 0, 0, 0, 0}).bid, 0);
    act(9, {2, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(rowsOf(dd.mybuilds), (Rows{{101, 1, 8, 0}}));
    EXPECT_TRUE(dd.myTec.empty() && dd.mylists.empty());
}

// Position 401 goes through a job that lowers its level from 1 to 0, and 402 goes at once by
// action 92. The one row left is the constructor's.
TEST_F(JobMessages, ADemolitionLeavesNothingBehindEvenOutsideTheCity) {
    test::enterFakeWorld();
    order(12, 401, 26, 1);
    order(12, 402, 24, 1);
    dd.myResInfo[401].type = 26;
    order(91, 401, 26, 1, {1, 1, 9, 401, 2, 1, 0});
    EXPECT_EQ(push(1, {1, 0, 0, 0, 0, 0, 0}).bid, 0);
    EXPECT_EQ(order(92, 402, 24, 0).pos, 402);
    EXPECT_EQ(dd.mybuilds.rowCount(), 1);
    EXPECT_TRUE(dd.myResInfo.empty() && dd.mylists.empty());
}

// Level 9 equals the player's own, and position 111 is another building, so neither counts as a
// rise. Levels 10 and 11 at position 101 do, and 11 also sends request 0x43.
TEST_F(JobMessages, OnlyARiseOfTheHeadquartersIsCelebrated) {
    usePhone(RunningPlatform::Android);
    dd.myinfo = tables::withRow(tables::myinfo());
    dd.myinfo.set("level", 9);
    dd.mybuilds = tables::mybuilds();
    build_addEventListener();
    // The fixture registers no screens, so each opening of the celebration is reported.
    test::Complaints complaints;
    order(12, 101, 1, 9);
    order(12, 111, 21, 11);
    EXPECT_FALSE(called("taskFinish"));
    EXPECT_THAT(complaints.diagnostics, IsEmpty());
    order(22, 101, 1, 10);
    EXPECT_TRUE(called("taskFinish level 10"));
    EXPECT_THAT(sent, IsEmpty());
    order(22, 101, 1, 11);
    EXPECT_THAT(sent, ElementsAre(request(0x43)));
    EXPECT_EQ(dd.myinfo["level"], 11);
    EXPECT_THAT(complaints.diagnostics, ElementsAre(HasSubstr("cityUp"), HasSubstr("cityUp")));
}

// Here a row is replaced whole, unlike the change in place above: the 1 written to param5 of the
// first row is 0 again in the result.
TEST_F(JobMessages, AReplyReplacesAStaleRowOfItsQueue) {
    for (const Long type : {1, 2, 3, 4, 9}) push(0, {type, 1, 2, 0, 0, 0, 0});
    dd.mylists.set("param5", 1);
    order(23, 101, 1, 8, {1, 5, 9, 101, 1, 8, 9});
    EXPECT_EQ((Longs{dd.gold(), dd.stone(), dd.wood(), dd.iron(), dd.food(), dd.silver()}), kBalances);
    EXPECT_EQ((Longs{getToolsCount(kItem), dd.myinfo["power"]}), (Longs{3, 55}));
    receive(Qmb_rpc_TecStudy, 0, 23, 17, 1, kBalances, 0, 0, 0, 56, 2, 5, 9, 17, 0, 1, 2);
    receive(Qmb_Queue_ArmysAction, 0, 11, 1, 0, 0, kBalances, 57, 3, 5, 9, 1, 10, 0, 0);
    receive(Qmb_Queue_WallAction, 0, 13, 101, 0, kBalances, 58, 4, 5, 9, 101, 3, 0, 0);
    // This layout has no power before the job, so the 58 of the wall's reply stays.
    EXPECT_EQ(receive(Qmb_Queue_HealsAction, 0, 11, 1, 0, 6, kBalances, 9, 5, 9, 1, 2, 0, 0).type, queue::Heal);
    EXPECT_EQ(rowsOf(dd.mylists), (Rows{{1, 5, 9, 101, 1, 8, 9, 0},
                                        {2, 5, 9, 17, 0, 1, 2, 0},
                                        {3, 5, 9, 1, 10, 0, 0, 0},
                                        {4, 5, 9, 101, 3, 0, 0, 0},
                                        {9, 5, 9, 1, 2, 0, 0, 0}}));
    EXPECT_EQ((Longs{dd.myinfo["power"], dd.soliders["hurtcount"], dd.myTec.rowCount()}), (Longs{58, 6, 0}));
}

// The messages in the loop hold a code and nothing else, so a handler that read on after a refusal
// would run out of fields.
TEST_F(JobMessages, ARefusalIsOnlyItsCodeAndAShortReplyChangesNothing) {
    for (const Cmd id : {0x1103, 0x1104, 0x1105, 0x1106, 0x1107, 0x1108, 0x1113, 0x111d, 0x101c, 0x1127,
                         0x1007, 0x1164, 0x1049, 0x1165, 0x1133, 0x1134, 0x1058, 0x1177, 0x1176, 0x117f,
                         0x110c, 0x100f, 0x1126, 0x1172, 0x1110, 0x115d, 0x1046, 0x1162, 0x114e}) {
        pump(Message(id, 13));
    }
    EXPECT_EQ(receive(Qmb_union_helper, 13), Code(13));
    EXPECT_EQ(receive(Qmb_guideQueryPos, 13), 0);
    EXPECT_FALSE(receive(Qmb_GetWatchTowerDetail, 2));
    EXPECT_EQ(receive(Qmb_UnlockCityLand, 22, 405).pos, 405);
    EXPECT_THAT(fakeHud->calls, ElementsAre("onShowCodeTips 13", "onShowCodeTips 2"));
    EXPECT_TRUE(dd.myLocks.empty() && fakeHud->tips.empty());

    int errors = 0;
    const auto counting = handleErrors([&](const std::exception&) { ++errors; });
    // The flag 1 promises a job, but the message ends at the power, 55. Neither building 111 nor
    // the 900 gold read earlier may be applied, so a handler has to read everything before it
    // changes a table.
    pump(Message(0x1103, 0, 11, 111, 21, 0, 1, kBalances, 0, 0, 0, 0, 0, 55));
    EXPECT_EQ((Longs{errors, dd.mybuilds.rowCount(), dd.gold()}), (Longs{1, 1, 0}));
}

// Soldier 1 at 0 with 3 wounded keeps its row until a reply brings 0 and 0. Soldier 2 has no row,
// and dismissing creates none. A wall row has no wounded and goes at 0.
TEST_F(JobMessages, DismissingDropsARowOnlyWhenNobodyIsLeft) {
    receive(Qmb_Queue_ArmysAction, 0, 12, 1, 20, 3, kBalances, 57, kNoJob);
    receive(Qmb_Queue_ArmysAction, 0, 91, 2, 20, 3, kBalances, 57, kNoJob);
    receive(Qmb_Queue_ArmysAction, 0, 91, 1, 0, 3, kBalances, 57, kNoJob);
    receive(Qmb_Queue_WallAction, 0, 12, 101, 8, kBalances, 58, kNoJob);
    EXPECT_EQ(rowsOf(dd.soliders), (Rows{{1, 0, 3}}));
    EXPECT_EQ(rowsOf(dd.myWall), (Rows{{101, 8}}));
    receive(Qmb_Queue_HealsAction, 0, 91, 1, 0, 0, kBalances, kNoJob);
    receive(Qmb_Queue_WallAction, 0, 91, 101, 0, kBalances, 58, kNoJob);
    EXPECT_TRUE(dd.soliders.empty() && dd.myWall.empty() && dd.mylists.empty());
}

TEST_F(JobMessages, ResearchAndHelp) {
    // Action 12 grants level 1 at once, and the job that comes with it isn't stored.
    receive(Qmb_rpc_TecStudy, 0, 12, 17, 1, kBalances, 0, 0, 0, 56, 2, 5, 9, 17, 0, 0, 1);
    receive(Qmb_rpc_TecStudy, 0, 11, 18, 1, kBalances, 0, 0, 0, 56, kNoJob);
    EXPECT_EQ(rowsOf(dd.myTec), (Rows{{17, 1}}));
    EXPECT_TRUE(dd.mylists.empty());
    receive(Qmb_rpc_GetTecInfo, 0, 1, 19, 4);
    EXPECT_EQ(rowsOf(dd.myTec), (Rows{{19, 4}}));

    // Help of type 13 has its own slot, buildHelp1. The 1 after level 4 is the count kept in
    // myHelper.
    EXPECT_FALSE(receive(Qmb_union_helper, 0, 13, 21, 4, 1, 5, 900));
    const OwnHelp help = dd.myHelp.buildHelp1.value();
    EXPECT_EQ((Longs{help.id, help.level, help.maxHelp, help.end, dd.myHelper[13]}), (Longs{21, 4, 5, 900, 1}));
    EXPECT_FALSE(dd.myHelp.buildHelp);
    EXPECT_EQ(fakeHud->tips.size(), 1);
}

// The last field is the claimed task. Claiming 305 puts 306 in its place; the second reply names
// 5, which gets no row, and 701 is entered with state 2 instead.
TEST_F(JobMessages, AClaimedGoldTaskGivesWayOrStaysAsClaimed) {
    dd.myGoldTasks.upsert("id", 305);
    EXPECT_EQ(receive(Qmb_getTaskGold, 0, 306, 1, from(10, 10), 305).task, 306);
    EXPECT_EQ(receive(Qmb_getTaskGold, 0, 5, 0, from(10, 10), 701).task, 701);
    EXPECT_EQ(rowsOf(dd.myGoldTasks), (Rows{{306, 1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
                                            {701, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}}));
    EXPECT_EQ(receive(Qmb_getTaskGoldLists, 0, 2, from(1, 12), from(21, 12)).tasks.at(21).progress3, 27);
}

// The same reply arrives twice with only the sign-in preference changed in between, so that alone
// accounts for the unlocking.
TEST_F(JobMessages, MainTasksUnlockAchievementsOnceTheGameServiceIsSignedIn) {
    usePhone(RunningPlatform::Android);
    dd.myTasks = tables::withRow(tables::myTasks());
    build_addEventListener();
    receive(Qmb_task_take_bonus, 0, 1001200, from(2, 12));
    EXPECT_EQ(dd.myTasks["recommendTask"], 13);
    EXPECT_FALSE(called("unlockAchievement"));
    preferences().setBool("phone_signed_in", true);
    receive(Qmb_task_take_bonus, 0, 1001200, from(2, 12));
    EXPECT_TRUE(called("unlockAchievement achievement_foreman") && called("unlockAchievement achievement_builder"));
    EXPECT_FALSE(called("unlockAchievement achievement_architect") ||
                 called("unlockAchievement achievement_recruiter"));
}

// The cases run in order, so a reply without gold expects the gold of the case before. The fund's
// reply lists 4 twice, with states 1 and 2, and must give one row in state 2. Both 0x1110 messages
// share the key 1, so the second overwrites the first: its second field is 102, hence b1, the
// ninth, is 109.
TEST_F(JobMessages, RepliesThatSetAFewValues) {
    dd.heros.upsert("hid", 5);
    const struct {
        Message reply;
        const NetTable& table;
        const char* column;  // of its first row
        Long value, gold;
    } cases[]{
        {Message(0x111d, 0, 0, 1, 20, 30, 40), dd.myinfo, "CityFirmnessByTime", 30, 1},
        {Message(0x1113, 0, 1, 110, 60, 2, 0, 0), dd.mycity, "silver", 60, 2},
        {Message(0x1133, 0, 1, 3, 0, 0, 0, 0, 2, 4, 1, 4, 2), dd.myGrowthFund, "state", 2, 3},
        {Message(0x1134, 0, 35, 2, 3), dd.mygifts, "bankGetLevel", 3, 3},
        {Message(0x1134, 0, 34, 3, 7), dd.mygifts, "bankGetLevel", 3, 3},
        {Message(0x1177, 0, 2, 4), dd.mygifts, "ZombieCount", 2, 4},
        {Message(0x110c, 0, name("Haven"), 1, kItem, 8, 5), dd.mytools, "count", 8, 5},
        {Message(0x1172, 0, 3, 7), dd.mygifts, "checkDayInfo", 7, 5},
        {Message(0x115d, 0, 5, 4), dd.heros, "type", 4, 5},
        {Message(0x116c, 0, 405), dd.myLocks, "pos", 405, 5},
        {Message(0x116c, 0, 405), dd.myLocks, "pos", 405, 5},
        {Message(0x1110, 0, 6, from(1, 39), 0, 0), dd.myTroops, "param4", 39, 6},
        {Message(0x1110, 0, 7, 1, from(102, 38), 0, 0), dd.myTroops, "b1", 109, 7},
    };
    for (const auto& [reply, table, column, value, gold] : cases) {
        pump(reply);
        EXPECT_EQ((Longs{table.rowCount(), table[column], dd.gold()}), (Longs{1, value, gold})) << describe(reply);
    }
    EXPECT_EQ(dd.mycity.text("name"), "Haven");
    EXPECT_EQ(fakeHud->tips.size(), 1) << "for the fund, and none for the firmness query";
}

// Where a field holds its own place in the message, a slip of one shows.
TEST_F(JobMessages, LongRecordsAreReadInStep) {
    const auto p = receive(Qmb_City_UserInfo, 0, 2, name("Pip"), 4, name("Hope"), 6, 7, 8, FixedText{"DWN", 3},
                           name("Dawn"), from(11, 25))
                       .player;
    EXPECT_EQ((Longs{p._uionoff, p._heropower, p._deflost, p._citykill, p._soldierlost, p._relicpower, p._totem}),
              (Longs{8, 15, 23, 26, 27, 34, 35}));

    const auto room = receive(Qmb_TrainingRoomAction, 0, from(2, 29));
    EXPECT_EQ((Longs{room.cd, dd.gold(), room.itemCnt, room.MaxLuck, room.shiCnt, room.effect2can2}),
              (Longs{8, 9, 11, 15, 19, 30}));

    // Item 3001 must exist beforehand to show that the 0 in the reply removes its row.
    setToolCount(3001, 5);
    const auto shop =
        receive(Qmb_ExchangeItemAction, 0, from(2, 6), kItem, 9, 10, 3001, 5, 0, from(14, 5), 1, from(20, 10));
    EXPECT_EQ((Longs{shop.needGold, shop.getcount, dd.gold(), shop.offers.at(0).sale}), (Longs{6, 9, 14, 29}));
    EXPECT_EQ(rowsOf(dd.mytools), (Rows{{kItem, 10}}));

    EXPECT_EQ(receive(Qmb_GetBuffZombieLists, 0, 2, from(1, 8), from(11, 8)).slots.at(11).endTime, 14);
    EXPECT_EQ(receive(Qmb_BuffZombieAction, 0, from(2, 10)).corpse.state, 5);
    EXPECT_EQ(dd.gold(), 11);

    const auto guests = receive(Qmb_GetMyReinforceInfo, 0, 1, 1, 2, name("Pip"), 4, name("Max"), from(6, 35)).rows;
    EXPECT_EQ((Longs{guests["bu_1"], guests["tou_6"], guests["union_off"]}), (Longs{8, 31, 40}));

    // Followed by 0, the march comes without details; followed by 1, with a block whose numbering
    // starts again at 1.
    const Message march(0, 0, from(1, 6), FixedText{"IRW", 3}, 8, name("Varga"), 10, name("Max"), 12, 13, 14);
    EXPECT_FALSE(receive(Qmb_GetWatchTowerDetail, march.fields(), 0)->info);
    const auto seen =
        receive(Qmb_GetWatchTowerDetail, march.fields(), 1, from(1, 4), name("Varga"), from(6, 30)).value();
    EXPECT_EQ((Longs{seen.arrival, seen.alltroop, seen.info["che_1"], seen.info["jiaogonglv"]}),
              (Longs{6, 14, 24, 35}));
}

// An empty list updates the time but keeps the zombie and its locally set state; a filled one
// replaces the table, so state is 0 again.
TEST_F(JobMessages, AnEmptyZombieListKeepsTheZombies) {
    receive(Qmb_Pve_GetCityZombie, 0, 500, 1, from(1, 17), FixedText{"a", 64});
    dd.myZombie.set("state", 1);
    receive(Qmb_Pve_GetCityZombie, 0, 600, 0);
    EXPECT_EQ((Longs{dd.cityZombieCD, dd.myZombie["type"], dd.myZombie["state"]}), (Longs{600, 17, 1}));
    receive(Qmb_Pve_GetCityZombie, 0, 700, 1, from(2, 17), FixedText{"b", 64});
    EXPECT_EQ((Longs{dd.myZombie.rowCount(), dd.myZombie["id"], dd.myZombie["state"]}), (Longs{1, 2, 0}));
}

TEST_F(JobMessages, TheNewestFightIsKeptWithItsTimeOfArrival) {
    const Message side(0, 1, name("Dawn"), FixedText{"DWN", 3}, 2, name("Max"), from(3, 5));
    for (const Long cell : {40, 41}) {
        // Without this step both fights would share one time, and a tick left over from the first
        // would go unnoticed.
        clock.advance(5000);
        receive(Qmb_pvp_battle, kUid, 9, cell, 1, 1, side.fields(), side.fields(), Longs(8));
        ASSERT_TRUE(dd.myPvp);
        EXPECT_EQ((Longs{dd.myPvp->pos, dd.myPvp->tick}), (Longs{cell, getServerTime()}));
    }
}

}  // namespace
}  // namespace qelt
