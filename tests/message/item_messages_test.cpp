/*
 * Replies about items, equipment, heroes, crystals and offers are pumped through their readers,
 * and the tests compare the returned records with what lands in dd. The fixture seeds a small
 * possession of one hero, two pieces of equipment and four crystals, which the replies then
 * change. Replies carry new totals, not differences, and some readers only return what they read
 * and leave storing it to others. Refusals and replies with impossible ids must leave the stored
 * state as it was.
 */
#include "message/hero_message.h"
#include "message/personal/alchemy.h"
#include "message/personal/daily.h"
#include "message/personal/offers.h"
#include "message/personal/profile.h"
#include "message/prop_message.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/lang.h"
#include "tests/support/complaints.h"
#include "tests/support/reader_fixture.h"

namespace qelt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Longs = std::vector<Long>;

// Values come in row order, so one comparison checks how many rows there are, their order and
// their contents.
Longs column(const NetTable& table, const char* name) {
    Longs values;
    for (const auto row : table) values.push_back(row[name]);
    return values;
}

class ItemMessages : public test::ReaderFixture {
protected:
    // Hero 5 wears piece 70, recorded on both sides: arms2 on the hero and heroid on the piece.
    // Piece 71 has heroid 0, which means that it lies in the warehouse. The nested skills table
    // starts empty, ready for the skill replies.
    ItemMessages() {
        dd.heros.upsert("hid", 5).set("arms2", 70).nested("skills") = tables::heroSkills();
        for (const Id tid : {70, 71}) dd.myArms.upsert("tid", tid).set("heroid", tid == 70 ? 5 : 0);
        for (const Id cid : {1, 2, 3, 4}) dd.myCrystals.upsert("cid", cid);
    }
};

TEST_F(ItemMessages, ARefusalIsOnlyItsCodeAndFiveReadersTellOfIt) {
    const Cmd silent[] = {0x1138, 0x1109, 0x1163, 0x1170, 0x1171, 0x1121, 0x100a, 0x1044, 0x115f,
                          0x1160, 0x111e, 0x1111, 0x1112, 0x1179, 0x117a, 0x115e, 0x110b, 0x1139,
                          0x1152, 0x1135, 0x101b, 0x1047, 0x1043, 0x1132, 0x1053, 0x116b, 0x116d};
    for (const Cmd reply : silent) pump(Message(reply, 12));
    EXPECT_TRUE(fakeHud->tips.empty() && fakeHud->calls.empty());
    // These four tell of the refusal through a HUD call; the fifth reader, prop_use, shows a tip
    // with the code's text instead.
    for (const Cmd reply : {0x1143, 0x1144, 0x114f, 0x1180}) pump(Message(reply, 12));
    EXPECT_EQ(fakeHud->calls.size(), 4u);
    EXPECT_EQ(receive(Qmb_prop_use, 12).code, 12);
    EXPECT_EQ(fakeHud->tips.at(0).text, errorCode(12));
}

TEST_F(ItemMessages, EachReplyStoresItsGoldSilverAndItemCount) {
    struct Case {
        Message reply;
        Count gold, silver;
        Id item;  // left at 3
    };
    // Where a reply holds both an amount and a total, the total counts: 2001, 2, 3 leaves 3 of
    // item 2001. The replies 0x1179 and 0x115e never name the item whose count they carry, so 2041
    // and 1024 come from the reader itself.
    const Case cases[] = {
        {Message(0x1109, 0, 1, 5, 1015, 3, 101, 2, 77), 77, 0, 1015},
        {Message(0x1170, 0, 5, 0, 0, 77, 1027, 3, 9, 1, 2, 4, 100, 50, 1000), 77, 0, 1027},
        {Message(0x1171, 0, 5, 77, 1026, 3, 100, 100, 1000), 77, 0, 1026},
        {Message(0x1121, 0, 1024, 2, 3, 77), 77, 0, 1024},
        {Message(0x110a, 0, 2001, 3, 9, 77), 77, 0, 2001},
        {Message(0x111e, 0, 8, 10102, 1, 9, 66, 1, 10101, 3), 0, 66, 10101},
        {Message(0x111e, 0, 8, 10102, 1, 3, 66, 0), 0, 66, 10102},
        {Message(0x1111, 0, 8, 0, 0, 0, 0, 0, 0, 10101, 9, 0, 0, 0, 0, 10201, 3, 0, 66), 0, 66, 10201},
        {Message(0x1112, 0, 12, 999, 1, 0, 10, 20, 66, 1001, 3), 0, 66, 1001},
        {Message(0x1179, 0, 1, 6, 3, 77, 0, 0, 0), 77, 0, 2041},
        {Message(0x117a, 0, 9, 6, 1209, 8, 77, 2001, 2, 3), 77, 0, 2001},
        {Message(0x115e, 0, 0, 10, 10, 3, 2, 40, 0), 0, 0, 1024},
        {Message(0x110b, 0, FixedText{"Ada", 15}, 0, 1006, 3, 77), 77, 0, 1006},
        {Message(0x1139, 0, 12, 0, 0, 0, 0, 0, 0, 77, 11105, 3), 77, 0, 11105},
        {Message(0x1143, 0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1051, 3, 77), 77, 0, 1051},
        {Message(0x1144, 0, 1001, 1, 9, 1044, 2, 3), 0, 0, 1044},
        {Message(0x114f, 0, 999, 66, 2, 0, 5, 10101, 3), 0, 66, 10101},
    };
    for (const auto& [reply, gold, silver, item] : cases) {
        SCOPED_TRACE(describe(reply));
        // Gold, silver and items are emptied before each reply, so nothing left by the case before
        // can satisfy the check, and an expected 0 means that the reply did not touch that value.
        dd.gold(0);
        dd.silver(0);
        dd.mytools.delRows();
        pump(reply);
        EXPECT_THAT((Longs{dd.gold(), dd.silver(), getToolsCount(item)}), ElementsAre(gold, silver, 3));
    }
    // None of these replies may start a queue or add or remove equipment.
    EXPECT_TRUE(dd.mylists.empty());
    EXPECT_EQ(dd.myArms.rowCount(), 2);
}

TEST_F(ItemMessages, EquipmentMovesBetweenHeroAndWarehouse) {
    // Piece 71 takes the place of 70: 70 goes back to heroid 0 and 71 gets 5. The last two numbers
    // are the power of the hero and of the player.
    EXPECT_EQ(receive(Qmb_hero_GeneralSetEquip, 0, 5, 2, 71, 70, 300, 9000).tid, 71);
    EXPECT_THAT(column(dd.myArms, "heroid"), ElementsAre(0, 5));
    EXPECT_THAT((Longs{dd.heros["arms2"], dd.heros["power"], dd.myinfo["power"]}), ElementsAre(71, 300, 9000));
    // Taking a piece off names neither piece, both ids being 0, yet 71 must return to the
    // warehouse.
    receive(Qmb_hero_GeneralSetEquip, 0, 5, 2, 0, 0, 100, 8800);
    EXPECT_THAT(column(dd.myArms, "heroid"), ElementsAre(0, 0));
    receive(Qmb_EquipSell, 0, 70, 0, 0);
    EXPECT_THAT(column(dd.myArms, "tid"), ElementsAre(71));
}

TEST_F(ItemMessages, SkillsAreRaisedOnceEachAndResetTogether) {
    // The reference is taken once and must show what later replies write into the same nested
    // table.
    const NetTable& skills = dd.heros.getNetTable(1, "skills");
    // Skill 101 comes twice, at level 1 and then 4; the row is updated, not doubled.
    for (const int level : {1, 4}) receive(Qmb_hero_skillAction, 0, 1, 5, 0, 0, 101, level, 0);
    EXPECT_THAT(column(skills, "level"), ElementsAre(4));
    // Action 9 is the reset, which clears all the hero's skills.
    receive(Qmb_hero_skillAction, 0, 9, 5, 1015, 0, 0, 0, 0);
    EXPECT_TRUE(skills.empty());
    receive(Qmb_hero_GeneralPVEAttrSet, 0, 5, 1, 1, 0, 0, 0, 9, 1, 2, 4, 100, 50, 1000);
    EXPECT_THAT((Longs{dd.heros["PVETotle"], dd.heros["PVEHp"], dd.heros["PVEHpNow"]}), ElementsAre(9, 4, 50));
}

TEST_F(ItemMessages, AZombieFightIsReadWholeAndChangesNothing) {
    const Longs turn{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const auto fight =
        receive(Qmb_hero_CityZombieFight, 0, 3, 0, 1, 5, 20, 2, 120, 5000, 2, turn, turn, 1, 7, 0, 30, 100, 60, 4000);
    // A turn is 15 values long, so the second turn's last field is 15 only if the first was read
    // to its end.
    EXPECT_EQ(fight.fought.turns.at(1).b_e_blood, 15);
    EXPECT_THAT(fight.drops, ElementsAre(Gift{GiftKind::Gold, 0, 30}));
    EXPECT_EQ(fight.fought.health.PVEHpNow, 60);
    // The health of 60 is in the returned record alone; the stored hero still has 0.
    EXPECT_EQ(dd.heros["PVEHpNow"], 0);
}

TEST_F(ItemMessages, CrystalsAreFedWornAndListed) {
    receive(Qmb_crystal_upgrade, 0, 4, 101, 6, 40, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0);
    // Crystals 1 and 2 were fed to 4 and are gone; what remains is 3, still at level 0, and 4, now
    // at 6.
    EXPECT_THAT(column(dd.myCrystals, "level"), ElementsAre(0, 6));
    receive(Qmb_crystal_set, 0, 5, 8, 3, 0, 10, 20);
    // Crystal 4 goes into position 8 and the reply names 3 as the one it replaces, so 3 falls back
    // to position 0.
    receive(Qmb_crystal_set, 0, 5, 8, 4, 3, 10, 20);
    EXPECT_THAT(column(dd.myCrystals, "pos"), ElementsAre(0, 8));
    EXPECT_EQ(dd.heros["tools8"], 4);
    receive(Qmb_crystal_info, 0, 1, 9, 101, 1, 0, 0, 0);
    // The list replaces all stored crystals, so only the new 9 is left.
    EXPECT_THAT(column(dd.myCrystals, "cid"), ElementsAre(9));
    EXPECT_EQ(receive(Qmb_prop_info, 0, 1, 1001, 4).rows["count"], 4);
    // prop_info gives its rows to the caller and stores nothing.
    EXPECT_TRUE(dd.mytools.empty());
}

TEST_F(ItemMessages, ForgingAndVipKeepOneQueueRowEach) {
    // Each reply comes twice with a later end. The second must move the existing queue row, which
    // leaves 300 for the forge and 301 for the VIP time instead of four rows.
    for (const Seconds end : {200, 300}) {
        receive(Qmv_equip_forge, 0, 8, 100, end, 11, 0, 0, 0, Longs(8), 71, 0);
        receive(Qmb_vip_Activation, 0, 12, 100, end + 1, 0, 0, 0, 0, 0, 0, 0);
    }
    EXPECT_THAT(column(dd.mylists, "end"), ElementsAre(300, 301));
    // Piece 71, named in the forge reply, has been used up.
    EXPECT_THAT(column(dd.myArms, "tid"), ElementsAre(70));
    EXPECT_EQ(forgeRequest(3, 220, {10102, 10202, 10303, 10403}),
              Message(0x111, kUid, 3, 220, 10102, 10202, 10303, 10403, 0));
}

TEST_F(ItemMessages, AGemAddsItsPowerToThePieceAndOnlyItsWearerHearsOfIt) {
    // The first gem in the config will do, as its power is looked up by the same id; the table
    // must have at least one row.
    const Id gem = *qz.dbmanager.fetchLong("select id from cfg_gem");
    receive(Qmv_equip_set_gem, 0, 11, 71, 2, gem, 500, 9000, 0, gem, 0);
    EXPECT_EQ(dd.myArms.findRow("tid", 71)["power"], dd.cfgGems[int(gem)].power);
    // The reply carries a hero power of 500, but nobody wears 71, so no hero takes it. Piece 70
    // below is worn by hero 5, who does.
    EXPECT_EQ(dd.heros["power"], 0);
    receive(Qmv_equip_set_gem, 0, 11, 70, 1, gem, 500, 9000, 0, gem, 0);
    EXPECT_EQ(dd.heros["power"], 500);
}

TEST_F(ItemMessages, OnlyTheGreenCardsPurchaseIsAnnounced) {
    receive(Qmb_prop_buy, 0, 1024, 1, 1, 0);
    receive(Qmb_prop_buy, 0, 1061, 2, 2, 0);
    // An assertion that stops the test, because the next line reads the first tip.
    ASSERT_EQ(fakeHud->tips.size(), 1u);
    EXPECT_THAT(fakeHud->tips[0].text, HasSubstr("Green Card × 2"));
}

TEST_F(ItemMessages, OffersShareTheirSlots) {
    // Offers by kind: 1107 surprise, 1106 once, 101 level, 1201 starter, 50011 event, 601 special, 201 resources.
    const std::pair<Longs, Longs> cases[] = {
        {{1107, 1106, 101, 50011, 201}, {1107, 0, 101, 0, 0, 201}},
        {{1106, 50011}, {0, 1106, 0, 0, 0, 0}},
        {{1201, 101}, {0, 0, 101, 0, 0, 0}},
        {{101, 1201}, {0, 0, 101, 0, 0, 0}},
        {{101, 601, 50011}, {0, 0, 0, 0, 601, 0}},
        {{424242, 50011}, {0, 0, 0, 50011, 0, 0}},
        {{}, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [offers, slots] : cases) {
        Longs rows;
        // An offer is four fields, the last being its time, here the id plus 1: offer 50011 gets
        // 50012.
        for (const Id id : offers) rows.insert(rows.end(), {id, 0, 0, id + 1});
        // All offers are returned, including those that get no slot.
        EXPECT_EQ(receive(Qmb_charge_GetTopupLists, 0, 3, offers.size(), rows).offers.size(), offers.size());
        Longs stored;
        for (const char* slot : {"SurpriseRechargeId", "OnceCharge", "LevelRechargeId", "ActiveCharge",
                                 "SurpriseRechargeIdEx", "ResCharge"}) {
            stored.push_back(dd.mygifts[slot]);
        }
        // mygifts is not cleared between cases, so each reply must also empty the slots it does
        // not fill: the 201 of the first case has to be 0 in the second.
        EXPECT_EQ(stored, slots);
        EXPECT_EQ(dd.mygifts["ActiveChargeTime"], slots[3] ? slots[3] + 1 : 0);
    }
}

// An item is a config row, whose id an int holds: a larger one would wrap onto a real item, so it is refused as a
// short message is, and nothing of the reply is applied.
TEST_F(ItemMessages, AnItemIdThatNoRowCanHaveRefusesTheWholeReply) {
    // The cast comes before the addition, which would overflow in an int; the result is
    // 2147483648.
    constexpr Long kTooLarge = Long(INT32_MAX) + 1;
    const Message replies[] = {
        Message(0x1121, 0, kTooLarge, 2, 3, 77),                                  // bought
        Message(0x110a, 0, kTooLarge, 3, 9, 77),                                  // used
        Message(0x1179, 0, 1, 6, 3, 77, kTooLarge, 1, 1),                         // won at the wheel
        Message(0x117a, 0, 9, 6, kTooLarge, 8, 77, 2001, 2, 3),                   // the holiday wheel's coin
        Message(0x117f, 0, 1, 1, 60, 2, 10, 1, kTooLarge, 1, 3, 2001, 1, 2, 77),  // exchanged
    };
    for (const Message& reply : replies) {
        SCOPED_TRACE(describe(reply));
        // The replies carry 77 for gold, so a 5 that survives shows that nothing was stored before
        // the bad id was met.
        dd.gold(5);
        dd.mytools.delRows();
        test::Complaints complaints;
        pump(reply);
        EXPECT_THAT(complaints.errors, ElementsAre(HasSubstr("is out of range")));
        EXPECT_EQ(dd.gold(), 5);
        EXPECT_TRUE(dd.mytools.empty());
    }
    test::Complaints complaints;
    // The same layout is sent twice with the large value in a different place, since the count of
    // boxes is held to the range as well as the item id.
    pump(Message(0x116b, 0, 2, 1, 0, 5, 7, kTooLarge, 10, 4));  // a daily goal's reward
    pump(Message(0x116b, 0, 2, 1, 0, 5, 7, 0, 10, kTooLarge));  // the boxes taken
    EXPECT_EQ(complaints.errors.size(), 2u);
}

TEST_F(ItemMessages, RankingsAndDailyRewardsAreReadInWireOrder) {
    const auto page = receive(Qmb_GetRankUser, 0, 99, 1, 1, 12, 1, 1, 8, 2, FixedText{"Ada", 15}, 6, 3,
                              FixedText{"IRN", 3}, FixedText{"Iron", 15}, SuperLong{5000});
    EXPECT_TRUE(page.ifLast && page.myRank == 12 && page.rows.at(0).value.value == 5000);
    EXPECT_EQ(receive(Qmb_GetUserRankInfo, 0, 9, 1, 2, 3, 4).unionKillRank, 4);

    const auto daily =
        receive(Qmb_daytask_GetList, 0, 0, 0, Longs(29), 8, 2, 5000, 3, 1, 0, 0, 0, 0, 1, 7, 0, 10, 1, 1001, 2);
    EXPECT_EQ(daily.goals[4].rewardcount, 8);
    // rewards[5] holds just one gift, the item at the very end of the reply.
    EXPECT_THAT(daily.rewards[5], ElementsAre(Gift{GiftKind::Item, 1001, 2}));
    EXPECT_EQ(dd.myDayTask["getStep"], 3);
    EXPECT_EQ(receive(Qmb_daytask_GetReward, 0, 2, 1, 0, 5, 7, 0, 10, 4).boxesTaken, 4);
    EXPECT_EQ(receive(Qmb_daytask_GetNextBox, 0, 1, 4).goldBox, 1);
    // The step was 3 after the list above; this reply moves it to 4.
    EXPECT_EQ(dd.myDayTask["getStep"], 4);
    EXPECT_EQ(receive(Qmb_online_GetReward, 0, 6000, 3).pack, 3);
    EXPECT_EQ(dd.mygifts["onlinepack"], 6000);
    EXPECT_EQ(receive(Qmb_card_TakePrepaidCard, 0, 1, 300, 1300).gained, 300);
    // Gold becomes the reply's total of 1300; the 300 gained is for display and is not added on
    // top.
    EXPECT_EQ(dd.gold(), 1300);
}

TEST_F(ItemMessages, ALimitedPacksBonusNeedsNoTable) {
    // At this point no table has been set up, and the reply must still be read without failing.
    receive(Qmb_RestrictedBonusTopupTakeBonus, 0, 4, Longs(10, 2));
    dd.RestrictedGift = tables::RestrictedGift();
    // append allows the same id twice, and the reply for 4 has to reach both such rows and pass
    // over 5.
    for (const Id id : {4, 5, 4}) dd.RestrictedGift.append().set("id", id);
    receive(Qmb_RestrictedBonusTopupTakeBonus, 0, 4, Longs(10, 2));
    EXPECT_THAT(column(dd.RestrictedGift, "baoliu4"), ElementsAre(2, 0, 2));
}

}  // namespace
}  // namespace qelt
