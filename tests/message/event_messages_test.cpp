/*
 * Hand-built replies go through the event readers, and the tests compare the record that comes
 * back, the values stored in dd and qz, and what reaches fakeHud. pump delivers a complete
 * Message, with its command and code, while receive takes a named reply with its fields and hands
 * back what was read. Most values within a reply differ, so a reader that slips by one field picks
 * up a wrong number. Requests are compared as well, some of them after replies whose values they
 * have to repeat.
 */
#include "message/events/activities.h"
#include "message/events/military.h"
#include "message/events/rewards.h"
#include "message/events/strongholds.h"
#include "message/events/towers.h"
#include "state/lang.h"
#include "tests/support/raw_request.h"
#include "tests/support/reader_fixture.h"

namespace qelt {
namespace {

using testing::ElementsAre;
using Fields = std::vector<Field>;
using Longs = std::vector<Long>;
using EventMessages = test::ReaderFixture;

// The number is the width of the field, not the length of the text: "Bo" still fills 15.
constexpr FixedText kName{"Bo", 15}, kTag{"TAG", 3};
constexpr Id kItem = 1015;

// The parentheses matter: Longs(4) is four zeros, while Longs{4} would be a single 4.
Longs zeros(int count) {
    return Longs(count);
}

TEST_F(EventMessages, ARefusalIsOnlyItsCodeAndMostReadersTellOfIt) {
    // Each message ends right after its code 3, so a reader that went on to its record would run
    // out of fields.
    for (const Cmd silent : {0x1056, 0x104c, 0x1057, 0x1059, 0x105a, 0x1303, 0x1054, 0x1055, 0x1174, 0x1175, 0x100e}) {
        pump(Message(silent, 3));
    }
    // Checked once after the whole loop: a single call from one of these commands fails it.
    EXPECT_TRUE(fakeHud->calls.empty());
    for (const Cmd told : {0x105c, 0x1178, 0x1301, 0x1302, 0x1173, 0x1123, 0x117b, 0x105b, 0x114a, 0x117c, 0x1036,
                           0x110e, 0x113b, 0x1140, 0x105d, 0x1150, 0x1120, 0x105f, 0x117d, 0x117e, 0x1061, 0x1147}) {
        pump(Message(told, 3));
        // The exchange empties the recorded calls, so each command is judged on its own and must
        // make exactly one call.
        EXPECT_THAT(std::exchange(fakeHud->calls, {}), ElementsAre("onShowCodeTips 3")) << std::hex << told;
    }
    // Refusals are told through onShowCodeTips alone; the tips list is for texts such as those of
    // the next test.
    EXPECT_TRUE(fakeHud->tips.empty());
}

TEST_F(EventMessages, SuccessesShowTheirTipAndStoreTheirItem) {
    struct Case {
        Message reply;
        const char* tip;
        Count held;  // from 9
    };
    // The held number is a total, not a gain: starting from 9, a reply with kItem and 10 must
    // leave 10, not 19. The two 0x117c replies differ in the field after the code: with 0 there is
    // no tip and the 9 stays, with 1 the tip shows and 3 is stored.
    const Case cases[] = {
        {Message(0x1178, 0), "开启成功", 9},
        {Message(0x1301, 0), "报名成功！", 9},
        {Message(0x1173, 0), "领取成功", 9},
        {Message(0x1123, 0, FixedText{"CODE", 8}, 0, 0), nullptr, 9},
        {Message(0x117c, 0, 0, 4, 10, 20, 0, 0), nullptr, 9},
        {Message(0x117c, 0, 1, 4, 10, 20, kItem, 3), "道具使用成功 ！", 3},
        {Message(0x114a, 0, 1, kItem, 10, zeros(8)), nullptr, 10},
        {Message(0x114a, 0, 1, zeros(8), kItem, 0), nullptr, 0},
        {Message(0x1120, 0, 1, 0, 10, 20, kItem, 3, 2, 50), nullptr, 3},
        {Message(0x117d, 0, 1, 21, 10, 500, kItem, 3, 0), nullptr, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.reply));
        // The count outlives a case, so it goes back to 9 each time; otherwise a 3 left by one
        // reply could pass for the next one's.
        setToolCount(kItem, 9);
        fakeHud->tips.clear();
        pump(c.reply);
        // A null tip is expected as an empty text. The others are looked up by langString, so the
        // comparison follows the language in use.
        EXPECT_EQ(fakeHud->tips.empty() ? "" : fakeHud->tips[0].text, c.tip ? langString(c.tip) : "");
        EXPECT_EQ(getToolsCount(kItem), c.held);
    }
}

TEST_F(EventMessages, TheActivityListIsReplacedAndSeasonsBecomeWindows) {
    // A row's end is its start plus 1, which lets a begin and an end be told apart: a row starting
    // at 40 ends at 41.
    const auto row = [](Long type, Id id, Seconds start) { return Fields{type, id, start, start + 1, 5, 1, 0, 0, 0}; };
    // This row's id 14 must be gone after the next reply, which shows that the list is replaced
    // and not added to.
    receive(Qmb_GetActivityLists, 0, 1, row(1, 14, 10));
    receive(Qmb_GetActivityLists, 0, 9, row(1, 11, 10), row(1, 998, 10), row(3, 1, 20), row(3, 1, 30), row(3, 2, 40),
            row(3, 3, 50), row(3, 4, 60), row(2, 999, 10), row(2, 1, 70));
    // An empty list changes nothing: the two rows of the reply before are still there.
    receive(Qmb_GetActivityLists, 0, 0);
    EXPECT_EQ(dd.ActiveInfo.rowCount(), 2);
    // The kept ids are 11 and 1, which makes 12. Ids 998 and 999 are left out, and so are the rows
    // of type 3.
    EXPECT_EQ(dd.ActiveInfo.sum("id"), 12);
    // Rows of type 3 end up in myinfo by id: 1 gives pataBegin, where the later 30 replaces 20, 2
    // gives treeEnd 41, and 3 gives towerBegin 50.
    EXPECT_THAT((Longs{dd.myinfo["pataBegin"], dd.myinfo["treeEnd"], dd.myinfo["towerBegin"]}),
                ElementsAre(30, 41, 50));
}

TEST_F(EventMessages, EnteringARoomMovesTheCityIntoASmallerWorld) {
    receive(Qmv_KFEnter, 0, 6, 321);
    EXPECT_THAT((Longs{dd.KSRoom, dd.mycity["cid"], qz.world_maplayerSize.width}), ElementsAre(6, 321, 200));
    // Room -1 leads back to the large world: KSRoom becomes 0 and the width goes from 200 to 640.
    receive(Qmv_KFEnter, 0, -1);
    EXPECT_THAT((Longs{dd.KSRoom, dd.StrongholdCnt, qz.world_maplayerSize.width}), ElementsAre(0, 12, 640));
    // Entering and leaving together show one tip.
    EXPECT_EQ(fakeHud->tips.size(), 1u);

    dd.KFRoomInfo = tables::KFRoomInfo();
    for (const Long room : {5, 6}) dd.KFRoomInfo.upsert("roomid", room);
    // With rooms 5 and 6 in the table, the request names 6 and pads the rest with four zeros.
    EXPECT_EQ(enterRoomRequest(), request(0x302, 6, zeros(4)));
}

TEST_F(EventMessages, RankingsSkipTheirReservedFields) {
    const Fields level{4, 10, 20, 33, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Both levels have id 4, so byId keeps one. Were the eight reserved zeros not skipped, the
    // second level would start among them and add an entry with id 0.
    const auto levels = receive(Qmb_GetActScrambleUserInfo, 0, 2, level, zeros(8), level, zeros(8)).byId;
    EXPECT_THAT((Longs{Long(levels.size()), levels.at(4).point, levels.at(4).goals[3].Max}), ElementsAre(1, 33, 8));

    const RankedActivity a = receive(Qmb_GetCommonActivity, 0, 1, 11, 10, 20, 5, 1, zeros(3), 30, 40, SuperLong{50}, 2,
                                     15, SuperLong{60}, 3, 4, 6, zeros(8), 1, 1, 77, SuperLong{70}, zeros(8));
    EXPECT_THAT((Longs{a.id, a.iskua, a.bastEndTime, a.joinLevel, a.kuaRewardId, a.ServerInfo.at(0).ServerId}),
                ElementsAre(11, 1, 40, 15, 6, 77));

    // One record serves both replies, since the current and the past ranking share its layout; its
    // first field, 3, is the key in byRank.
    const Fields holder{3, 8, 1, 2, kName, kTag, SuperLong{90}, 1, 0, 0, 0};
    const MedalRanking now = receive(Qmb_GetActivityTotalLists, 0, 10, 20, 1, 4, SuperLong{80}, 1, holder);
    const PastMedalRanking past = receive(Qmb_GetActivityTotalHistory, 0, 6, 10, 20, 1, holder);
    EXPECT_THAT((Longs{now.last, now.mingci, now.byRank.at(3).userid, past.pos, past.byRank.at(3).point}),
                ElementsAre(1, 4, 8, 6, 90));

    const Fields ranked{1, 1, 8, 2, kName, kTag, kName, SuperLong{90}, 0, 0, 0, 0};
    // The two rows are identical, rank included, yet rows.at(1) exists: this page keeps rows by
    // position, not by rank.
    const RoomRankPage page = receive(Qmv_GetKFActivityRank, 0, 6, 35, 10, 20, 1, 4, SuperLong{80}, 2, ranked, ranked);
    EXPECT_THAT((Longs{page.myRank, page.rows.at(1).user_id, page.rows.at(1).value.value}), ElementsAre(4, 8, 90));
    EXPECT_EQ(receive(Qmb_GetTodayEvent, 0, 202, 5, 20).count, 5);
}

TEST_F(EventMessages, TheTowersReadTheirRecordsAndFightsAndWriteOnlyGoldAndTheItem) {
    const XmasTowerResult xmas = receive(Qmb_TowerXmasAction, 0, 1, 1, 1202, 10, 20, 2, 0, 1104, 12, 5, 1, 1202, 3, 0,
                                         1, 40, 3, 4, 1000, 0, 2, 7, 0, 15, 1, 1256, 2);
    EXPECT_THAT((Longs{xmas.info.Towerid, xmas.records.at(1).pass, xmas.records.at(2).havestar, xmas.info.hurtAll,
                       xmas.info.starthp, Long(xmas.awards.size()), xmas.awards[1].count}),
                ElementsAre(1202, 1104, 3, 3, 1000, 2, 2));
    EXPECT_FALSE(xmas.records.contains(3));

    // Starting from 9 makes the reply's 4 visible as a change.
    setToolCount(1256, 9);
    const ClimbResult climb =
        receive(Qmb_towerfightAction, 0, 12, 1, 4321, 1256, 4, 0, 1, 50, 6, 2, 1000, 250, 1, 1, 1009, 3);
    // The listed award, three of item 1009, is only reported: its stored count stays 0, while gold
    // and item 1256 take the totals from the reply.
    EXPECT_THAT((Longs{climb.info.type, climb.info.shangall, climb.info.endHp, climb.info.list.at(0).id, dd.gold(),
                       getToolsCount(1256), getToolsCount(1009)}),
                ElementsAre(12, 6, 250, 1009, 4321, 4, 0));

    // A short reply changes nothing, and a refusal tells of itself.
    int errors = 0;
    const auto counting = handleErrors([&](const std::exception&) { ++errors; });
    // The reply breaks off after 99, so the reader fails once and gold keeps the 4321 of the climb
    // above.
    pump(Message(0x1145, 0, 1, 1, 99));
    EXPECT_EQ((Longs{errors, dd.gold()}), (Longs{1, 4321}));
    for (const Cmd told : {0x111f, 0x1145}) {
        fakeHud->calls.clear();
        pump(Message(told, 3));
        EXPECT_THAT(fakeHud->calls, ElementsAre("onShowCodeTips 3"));
    }
}

TEST_F(EventMessages, TheTowersFightWithATroopBlockAndAskWithReservedFields) {
    const MarchChoice troops{.hid = 5, .soliders = {{1, 30}}, .lianjin = true};
    const Message fight = *xmasFightRequest(2, 1201, troops);
    EXPECT_EQ(fight.fields().size(), 45U);
    // The last three values are the second argument, the hid, and the 30 soldiers of kind 1.
    EXPECT_THAT((Longs{fight.fields()[1].number, fight.fields()[2].number, fight.fields()[3].number,
                       fight.fields()[4].number, fight.fields()[5].number}),
                ElementsAre(1, 1, 1201, 5, 30));
    // A claim carries no troops but is as long as a fight, 45 fields; the climb requests below
    // likewise keep to 47.
    EXPECT_EQ(xmasTowerRequest(XmasAction::Claim, 3).fields().size(), 45U);
    EXPECT_EQ(climbRequest(ClimbAction::Advance).fields().size(), 47U);
    const Message hit = *climbFightRequest(ClimbAttack::Special, troops);
    EXPECT_EQ(hit.fields().size(), 47U);
    // Here the troop block starts at field 6 instead of 4: the hid, then the soldier counts from 7
    // on. Field 31 is 1 with lianjin set.
    EXPECT_THAT((Longs{hit.fields()[1].number, hit.fields()[2].number, hit.fields()[6].number, hit.fields()[7].number,
                       hit.fields()[31].number}),
                ElementsAre(12, 1, 5, 30, 1));
}

TEST_F(EventMessages, LuckyGoldOpensThePanelOfItsOutcome) {
    for (const Long type : {0, 1, 3}) receive(Qmb_LuckyGoldGrab, 0, 4, 5, type, 30, 130, 9, 0, 0, 2000, 66);
    // Outcomes 0, 1 and 3 leave BonusCharge alone although their replies carry the same 9; only
    // outcome 2 stores it.
    EXPECT_EQ(dd.mygifts["BonusCharge"], 0);
    receive(Qmb_LuckyGoldGrab, 0, 4, 5, 2, 30, 130, 9, 0, 0, 2000, 66);
    EXPECT_THAT(fakeHud->calls, ElementsAre("onShowSureEx 0 0", "onShowSureEx 1 30", "onShowSureEx 2 0"));
    EXPECT_THAT((Longs{dd.BonusCount, dd.gold(), dd.mygifts["BonusCharge"], dd.mygifts["BonusChargeTime"]}),
                ElementsAre(4, 130, 9, 2000));
    // Both requests repeat values from the last reply, 5 from its third field and 66 from its
    // final one, so they have to come after it.
    EXPECT_EQ(luckyGoldGrabRequest(), request(0x17b, 5));
    EXPECT_EQ(luckyGoldDetailRequest(), request(0x5b, 66));
    EXPECT_EQ(receive(Qmb_GetLuckyGoldDetail, 0, 66, 1, kName, 30).winners.at(0).count, 30);
}

TEST_F(EventMessages, Invitations) {
    const FixedText code{"ABCDEF", 6};
    // The two replies share one layout, so the same fields must read alike through either reader.
    for (const auto reply : {Qmb_GetInvitationCodeInfo, Qmb_TakeInvitationBonus}) {
        const InvitationInfo info = receive(reply, 0, 30, 10, 0, 0, 2, code, 0, 0, code, 1, 0);
        EXPECT_THAT((Longs{info.nowji, info.haveji, info.info.at(1).used}), ElementsAre(30, 10, 1));
    }
    EXPECT_EQ(receive(Qmb_UseInvitationCode, 0, code, 1, 0).ma, "ABCDEF");
    EXPECT_EQ(receive(Qmb_GetInviteeSnsInfo, 0, 0, 1, 4, 1000, 8, kName, 1005, 20).byId.at(4).event, 1005);
}

TEST_F(EventMessages, PrisonersMonstersAndTechnologies) {
    const MonsterDetail monster = receive(Qmb_MapGetMonsterDetail, 0, 1, 642, 999, 40, 50, 9, 2000);
    EXPECT_THAT((Longs{monster.npcId, monster.nowHP, monster.stateTime}), ElementsAre(999, 40, 2000));

    // The Message serves only as a bag of fields: its command 0 goes unused and fields() is
    // spliced into the reply twice.
    const Message held(0, 8, kTag, kName, 1, 5, 642, zeros(4), 70, 2, 9, 1, 10, 20, 30, 40, 50, zeros(4));
    const Prisoner p = receive(Qmv_GetPrisonLists, 0, 2, held.fields(), held.fields()).rows.at(1);
    // These come from the second prisoner, so they are right only if the first one was read to its
    // end, trailing zeros included.
    EXPECT_THAT((Longs{p.playerpos, p.herohid, p.executestart, p.freezeCD}), ElementsAre(642, 70, 10, 50));
    EXPECT_EQ(receive(Qmv_PrisonAction, 0, 1, 8, 70, 40, 50).freezeCD, 50);
    receive(Qmv_PrisonOpenSlot, 0, 3, 120);
    EXPECT_EQ(dd.gold(), 120);
    // The reply reported 3, so the next request asks for 4.
    EXPECT_EQ(openPrisonSlotRequest(), request(0x13b, 4));
    EXPECT_EQ(receive(Qmv_GeneralReborn, 0, 70).hid, 70);

    const Longs tech{1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(receive(Qmb_GetSoldierTech, 0, 2, tech, tech).rows.at(1).needpoint, 5);
    // The argument 1 goes out as 0.
    EXPECT_EQ(promoteSoldierTechRequest(1), request(0x150, 0));
    EXPECT_EQ(receive(Qmb_SoldierTechPromote, 0, 0, tech).type, 1);
    EXPECT_EQ(receive(Qmb_AllyXmasTreeAction, 0, 0, 0, 10, 20, 0, 0, 2, 50).nowjifen, 50);
}

TEST_F(EventMessages, StrongholdsAndDistrictCores) {
    const Fields alliance{2, kTag, kName, 6};
    // Each contender is followed by four reserved zeros; the second one's badge, 6, is found only
    // if those of the first are skipped.
    const StrongholdWarDetail war = receive(Qmb_GetStrongholdWarDetail, 0, 21, 2, 2000, alliance, 1000, 0, 0, 40, 50,
                                            60, zeros(6), 2, alliance, zeros(4), alliance, zeros(4));
    EXPECT_THAT((Longs{war.heldSince, war.army, war.power, war.contenders.at(1).badge}), ElementsAre(1000, 40, 60, 6));

    // The third value, 4, is the requirement in both stores that follow.
    const Longs offer{1, 200, 4, 0, 5};
    EXPECT_EQ(receive(Qmb_GetLCStrongholdItemStore, 0, 0, 21, 10, 500, 0, 0, 1, offer).rows.at(0).requirement, 4);
    const MineStoreDetail mines = receive(Qmb_GetLCStrongholdMineStore, 0, 1, 21, 10, 500, 3, 642, 1, offer);
    EXPECT_THAT((Longs{mines.contribution, mines.cell, mines.rows.at(0).requirement}), ElementsAre(500, 642, 4));

    // The member's soldier counts are 23 zeros and a 77, so back() proves that the whole run was
    // read; six more zeros are passed over before unionJob 5.
    const DistrictCoreDetail core = receive(Qmv_GetLCStrongholdG2Detail, 0, 20, 3, 2000, alliance, 1000, 1, 0, 40, 50,
                                            60, 1, 8, kName, 1, 10, 20, kName, 2, 9, zeros(23), 77, zeros(6), 5);
    EXPECT_THAT((Longs{core.soldiers, core.room, core.members.at(0).soldiers.back(), core.members.at(0).unionJob}),
                ElementsAre(40, 50, 77, 5));
    EXPECT_EQ(receive(Qmv_LCStrongholdG2TechAction, 0, 1, 20, 1, 5, 50, 1, 1, 2, 3, 4, 5, 6).tec.at(0).nextcan, 6);
}

}  // namespace
}  // namespace qelt
