/*
 * Feeds alliance replies to their readers and checks the returned values and the tables they
 * change, chiefly dd.myUnion, the gift, technology and battle tables, and the cached message
 * board. Refusals and successes are tested apart, because most refusals end after the code while a
 * few carry more fields. Many list replies are checked by one late field: it comes out right when
 * the fields before it were read in the right number and order. Within a test, later replies rely
 * on the rows left by earlier ones.
 */
#include "message/union/board.h"
#include "message/union/lists.h"
#include "message/union/membership.h"
#include "message/union/perks.h"
#include "message/union_war_message.h"
#include "tests/support/reader_fixture.h"

namespace qelt {
namespace {

using testing::ElementsAre;
using Fields = std::vector<Field>;
using Longs = std::vector<Long>;
using UnionMessages = test::ReaderFixture;

const FixedText kTag{"IRN", 3};
const FixedText kName{"Iron Wolves", 15};
const FixedText kPlayer{"Ada", 15};
const FixedText kNotice{"Hold on", 256};

// Returns the values in the order of the names given, so one ElementsAre can compare several
// columns.
Longs ofMyUnion(std::initializer_list<const char*> columns) {
    Longs values;
    for (const char* column : columns) values.push_back(dd.myUnion[column]);
    return values;
}

TEST_F(UnionMessages, ARefusalChangesNothingButTheInvitationCount) {
    dd.myUnion.set("unionid", 3).set("unionofficial", 6);
    // These replies hold nothing after a refusal code. They are sent with the code alone, so a
    // handler that went on reading would find no field.
    const Cmd codeOnly[] = {0x1155, 0x1157, 0x1122, 0x1119, 0x112B, 0x1114, 0x113A, 0x1026, 0x1018, 0x1030,
                            0x1021, 0x1031, 0x1012, 0x1013, 0x1011, 0x102C, 0x1015, 0x1E0E, 0x1129, 0x113F,
                            0x1F0B, 0x1E0D, 0x111B, 0x1035, 0x1146, 0x115C, 0x1115, 0x116E, 0x1141, 0x1032,
                            0x1016, 0x1148, 0x113E, 0x1151, 0x1023, 0x112D, 0x1166, 0x1167};
    for (const Cmd reply : codeOnly) pump(Message(reply, 1));
    // From here on the refusals do carry fields. The kind or action must still be read, so that
    // the caller learns what was refused.
    EXPECT_EQ(receive(Qmb_CheckName, 3, 2).kind, UnionNameKind::Tag);
    EXPECT_EQ(receive(Qmb_union_AllyMemberAction, 1, 4, 9).action, MemberAction::Remove);
    EXPECT_EQ(receive(Qmb_union_ApplicationAction, 1, 0, 5, 5).rows.size(), 0u);
    EXPECT_EQ(receive(Qmb_union_EditAllyCondition, 1, 1).action, ConditionAction::Save);
    // The refused rank reply leaves the reset time at 0 although 5000 follows in the message.
    EXPECT_EQ(receive(Qmb_GetAllyStatRank, 1, 1, 1, 5000).resetTime, 0);
    // The count of open invitations is taken over even from a refusal, here 4.
    receive(Qmb_rpc_invitationAction, 1, 1, 8, 4, 0);

    EXPECT_THAT(ofMyUnion({"unionid", "unionofficial"}), ElementsAre(3, 6));
    EXPECT_EQ(dd.mygifts["inviteNum"], 4);
    EXPECT_EQ(fakeHud->calls.size(), 1u);  // of the leave
    EXPECT_EQ(fakeHud->tips.size(), 1u);   // of the dismissal
}

TEST_F(UnionMessages, RepliesWriteTheirColumns) {
    struct Case {
        Message reply;
        std::map<std::string, std::string> cells;
    };
    // One technology entry as five fields, shared by the replies that embed one.
    const Longs technology{1, 2, 30, 0, 0};
    // Where a command appears twice, one field decides whether the alliance is written. 0x1157
    // sets the name for 1 and not for 0; 0x1118 sets the id for 1 and leaves it 0 for 2; 0x1156
    // takes over the conditions for 1 only.
    const Case cases[] = {
        {Message(0x1155, 0, 3, kName, kTag, 11, 2, 6, 50, 1, 9),
         {{"unionid", "3"}, {"unionflag", "IRN"}, {"time", "9"}}},
        {Message(0x1157, 0, 0, kName, kTag, 0, 0), {{"unionname", ""}}},
        {Message(0x1157, 0, 1, kName, kTag, 0, 0), {{"unionname", "Iron Wolves"}}},
        {Message(0x1122, 0, 1, 3, 0, 0, 1), {{"unionid", "0"}}},
        {Message(0x1122, 0, 1, 3, 1, 0, 0), {{"unionid", "3"}}},
        {Message(0x1118, 0, 2, 3, 0, 0), {{"unionid", "0"}}},
        {Message(0x1118, 0, 1, 3, 0, 0), {{"unionid", "3"}}},
        {Message(0x1156, 0, 0, 1, 5, 900, 2, 3, 4), {{"lan", "0"}}},
        {Message(0x1156, 0, 1, 1, 5, 900, 2, 3, 4), {{"lan", "2"}, {"rule", "3"}, {"time", "4"}}},
        {Message(0x113A, 0, 60), {{"totem", "60"}}},
        {Message(0x1011, 0, 2, 3, kTag, kName, 11, kPlayer, 4, 50, 1, SuperLong{900}, 70, kNotice, 1, 2, 3, 4, 5, 0, 2,
                 88, 0),
         {{"master", "Ada"}, {"power", "900"}, {"nAllyBBS", "Hold on"}, {"unread", "5"}, {"act", "88"}}},
        {Message(0x1E0D, 0, 6), {{"unread", "6"}}},
        {Message(0x111B, 0, 0, 0, 0, 50, 70, 0), {{"unionpoint", "50"}, {"nAllyFunds", "70"}}},
        {Message(0x1146, 0, technology, Longs(18), 50, 5, 70, 7, 0, 0, 1, 0, 0),
         {{"unionpoint", "50"}, {"nAllyFunds", "70"}}},
        {Message(0x1115, 0, technology, 70), {{"nAllyFunds", "70"}}},
        {Message(0x1141, 0, 1, 404, 2, 30, 100), {{"boxlevel", "2"}, {"boxtotal", "100"}}},
    };
    for (const auto& [reply, cells] : cases) {
        // Each case starts from a new table with one row, so a value can't come from the reply
        // before it.
        dd.myUnion = tables::withRow(tables::myUnion());
        pump(reply);
        for (const auto& [name, value] : cells) EXPECT_EQ(dd.myUnion.text(name), value) << describe(reply);
    }
}

TEST_F(UnionMessages, LeavingForfeitsTheContributionAndDismissingDoesNot) {
    // The dismissal keeps the 50 points and the quit sets them to 0. Both clear the alliance id,
    // the box count and the gifts, which is why the table is filled again on each pass.
    for (const auto& [reply, points] : {std::pair(Qmb_union_AllyDismiss, 50), std::pair(Qmb_union_AllyQuit, 0)}) {
        dd.myUnion.set("unionid", 3).set("unionpoint", 50).set("boxcount", 2);
        dd.myUnionGifts.append();
        receive(reply, 0);
        EXPECT_THAT(ofMyUnion({"unionid", "unionpoint", "boxcount"}), ElementsAre(0, points, 0));
        EXPECT_TRUE(dd.myUnionGifts.empty());
    }
    // The reply holds the new balance, not the price: with 500 before and 300 after, 200 were
    // spent. The old balance must be read before it is overwritten.
    dd.gold(500);
    EXPECT_EQ(receive(Qmb_AllyNameAction, 0, 1, kName, kTag, 9000, 300).goldSpent, 200);
}

TEST_F(UnionMessages, ListsAreReadToTheirLastField) {
    // One member has sixteen fields. The last is 44, so finding it in the second of two members
    // shows that the first was consumed whole.
    const Fields member{9, 1, 5000, kPlayer, 900, 3, 12, 2, 77, 5, 0, 0, 0, 0, 0, 44};
    EXPECT_EQ(receive(Qmb_union_ApplicationAction, 0, 0, 1, 1, 5000, 9, kPlayer, 2, 0, 900, 3, 12).rows.at(0).lv, 12);
    EXPECT_EQ(receive(Qmb_GetMyAllyInvites, 0, 1, 2, 5000, 3, 11, kTag, kName, 4).rows.at(0).rank, 4);
    EXPECT_EQ(
        receive(Qmb_GetRecommendAllyList, 0, 1, 3, 1, 11, kTag, kName, SuperLong{900}, Longs(7), 1).rows.at(0).inviting,
        1);
    const auto page = receive(Qmb_union_GetRankAlly, 0, 5000, 0, 1, 7, 4, 3, 1, 1, 3, kTag, kName, 11, SuperLong{900},
                              4, 5, 50, 0, 0);
    // The page's own fields come before its rows, and the maximum of 50 stands near the end of the
    // row.
    EXPECT_TRUE(page.isLast && page.myRank == 7 && page.filter == UnionRelation::Enemy &&
                page.rows.at(0).memberMax == 50);
    EXPECT_EQ(receive(Qmb_rpc_getUnionOverview, 0, 1, kTag, kName, kPlayer, 11, 2, 4, 50, kNotice, 9, 3, 1, 1)._unionid,
              3);
    // The member counts run from rank 5 down to rank 1, so the 4 belongs to _rank4. The closing
    // 6000 is the expiry of the single technology that follows its count.
    const auto detail = receive(Qmb_rpc_getUnionDetail, 0, 3, kTag, kName, 11, kPlayer, 4, 50, 1, SuperLong{900},
                                kNotice, 1, 5, 4, 3, 2, 1, 2, 30, 100, 9, 1, 1, 2, 30, 0, 6000);
    EXPECT_TRUE(detail.counts._rank4 == 4 && detail._lederuid == 9 && detail.technologies.at(0).plusexpired == 6000);
    EXPECT_EQ(receive(Qmb_rpc_getUnionMembers, 0, kTag, 5, 2, member, member).rows.at(1).param4, 44);
    EXPECT_EQ(receive(Qmb_rpc_getUnionMembersNum, 0, kTag, 15, 14, 13, 12, 11, 0).counts._rank5, 15);
    EXPECT_EQ(receive(Qmb_union_GetAllyEvents, 0, 1, 4, 5000, 60, FixedText{"a,b", 64}).rows.at(0).content, "a,b");
    EXPECT_EQ(receive(Qmb_GetAllyStatRank, 0, 1, 2, 6000, 1, 1, 9, kPlayer, 2, 900, 30, 5).rows.at(0).office, 5);
    EXPECT_EQ(receive(Qmb_GetAllyMemberBrief, 0, member).member.ulevel, 5);
    EXPECT_EQ(receive(Qmb_union_AllyAdvertise, 0, 0, 6000, kNotice).text, "Hold on");
    EXPECT_EQ(receive(Qmb_union_SetAllyRelationship, 0, 8, 3).relation, UnionRelation::Friend);
    EXPECT_EQ(receive(Qmb_union_ResetTecCD, 0, 6000, 20).end, 6000);
}

TEST_F(UnionMessages, TheBoardCacheKeepsOneRowForEachMessageUnderItsBoard) {
    // The apostrophe in the text would end an SQL string early if it were put into a statement
    // unescaped.
    const auto line = [](Id id, Id alliance) {
        return Fields{id, 5000, 9, kPlayer, 2, alliance, kTag, 5, FixedText{"it's", 511}, FixedText{"cn", 15}, 11};
    };
    const auto ids = [](const BoardPage& page) {
        Longs found;
        for (const auto row : cachedBoardPage(page)) found.push_back(row["id"]);
        return found;
    };
    receive(Qmb_union_GetAllyCommentList, 0, 1, 3, 0, 0, 1, line(2, 8));
    EXPECT_EQ(receive(Qmb_union_GetAllyCommentList, 0, 1, 3, 0, 0, 2, line(1, 8), line(2, 8)).page.count, 2);
    // Of the two lines returned after sending, the one with alliance 3 appears on board 3 and the
    // one with alliance 8 does not.
    receive(Qmb_union_SendAllyComment, 0, 2, line(4, 3), line(5, 8));
    // Pages run newest first, except with newerThan, where the rows ascend from the given id. With
    // olderThan 4 and a count of 1, the nearest older line, 2, is returned rather than the oldest.
    EXPECT_THAT(ids({.alliance = 3}), ElementsAre(4, 2, 1));
    EXPECT_THAT(ids({.alliance = 3, .newerThan = 1}), ElementsAre(2, 4));
    EXPECT_THAT(ids({.alliance = 3, .olderThan = 4, .count = 1}), ElementsAre(2));
}

TEST_F(UnionMessages, TechnologiesAndGiftBoxesFollowTheirReplies) {
    receive(Qmb_union_GetMyAllyTec, 0, 1, 1, 2, 30, 0, 0);
    // Technology 1 is raised from 2 to 3 in its row and technology 2 gets a new one, giving 3 + 3
    // = 6. A second row for technology 1 would make it 8.
    for (const Id id : {1, 2}) receive(Qmb_union_upgradeUnionTec, 0, id, 3, 0, 0, 0);
    EXPECT_EQ(dd.myUnionTecs.sum("level"), 6);

    receive(Qmb_union_GetUnionGiftsList, 0, 1, 0, 100, 1, 40, 1, 9000, 0, 0, 0, 0, 0);
    // Action 1 updates box 40 and the player's gold from the end of the reply; action 2 removes
    // the box.
    receive(Qmb_union_unionGiftAction, 0, 1, 40, 1, 10, 100, 5000, 7, 0, 25, 3, 525);
    EXPECT_THAT((Longs{dd.myUnionGifts["count"], dd.myUnionGifts["gold"], dd.gold()}), ElementsAre(25, 3, 525));
    receive(Qmb_union_unionGiftAction, 0, 2, 40, 1, 10, 100);
    EXPECT_TRUE(dd.myUnionGifts.empty());
}

TEST_F(UnionMessages, HelpListsAreRebuiltAndAnEmptySlotKeepsItsCounter) {
    const Fields other{9, kPlayer, 5, 1, 21, 4, 2, 10, 6000, 3};
    dd.myHelper.set(queue::Build, 4);
    // Five zeros stand for an empty slot. The first build slot and the technology slot are empty
    // and the second build slot is filled, so just buildHelp1 is set.
    receive(Qmb_union_GetAllyHelpLists, 0, Longs(5), 21, 3, 2, 10, 6000, Longs(5), 1, other);
    EXPECT_TRUE(!dd.myHelp.buildHelp && dd.myHelp.buildHelp1 && !dd.myHelp.tecHelp);
    // The empty first slot leaves its counter at 4, while the filled one writes its 2.
    EXPECT_THAT((Longs{dd.myHelper[queue::Build], dd.myHelper[queue::SecondBuild]}), ElementsAre(4, 2));
    EXPECT_EQ(dd.unionHelpList.at(0).endTime, 6000);

    dd.myUnion.set("unionpoint", 40);
    // The reply gives the new total, so the gain is 55 - 40 = 15. It lists no open help, which
    // empties the list.
    EXPECT_EQ(receive(Qmb_union_AllyHelpAction, 0, 55, 70, 0).pointsGained, 15);
    EXPECT_TRUE(dd.unionHelpList.empty());
}

TEST_F(UnionMessages, ARallyHasOneRowUntilItEnds) {
    // The same rally is announced twice. The sum is 250 because the second notice replaces the
    // row; two rows would add up to 350.
    for (const Count soldiers : {100, 250}) {
        receive(Qmb_unionWarNotify, kUid, 0, 1, 0, 5000, 5300, 9, 1, 77, 3, kTag, kPlayer, 5, 1, 12, 1, 78, 4, kTag,
                kPlayer, 1, soldiers, 900);
    }
    EXPECT_EQ(dd.myUnionBattle.sum("currentSoldiers"), 250);
    // The first end notice removes rally 9 and returns its id. The second finds no row and returns
    // 0.
    for (const Id removed : {9, 0}) EXPECT_EQ(receive(Qmb_unionWarNotify, kUid, 2, 1, 0, 0, 0, 9).removed, removed);
}

TEST_F(UnionMessages, ARallysMembersAndSlotsAreRead) {
    // The message serves as a list of fields, hence the command 0. After 23 zeros the value 24
    // falls on soldiers[23], and six zeros further the 5 is the job, so one missed field would
    // spoil both checks.
    Message member(0, -9, kPlayer, 2, 0, 0, FixedText{"", 15}, 1, 10);
    member.addZeros(23).add(24).addZeros(6).add(5);
    const auto war = receive(Qmb_getUnionWarInfo, 0, 1, 77, 3, 5000, 5300, 100, 900, 2, 78, 4000, 1, member.fields());
    EXPECT_TRUE(war.status == WarStatus::Garrison && war.data.at(0).soldiers[23] == 24 && war.data[0].unionJob == 5);
    // The negative uid must come through with its sign.
    EXPECT_EQ(receive(Qmb_unionWarAddItemNotify, kUid, 9, 2, member.fields()).member.uid, -9);
    EXPECT_EQ(receive(Qmb_unionWarAllyWarReturn, 0, 9).member, 9);

    // Opening the slot uses up the tool. The reply's remaining amount of 0 removes the row, and
    // the 77 becomes the gold balance.
    setToolCount(1016, 1);
    EXPECT_EQ(receive(Qmb_unlockUnionWarSite, 0, 1, 9, 3, 1016, 0, 77).nSlot, 3);
    EXPECT_TRUE(dd.mytools.empty() && dd.gold() == 77);
}

}  // namespace
}  // namespace qelt
