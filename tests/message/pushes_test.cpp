/*
 * Plays server pushes through pump or receive and checks the tables and values they leave in dd,
 * as well as the sounds, tips, HUD calls and chat lines they cause. Column tests go through
 * check(), which runs its cases in order on one shared state, so a later case can show that an
 * earlier value was kept, overwritten or cleared. The Pushes fixture supplies what the pushes need
 * to find: a row in myResOut, hero 5 and a list of the sounds played.
 */
#include "engine/audio/audio.h"
#include "message/global_message.h"
#include "state/config/army_rows.h"
#include "state/room.h"
#include "tests/game/geometry.h"
#include "tests/support/complaints.h"
#include "tests/support/reader_fixture.h"

namespace qelt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Longs = std::vector<Long>;

// 1, 2, 3...
Longs counting(int count) {
    // Each value equals its position, so an expected cell names the field it was read from: a 9
    // out of counting(11) is the ninth number.
    Longs numbers;
    while (std::ssize(numbers) < count) numbers.push_back(std::ssize(numbers) + 1);
    return numbers;
}

class Pushes : public test::ReaderFixture {
protected:
    struct Case {
        Message push;
        // A reference, so the cell is read after the push has changed the table. It has to name a
        // table that outlives the case, such as a member of dd; a temporary would dangle.
        const NetTable& table;
        std::map<std::string, Long> cells;  // of its last row
    };

    // Sounds are switched on for the tests that listen for them. Hero 5 is the one known hero,
    // which lets other ids, such as 404, stand for a hero the player does not have.
    Pushes() {
        qz.sounds_open = true;
        dd.myResOut = tables::withRow(tables::myResOut());
        dd.heros.upsert("hid", 5);
    }

    static Message event(Long kind, Longs params) {
        // Pads the parameters with zeros to eight, so a case lists just the leading ones it cares
        // about. More than eight would be cut off.
        params.resize(8);
        return Message(0x10000009, kUid, kind, params);
    }
    void check(const std::vector<Case>& cases) {
        // The state is not reset between cases. Reordering them can break cases that rely on an
        // earlier push.
        for (const auto& [push, table, cells] : cases) {
            pump(push);
            for (const auto& [column, value] : cells) {
                // Reads the last row, so for a push that adds a row this is the new one.
                EXPECT_EQ(table.getLong(table.rowCount(), column), value) << column << " after " << describe(push);
            }
        }
    }
    void notice(Id id, Long type, const std::string& title, const std::string& content) {
        pump(Message(0x10000032, kUid, 1, id, 5000, type).addSizedString(title).addSizedString(content));
    }

    std::vector<std::string> sounds;

private:
    // Declared after sounds, so it is created after the list its callback writes to and destroyed
    // before it.
    Subscription _hearing = audio().played.connect([this](const std::string& file) { sounds.push_back(file); });
};

TEST_F(Pushes, UserEventsWriteTheirColumns) {
    // Several cases lean on the ones before. After the first event 1 sets all three union columns,
    // the next two change just points or rank, and {5} ends the membership with unionid 0. Event 4
    // for the unknown hero 404 still updates the player's own power to 61. Event 99 is no known
    // kind and must leave gold at the 110 set by event 11.
    check({
        {event(1, {3, 30, 2, 40}), dd.myUnion, {{"unionid", 30}, {"unionofficial", 2}, {"unionpoint", 40}}},
        {event(1, {0, 0, 0, 41}), dd.myUnion, {{"unionpoint", 41}}},
        {event(1, {1, 0, 4}), dd.myUnion, {{"unionofficial", 4}}},
        {event(1, {5}), dd.myUnion, {{"unionid", 0}}},
        {event(3, {0, 521, 200, 10, 20}), dd.myplus, {{"id", 521}, {"param", 200}, {"start", 10}, {"end", 20}}},
        {event(4, {5, 2, 3, 4, 50, 60}), dd.heros, {{"level", 3}, {"heroexp", 4}, {"power", 50}}},
        {event(4, {404, 0, 9, 9, 9, 61}), dd.myinfo, {{"power", 61}}},
        {event(5, {1, 2, 3}), dd.myinfo, {{"vippoint", 2}, {"vip", 3}}},
        {event(7, counting(6)), dd.myUnionGifts, {{"id", 1}, {"tid", 2}, {"endtime", 3}}},
        {event(7, counting(6)), dd.myUnion, {{"boxlevel", 4}, {"boxexp", 5}, {"boxtotal", 6}}},
        {event(8, {1, 80}), dd.myinfo, {{"gold", 80}}},
        {event(11, {1, 110}), dd.myinfo, {{"gold", 110}}},
        {event(12, {1}), dd.myinfo, {{"state", 1}}},
        {event(14, {140}), dd.myinfo, {{"power", 140}}},
        {event(15, {150}), dd.mycity, {{"cid", 150}}},
        {event(21, {7}), dd.myinfo, {{"npclevel", 7}}},
        {event(22, {5, 2, 3, 4, 5, 6, 7, 8}), dd.heros, {{"PVETotle", 2}, {"PVEHp", 5}, {"PVEHpTime", 8}}},
        {event(23, counting(3)), dd.myinfo, {{"MaxActive", 1}, {"NowActive", 2}, {"ActiveTime", 3}}},
        {event(25, counting(3)), dd.myinfo, {{"LastCityFirmnessTime", 1}, {"MaxCityFirmness", 3}}},
        {event(26, {2}), dd.myinfo, {{"GeneralPrisonerCnt", 2}}},
        {event(99, counting(8)), dd.myinfo, {{"gold", 110}}},
    });
    pump(event(24, {}));
    EXPECT_TRUE(dd.ResShow);
}

TEST_F(Pushes, UserEventsTellOnlyOfNews) {
    // Order matters here too. Event 13 with the same value 2 tells once, not twice. Help for queue
    // 1 is not told while the player is in no alliance; after event 1 joins one, a count of 2 is
    // told, but its repeat is not.
    const std::pair<Message, bool> cases[] = {
        {event(13, {2}), true},        {event(13, {2}), false},     {event(20, {1}), true},
        {event(20, {0}), false},       {event(3, {1, 531}), true},  {event(3, {0, 521}), false},
        {event(6, {0, 1, 1}), false},  // in no alliance
        {event(1, {3, 30}), true},     {event(6, {0, 1, 2}), true}, {event(6, {0, 1, 2}), false},
        {event(6, {0, 2, 1}), false},  // not asked for
        {event(6, {0, 14, 1}), false},
    };
    // Only the build queue has a request of the player's own, so help reported for queues 2 and 14
    // stays untold.
    dd.myHelp.buildHelp = OwnHelp{.id = 21};
    for (const auto& [push, tells] : cases) {
        fakeHud->tips.clear();
        pump(push);
        EXPECT_EQ(!fakeHud->tips.empty(), tells) << describe(push);
    }
    EXPECT_EQ(dd.myHelper[queue::Build], 2);
    // A leading 1 ends the help for queue 1: the count goes back to -1 and the player's request is
    // dropped.
    pump(event(6, {1, 1}));
    EXPECT_TRUE(dd.myHelper[queue::Build] == -1 && !dd.myHelp.buildHelp);
}

TEST_F(Pushes, PlainPushesWriteTheirColumns) {
    const FixedText name{"Ada", 15};
    // Pairs of cases on one table check what a second push does. A 0x10000012 without numbers
    // keeps stone at 1, and a 0x10000013 with six zeros keeps iron at 3. Item 1001 goes from 3 to
    // 4, and the activity 999 is not stored, so realId stays 50. Some pushes are played twice
    // because they fill two tables.
    check({
        {Message(0x10000012, kUid, 100, counting(11)), dd.myResOut, {{"stone", 1}, {"food_max", 9}, {"keepfood", 11}}},
        {Message(0x10000012, kUid, 100), dd.myResOut, {{"stone", 1}}},
        {Message(0x10000013, kUid, 100, counting(6)), dd.mycity, {{"iron", 3}, {"buff", 6}, {"localupdate", 100}}},
        {Message(0x10000013, kUid, 100, Longs(6)), dd.mycity, {{"iron", 3}}},
        {Message(0x10000014, kUid, 9, 1, 1001, 2, 3), dd.mytools, {{"tid", 1001}, {"count", 3}}},
        {Message(0x1000000a, kUid, 9, 1001, 1, 4), dd.mytools, {{"count", 4}}},
        {Message(0x1000000d, kUid, 2, 41, 1, 41, 2), dd.myeffect, {{"id", 41}, {"param", 2}}},
        {Message(0x10000021, kUid, counting(3)), dd.myDayTask, {{"canReceive", 1}, {"getStep", 3}}},
        {Message(0x10000026, kUid, 77, 1, counting(4)), dd.myGem, {{"pos", 1}, {"state", 4}}},
        {Message(0x10000026, kUid, 78, 0), dd.myinfo, {{"market", 78}}},
        {Message(0x1000001d, kUid, counting(6)), dd.myCard, {{"days", 1}, {"time1", 6}}},
        {Message(0x1000002d, kUid, counting(9)), dd.myinfo, {{"urcj", 3}, {"urpve", 4}, {"urRboss", 9}}},
        {Message(0x10000042, kUid, 5, counting(7)), dd.heros, {{"status", 1}, {"pos", 3}, {"haveWord", 7}}},
        {Message(0x10000029, kUid, 5, 2, name, counting(26)), dd.heros, {{"arms1", 6}, {"PVEHpTime", 26}, {"pos", 3}}},
        {Message(0x1000002c, kUid, 0, counting(6)), dd.myCrystals, {{"cid", 1}, {"pos", 6}}},
        {Message(0x1000001b, kUid, counting(5)), dd.myUnionTecs, {{"id", 1}, {"exp", 3}, {"endtime", 5}}},
        {Message(0x1000002f, kUid, counting(13)), dd.myTasks, {{"tec", 3}, {"buildsPro", 9}, {"recommendTask", 13}}},
        {Message(0x10000030, kUid, counting(12)), dd.myGoldTasks, {{"id", 1}, {"progress1", 5}, {"param5", 12}}},
        {Message(0x1000003b, kUid, counting(3)), dd.myinfo, {{"TaskNewbieId", 1}, {"TaskNewbieStep", 3}}},
        {Message(0x10000047, kUid, counting(12), 1, counting(11)), dd.RestrictedGiftInfo, {{"tianshu", 8}}},
        {Message(0x10000047, kUid, counting(12), 1, counting(11)), dd.RestrictedGift, {{"nexttime", 6}}},
        {Message(0x10000048, kUid, counting(5)), dd.GoldActivity, {{"qianfenbi", 4}}},
        {Message(0x114b, 0, 3, Longs(4), 77, 1255, 2), dd.mytools, {{"tid", 1255}, {"count", 2}}},
        {Message(0x1000003c, kUid, 1, 20, 30, 40, 50, 1, Longs(3)), dd.ActiveInfo, {{"realId", 50}, {"iskua", 1}}},
        {Message(0x1000003c, kUid, 1, 999, 30, 40, 51, 0, Longs(3)), dd.ActiveInfo, {{"realId", 50}}},
        {Message(0x1000003e, kUid, 60, Longs(3), 1, 7, 0, 9), dd.LotteryPaid, {{"count", 9}}},
        {Message(0x1000003f, kUid, 61, 62, 1209, Longs(3), 1, 7, 0, 8), dd.LotteryPaidActive, {{"count", 8}}},
        {Message(0x10000045, kUid, counting(17)), dd.myAlchemist, {{"zhanbuCD", 9}, {"skill4pram", 17}}},
        {Message(0x1000001f, kUid, 8, 9000, 8000, counting(5)), dd.mygifts, {{"onlinepack", 2}, {"checkDayInfo", 5}}},
    });
    pump(Message(0x10000040, kUid, 1, 2, 3));
    // These values live outside the tables. The server time 9000 comes from the 0x1000001f push,
    // the 60 and 1209 from the two lottery pushes, and 2 and 3 from the push just above.
    EXPECT_THAT((Longs{getServerTime(), dd.LotteryPaidTime, dd.LotteryPaidItem, dd.BonusCount, dd.BonusIndex}),
                ElementsAre(9000, 60, 1209, 2, 3));
    // The gem push with count 0 emptied the table. Effect 41 was listed twice and hero 5 pushed
    // twice, yet each has one row, because the id is the key.
    EXPECT_TRUE(dd.myGem.empty() && dd.myeffect.rowCount() == 1 && dd.heros.rowCount() == 1);
}

TEST_F(Pushes, WallUnitsAreKeptApartAndUnknownSoldiersSkipped) {
    // Takes a wall unit from the config by its type instead of fixing an id. The dereference needs
    // at least one such row.
    const Id wall = *qz.dbmanager.fetchLong("select soldierid from cfg_soldier where type between 10 and 19");
    // Four entries of id, count and hurt count follow. Soldier 1 comes twice and the later 11 and
    // 3 win, 9999 is skipped, and the wall unit's 30 goes to myWall.
    pump(Message(0x10000011, kUid, 4, 1, 10, 2, 9999, 1, 1, wall, 30, 4, 1, 11, 3));
    EXPECT_THAT((Longs{dd.soliders.rowCount(), dd.soliders["count"], dd.soliders["hurtcount"], dd.myWall["count"]}),
                ElementsAre(1, 11, 3, 30));
}

TEST_F(Pushes, OnlyANewHostileMarchSoundsTheAlarm) {
    const auto march = [&](Long reason, Id id, Long type) {
        return receive(Qmb_notify_SNWatchTower, kUid, reason, id, type, counting(4), FixedText{"IRN", 3}, 9,
                       FixedText{"Ada", 15});
    };
    // Type 4 is silent and type 1 sounds the alarm. The same march again returns nothing and adds
    // no sound, which is why a single sound is expected after all three.
    march(0, 1, 4);
    march(0, 2, 1);
    EXPECT_EQ(march(0, 2, 1), std::nullopt);
    EXPECT_THAT(sounds, ElementsAre(HasSubstr("922")));
    EXPECT_EQ(march(1, 1, 4), 1);
    EXPECT_EQ(dd.myTower["army_id"], 2);
}

TEST_F(Pushes, ATroopThatComesHomeReturnsItsSoldiersAndAnyEndFreesItsHero) {
    // State 1 must run first: it returns no soldiers, so the sum is still 0, and state 2 then
    // brings back 22. Swapped, the second pass would still see the soldiers of the first.
    for (const auto& [state, soldiers] : {std::pair(1, 0), std::pair(2, 22)}) {
        // The end of a troop sets the hero free, so the hero is made busy again for each pass;
        // otherwise the second would prove nothing.
        dd.heros.set("status", 1);
        receive(Qmb_notify_SNMyTroop, kUid, 0, 40, 1, 1, counting(4), 5, Longs(27, 1), Longs(4));
        EXPECT_EQ(receive(Qmb_notify_SNMyTroop, kUid, 1, 40, 6, state, counting(4), 5).type, 6);
        EXPECT_THAT((Longs{dd.soliders.sum("count"), dd.heros["status"], dd.myTroops.rowCount()}),
                    ElementsAre(soldiers, 0, 0));
    }
    sounds.clear();
    // The 36 zeros fill the same fields as the longer push above: 4 + 1 + 27 + 4.
    receive(Qmb_notify_SNMyTroop, kUid, 0, 41, 1, 3, Longs(36));
    EXPECT_THAT(sounds, ElementsAre(HasSubstr("412"), HasSubstr("p00")));
}

TEST_F(Pushes, SkillsAreReplacedAndEquipmentGetsItsPower) {
    // Each push lists all of the hero's skills. The second replaces 101 and 102 with 103, so the
    // levels add up to 4 and not 6; the one for the unknown hero 404 changes nothing.
    pump(Message(0x1000002a, kUid, 5, 2, 101, 1, 102, 1));
    pump(Message(0x1000002a, kUid, 5, 1, 103, 4));
    pump(Message(0x1000002a, kUid, 404, 0));
    EXPECT_EQ(dd.heros.getNetTable(1, "skills").sum("level"), 4);

    const ArmRow& kind = *dd.cfgArms.begin();
    receive(Qmb_notify_SNEquip, kUid, 0, 70, kind.id, 0, 987'654, 0, 0, 0);
    // The power is looked up in the config by kind and does not come from the push. Removal below
    // needs just the id.
    EXPECT_EQ(dd.myArms["power"], kind.power);
    EXPECT_EQ(receive(Qmb_notify_SNEquip, kUid, 1, 70).id, 70);
    EXPECT_TRUE(dd.myArms.empty());
}

TEST_F(Pushes, ThereIsRoomForThirtyZombies) {
    const auto zombie = [&](Id id) {
        return receive(Qmb_notify_SNCityZombie, kUid, 0, id, counting(16), FixedText{"", 64});
    };
    // Before the table is set up a zombie is not taken in.
    EXPECT_FALSE(zombie(1));
    dd.myZombie = tables::myZombie();
    // Ids 1 to 30 fill the table and 31 finds no room. Once 4 is removed, the same 31 fits.
    for (const Id id : counting(31)) zombie(id);
    EXPECT_FALSE(dd.myZombie.findRow("id", 31));
    receive(Qmb_notify_SNCityZombie, kUid, 1, 4);
    zombie(31);
    EXPECT_EQ(dd.myZombie.findRow("id", 31)["type"], 16);
}

TEST_F(Pushes, NoticesReplaceByIdAndRareItemsGoFirst) {
    notice(1, 2, "Old", "text");
    EXPECT_FALSE(dd.sysBroadMsg.at(0).once);
    notice(1, 2, "New", "text");
    // A rare item notice needs a readable gift in its third part. The first of these has none and
    // the second has nonsense, so both are dropped; 1^1028^2 reads as kind 1, item 1028, amount 2.
    notice(2, 1, "@SYS@BigBonus", "x\tAda");
    notice(3, 1, "@SYS@BigBonus", "x\tAda\tnonsense");
    notice(4, 1, "@SYS@BigBonus", "x\tAda\t1^1028^2");
    ASSERT_EQ(dd.sysBroadMsg.size(), 2u);
    EXPECT_EQ(dd.sysBroadMsg[0].content, "Ada found a rare item: Gold Bar × 2");
    // The name holds placeholder and line break marks, which must come out as plain text instead
    // of being expanded.
    notice(5, 1, "@SYS@BigBonus", "x\t{2}{1}\\n\t1^1028^2");
    EXPECT_EQ(dd.sysBroadMsg[0].content, "{2}{1}\\n found a rare item: Gold Bar × 2");
    // The newest rare item stood in front. With it gone, the notice with id 1 is second, replaced
    // in place by its later text instead of listed twice.
    dd.sysBroadMsg.erase(dd.sysBroadMsg.begin());
    EXPECT_TRUE(dd.sysBroadMsg[1].title == "New" && dd.sysBroadMsg[1].once);

    pump(Message(0x10000039, kUid));
    EXPECT_FALSE(dd.openGameStar);
    // Here the first number is 0 and all fields follow, so the star event is stored; the push
    // above has neither and leaves it empty.
    pump(Message(0x10000039, 0, 1, 2, 3, FixedText{"7^0^5", 512}, 4, 5));
    EXPECT_EQ(dd.openGameStar->rewardEnd, 5);
    for (const int code : {1, 0}) pump(Message(0x1F0C, code));
    EXPECT_EQ(fakeHud->tips.size(), 1u);
}

TEST_F(Pushes, AdvertsBecomeWorldLines) {
    for (int i = 0; i < 2; ++i) {
        pump(Message(0x10000018, kUid, 0, 0, 9, FixedText{"Ada", 15}, 2, 30, FixedText{"IRN", 3}, FixedText{"Iron", 15},
                     6, 11, FixedText{std::string(200, 'a'), 256}, 12));
    }
    // Newest first, so the values checked are those of the second advert. Its 200 letters are
    // stored as 127.
    const NetTable lines = qz.dbmanager.sql_fetch_rows("select * from client_chat order by id desc");
    EXPECT_THAT((Longs{lines["id"], lines["group"], lines["uicon"], dd.AdvertiseCnt}), ElementsAre(2, 21, 11, 2));
    EXPECT_EQ(lines.text("chat").size(), 127u);
}

TEST_F(Pushes, DropsStoreTotalsAndOnlyATasksGoldIsAnnounced) {
    // After the count 5, each drop is kind, id, amount gained and new total. The totals are
    // stored: gold becomes 50, not 5. Kind 99 is unknown, so it appears among the gifts without
    // changing any of the checked values.
    const auto drops = receive(Qmb_notify_SNGetBonus, kUid, 2, 1, 5, 7, 0, 5, 50, 3, 0, 6, 60, 8, 1, 7, 70, 11, 0, 8,
                               80, 99, 0, 9, 90);
    EXPECT_EQ(drops.gifts.size(), 5u);
    EXPECT_THAT((Longs{dd.gold(), dd.wood(), dd.soliders["count"], dd.myinfo["vippoint"]}),
                ElementsAre(50, 60, 70, 80));
    EXPECT_TRUE(fakeHud->calls.empty());
    // A leading 3 marks the drop as coming from a task, which is what brings up the notice for
    // gold.
    receive(Qmb_notify_SNGetBonus, kUid, 3, 1, 1, 7, 0, 5, 55);
    EXPECT_THAT(fakeHud->calls, ElementsAre(HasSubstr("showGiftNotice")));
}

// A task's gold rises from the middle of the screen, whatever its height.
using GoldNotice = test::AtPhoneHeights<Pushes>;
INSTANTIATE_TEST_SUITE_P(Phones, GoldNotice, testing::ValuesIn(test::kPhoneHeights));

TEST_P(GoldNotice, ATasksGoldRisesFromTheMiddleOfTheScreen) {
    receive(Qmb_notify_SNGetBonus, kUid, 3, 1, 1, 7, 0, 5, 55);
    // The arguments are kind 7, id 0, amount 5, then x 360 and half the height: a height of 1280
    // would give 640.
    EXPECT_THAT(fakeHud->calls, ElementsAre(fmt::format("showGiftNotice 7 0 5 360 {}", height() / 2)));
}

TEST_F(Pushes, HelpRequestsAreKeyedByMemberAndQueue) {
    const auto help = [&](Long reason, Id uid, Long type) {
        return receive(Qmb_notify_SNAllyHelp, kUid, reason, uid, FixedText{"Ada", 15}, 5, type, 21, 4, 2, 10, 6000, 3)
            .updated;
    };
    EXPECT_THAT(
        (std::vector{help(0, 9, 1), help(0, 9, 2), help(0, 9, 1), help(1, 9, 1), help(1, 8, 2), help(0, kUid, 13)}),
        ElementsAre(false, false, true, false, false, false));
    EXPECT_TRUE(dd.unionHelpList.size() == 1 && dd.unionHelpList[0].hType == 2 && dd.myHelp.buildHelp1->end == 6000);
    help(1, kUid, 13);
    EXPECT_FALSE(dd.myHelp.buildHelp1);
}

TEST_F(Pushes, ATopupListsItsGiftsWithTheBoxForMembersOnly) {
    const auto topup = [&] {
        // The gold gift is 500 bought plus 25 extra, 525 in all, while 900 is the new total. The 2
        // is the alliance box, listed ahead of the items and left out for a player without an
        // alliance.
        return receive(Qmb_notify_SNCharge, kUid, Longs(3), 901, 500, 25, 900, 2, Longs(4), 1, 1, 1001, 3).gifts;
    };
    EXPECT_THAT(topup(), ElementsAre(Gift{GiftKind::Gold, 0, 525}, Gift{GiftKind::Item, 1001, 3}));
    dd.myUnion.set("unionid", 30);
    EXPECT_EQ(topup().at(1), (Gift{GiftKind::UnionGift, 2, 1}));
    EXPECT_EQ(dd.gold(), 900);

    const FixedText reward{"7^0^5", 128};
    pump(Message(0x10000022, kUid, 1, 2, 3, 2, reward, reward));
    pump(Message(0x10000024, kUid, 1, 2, 3, 1, 499, reward));
    EXPECT_TRUE(dd.lianxuChong->reward.size() == 2 && dd.leijiChong->reward.at(0).money == 499);
    // The same push twice gives two rows: entries are appended, not matched with what is there.
    for (int i = 0; i < 2; ++i) receive(Qmb_notify_SNEvtMall, kUid, 1, 1, counting(8), reward);
    EXPECT_EQ(dd.myEvtMall.rowCount(), 2);
}

TEST_F(Pushes, SpreePacksTakeTheStoresPriceAndEndWithAnEmptyList) {
    const Message head(0x10000044, kUid, 10, 20, FixedText{"Spree", 32}, 3, Longs(5));
    // Works on a copy, so the same head can be sent again later with an empty list.
    Message push = Message(head).add(2);
    for (const char* product : {"cv_ql_product901", "unknown"}) {
        push.add(1, FixedText{product, 32}, 777, Longs(5), FixedText{"", 512}, Longs(6));
    }
    pump(push);
    // The known product gets 499, a price that is not in the push, while the unknown one keeps the
    // pushed 777. The end time 20 comes from the head and is written to the row.
    EXPECT_THAT((Longs{dd.EvtSpreeATopup["goldforshow"], dd.EvtSpreeATopup.getLong(2, "yuanjia"),
                       dd.EvtSpreeATopup["endtime"]}),
                ElementsAre(499, 777, 20));
    pump(Message(head).add(0));
    EXPECT_FALSE(dd.EvtSpreeATopup);
}

TEST_F(Pushes, ARoomEndsWhenItIsOverOrNoneIsListed) {
    // Enters room 4 afresh each time, so one outcome does not affect the next.
    const auto roomAfter = [&](const Longs& rooms) {
        setRoom(4);
        pump(Message(0x10000101, kUid, Longs(9), rooms));
        return dd.KSRoom;
    };
    const auto listing = [](Long room, Long state) {
        Longs fields{1, room, 0, 0, state};
        // One room takes 37 fields after the count, and the unset ones are zero.
        fields.resize(38);
        return fields;
    };
    // State 2 means over, but it ends the stay only for the player's own room: room 5 being over
    // leaves room 4 in place. A list of no rooms ends it as well.
    EXPECT_THAT((Longs{roomAfter(listing(4, 1)), roomAfter(listing(5, 2)), roomAfter({0}), roomAfter(listing(4, 2))}),
                ElementsAre(4, 4, 0, 0));
    EXPECT_TRUE(qz.world_maplayerSize.width == 640 && fakeHud->tips.empty());
    // Outside the world the room ended without a tip; from within it the player is told and sent
    // back to the city.
    test::enterFakeWorld();
    // The fixture installs no city scene to go back to, which is reported.
    test::Complaints complaints;
    roomAfter(listing(4, 2));
    EXPECT_EQ(fakeHud->tips.back().text, "The event is over");
    EXPECT_THAT(complaints.diagnostics, ElementsAre(HasSubstr("no scene")));
}

TEST_F(Pushes, TheClimberMovesOnlyWithFloorStepOrState) {
    EXPECT_TRUE(receive(Qmb_notify_SNEvtTower, kUid, counting(8)));
    // Against the 1 to 8 sent before, the fourth to seventh numbers are unchanged and the others
    // are now 9, so the climber must not move.
    EXPECT_FALSE(receive(Qmb_notify_SNEvtTower, kUid, 9, 9, 9, 4, 5, 6, 7, 9));
}

}  // namespace
}  // namespace qelt
