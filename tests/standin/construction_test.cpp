/*
 * Plays the city's commands against a server on a clock that the tests move by hand: building,
 * hurrying jobs, alliance help, daily sign-in, renaming and the tutorial's field. Orders go out as
 * messages, and their results are read both from the reply and from the player's tables, which the
 * tests also write to directly to set up a state. An order puts a job in the queue, and its end
 * comes by passing time or by a queue action. The table values and prices are read from the
 * server's configuration where a test needs them.
 */
#include "state/rules/construction.h"

#include "standin/server/world/realm.h"
#include "state/config/city_rows.h"
#include "state/config/world_rows.h"
#include "state/rules/world_cells.h"
#include "state/time_units.h"
#include "tests/standin/server_fixture.h"

namespace qelt::server {
namespace {

using testing::ElementsAre;

constexpr Long kBase = 101, kWall = 301, kFarm = 401, kField = 402;

// Wraps the messages in short calls that return the reply or only its result code, where 0 means
// accepted. A test calls begin first, since the other helpers need a running server and a
// logged-in player.
class CityWorks : public ServerTest {
protected:
    Player& begin(City city = City::New) {
        start({.city = city});
        return logIn();
    }

    // The reply's numbers.
    template <class... Fields>
    Longs ask(Cmd cmd, const Fields&... fields) {
        // The uid always comes first, and only the first reply is returned; at throws when the
        // server sent none.
        send(Message(cmd, uid, fields...));
        return take(replyTo(cmd)).at(0);
    }
    // Actions 11 to 13 build on an empty plot and 21 to 23 raise what stands there: plainly, at
    // once for gold, or with gold for the missing resources. 91 demolishes over time and 92 at
    // once.
    Long order(Long action, Long pos, Long bid) { return ask(0x103, action, pos, bid)[0]; }
    // Action 0 finishes a job in its free last stretch, 1 uses a held item, 2 buys one for gold, 7
    // collects, 8 finishes for gold and 9 cancels.
    Long act(Long action, Long param = 0, Long type = queue::Build) { return ask(0x104, action, param, type)[0]; }
    // Reads the first queue row of the build type, so call it only while a build job runs.
    Seconds timeLeft(Player& p) { return p.mylists.findRow("type", queue::Build)["end"] - server->now(); }

    // Where a player who is told to raise that building would do it; the plot may be empty.
    Long plotFor(Player& p, int bid) {
        if (const auto built = p.mybuilds.findRow("bid", bid)) return built["pos"];
        // A building that does not stand yet goes to the first plot in the configured order that
        // has its type and is empty. Zero means that there is no such plot.
        for (const int pos : server->config.plotOrder(bid)) {
            const PlotRow& plot = server->config.cfgPos[pos];
            if (plot.type == server->config.cfgBuilding[bid].type && !p.mybuilds.findRow("pos", pos)) return pos;
        }
        return 0;
    }

    // The player holds one open task in each of four lines, and the one with the lowest order is
    // the one to follow.
    NetTable recommendedTask(Player& p) {
        return server->db.sql_fetch_rows(
            "select * from cfg_basetask where taskid in (?, ?, ?, ?) order by `order` limit 1",
            {p.myTasks["builds"], p.myTasks["tec"], p.myTasks["heros"], p.myTasks["others"]});
    }

    // With no gold and no item: starts the next level, waits until it is free, and finishes it.
    void raise(Player& p, int bid) {
        // Stands for the time a person needs between two orders, and so counts towards the total
        // that the first test measures.
        constexpr Seconds kFindingTheButtons = 15;
        pass(kFindingTheButtons);
        ASSERT_EQ(order(p.buildLevel(bid) == 0 ? 11 : 21, plotFor(p, bid), bid), 0) << "building " << bid;
        // A job can be finished free in its last 120 seconds. One of 300 seconds is waited on for
        // 180, and one of 90 not at all, which is why the wait is kept from going below zero.
        pass(std::max<Seconds>(timeLeft(p) - 120, 0));
        ASSERT_EQ(act(0), 0);
    }
};

TEST_F(CityWorks, TheTasksLeadANewPlayerToHeadquarters5InAboutTwentyMinutes) {
    Player& p = begin();
    const Seconds began = server->now();
    for (int step = 0; p.level() < 5; ++step) {
        // Ends the test if the tasks stop leading upwards, which would otherwise loop forever.
        ASSERT_LT(step, 100);
        const NetTable task = recommendedTask(p);
        ASSERT_EQ(task["type"], 1) << task["taskid"];
        // State 1 means that the task is done and its reward waits. It has to be claimed before
        // the next building task takes its place.
        if (p.myTasks["buildsState"] == 1) {
            ASSERT_EQ(ask(0x164, 1)[0], 0);
        } else {
            // A failed assertion inside raise leaves only raise itself, so the loop must check for
            // it here.
            ASSERT_NO_FATAL_FAILURE(raise(p, int(task["value1"])));
            pass(1);
        }
    }
    RecordProperty("seconds", int(server->now() - began));
    // Accepts 16 to 24 minutes of the server's clock, 960 to 1440 seconds.
    EXPECT_NEAR(server->now() - began, 20 * kMinute, 4 * kMinute);
    // The starting gold is untouched, so the whole way can be gone without paying.
    EXPECT_EQ(p.held(Resource::Gold), 500);
    EXPECT_EQ(p.itemCount(3111), 4) << "from headquarters 2 and 3";
}

TEST_F(CityWorks, NoBuildingTaskAsksForWhatTheEarlierOnesHaveNotPrepared) {
    Player& p = begin();
    const NetTable tasks = server->db.sql_fetch_rows("select * from cfg_basetask where type = 1 order by `order`");
    for (const auto task : tasks) {
        const int bid = task.as<int>("value1");
        // Starts above the present level, since an earlier task may have raised the same building
        // already.
        for (int level = p.buildLevel(bid) + 1; level <= task["value3"]; ++level) {
            // setBuilding puts the level in place without an order, so this check beforehand is
            // what tests the requirements.
            ASSERT_TRUE(hasRequiredBuildings(server->config.cfgBuildingUp[bid][level], p.mybuilds)) << task["taskid"];
            p.setBuilding(plotFor(p, bid), bid, level);
        }
    }
    EXPECT_EQ(p.level(), 30);
}

TEST_F(CityWorks, ARefusedOrderNamesItsReasonAndCostsNothing) {
    Player& p = begin();
    // The wall at level 30 gives the case at the top, and the emptied stocks and gold give those
    // that cannot be paid.
    p.setBuilding(kWall, building::Wall, 30);
    p.mycity.set("food", 0).set("wood", 0);
    p.myinfo.set("gold", 0);
    const struct {
        Long action, pos, bid, code;
    } cases[]{
        {11, 111, 21, 11},    // no resources
        {13, 111, 21, 10},    // and no gold for them
        {12, 111, 21, 10},    // at once either
        {92, kFarm, 26, 10},  // nor for the dynamite
        {21, kBase, 1, 21},   // no lumber mill yet
        {22, kFarm, 26, 21},  // gold skips no requirement
        {11, 405, 24, 22},    // locked
        {21, kWall, 5, 24},   // at the top
        {11, kFarm, 24, 1},   // taken
        {11, 111, 24, 1},     // not a field
        {21, kFarm, 24, 1},   // another building stands there
        {91, kBase, 1, 1},    // not removable
        {14, kField, 24, 1},  // no such action
    };
    // Packing both tables into one message lets a single comparison cover every value that a
    // refused order might have touched.
    const Message before = Message().addData(p.mybuilds).addData(p.mycity);
    for (const auto& [action, pos, bid, code] : cases) {
        // A refusal carries its code and nothing after it.
        EXPECT_THAT(ask(0x103, action, pos, bid), ElementsAre(code)) << action << " on " << pos;
    }
    EXPECT_EQ(Message().addData(p.mybuilds).addData(p.mycity), before);
    EXPECT_TRUE(p.mylists.empty());
    EXPECT_THAT(ask(0x16c, 405), ElementsAre(22, 405));
    // Headquarters 2 is what unlocks plot 405.
    p.setBuilding(kBase, 1, 2);
    EXPECT_THAT(ask(0x16c, 405), ElementsAre(0, 405));
}

TEST_F(CityWorks, GoldBuysWhatIsMissingAtThePriceThatTheClientShows) {
    Player& p = begin();
    p.setBuilding(kBase, 1, 9);
    p.setBuilding(kWall, 5, 6);
    p.myinfo.set("gold", 5000);
    for (const Long action : {22, 23}) {
        // The first order spends the wood, so it is set again for the second to have something
        // missing too.
        p.mycity.set("wood", 100);
        const BuildingLevelRow& level = server->config.cfgBuildingUp[5][p.buildLevel(5) + 1];
        // Priced before the order goes out, since the order itself changes the stocks, the level
        // and the gold.
        const Count missing = shortfallPrice(server->config, level, p.mycity, p.mytools), gold = p.held(Resource::Gold);
        // Action 22 pays for the time as well, with the 120 free seconds given to the price; 23
        // pays for the missing resources alone.
        const Count price = action == 22 ? finishNowPrice(missing, level.time, 120) : missing;
        ASSERT_GT(missing, 0);

        const Longs reply = ask(0x103, action, kWall, 5);
        // Action 23 leaves a job running, whose 7 numbers follow the 18 that both replies have.
        ASSERT_EQ(reply.size(), action == 22 ? 18 : 25);
        // The standing level is 7 both times. The first order lifts the wall from 6 to 7 at once,
        // while the second only starts level 8.
        EXPECT_EQ((Longs{reply[4], reply[6], reply[8]}), (Longs{7, gold - price, 0}));
    }
}

TEST_F(CityWorks, TheSecondBuilderNeedsEnoughVipTimeAndAnotherPlot) {
    Player& p = begin();
    ASSERT_EQ(order(11, 111, 21), 0);
    EXPECT_EQ(order(11, 112, 27), 13);
    // Two seconds of VIP time open the second builder, but the job would outlast them, so the
    // answer turns from 13 to 111. The day added below is enough.
    server->run("queue 12 2");
    EXPECT_EQ(order(11, 112, 27), 111);
    p.mylists.findRow("type", queue::Vip).add("end", kDay);
    // A second builder cannot join a plot that already has a job.
    EXPECT_EQ(order(21, 111, 21), 25);
    EXPECT_EQ(ask(0x103, 11, 112, 27).at(18), queue::SecondBuild);
    // Both builders are busy now, so it is 13 again.
    EXPECT_EQ(order(11, kField, 24), 13);
    EXPECT_EQ(act(8, 0, queue::Vip), 1);

    // Cancels the first builder's job. The second one goes on and is done within the minute.
    EXPECT_EQ(act(9), 0);
    pass(kMinute);
    EXPECT_FALSE(p.mybuilds.findRow("pos", 111)) << "a cancelled first level leaves the plot empty";
    EXPECT_EQ(p.buildLevel(27), 1);
}

TEST_F(CityWorks, BothKindsOfDemolitionClearThePlot) {
    Player& p = begin();
    p.setBuilding(kField, 24, 3);
    ASSERT_EQ(order(91, kField, 24), 0);
    // Stops one second short of the end to show that the building stands until the job is over.
    pass(timeLeft(p) - 1);
    EXPECT_TRUE(p.mybuilds.findRow("pos", kField));
    pass(1);
    ASSERT_EQ(order(92, kFarm, 26), 0);
    EXPECT_FALSE(p.mybuilds.findRow("pos", kField) || p.mybuilds.findRow("pos", kFarm));
    // Only the demolition at once costs gold: 40 of the 500 at the start.
    EXPECT_EQ(p.held(Resource::Gold), 460);
}

TEST_F(CityWorks, EachWayOfHurryingAJobHasItsPrice) {
    Player& p = begin();
    server->run("queue 1 4500 401 1 1 2");
    server->run("give item 3111 1");
    server->run("give item 3121 1");
    // Braces evaluate from left to right, so these are five actions in turn, all refused: too
    // early to be free, not finished, an item that does not fit, one not held, and one too dear.
    EXPECT_EQ((Longs{act(0), act(7), act(1, 3121), act(1, 3112), act(2, 3114)}), (Longs{1, 1, 1, 12, 10}));
    EXPECT_EQ((Longs{act(1, 3111), act(2, 3001)}), (Longs{0, 0}));
    // The two accepted items together take 600 seconds off the 4500, and the bought one costs 15
    // of the 500 gold.
    EXPECT_EQ((Longs{timeLeft(p), p.itemCount(3111), p.held(Resource::Gold)}), (Longs{3900, 0, 485}));
    const Longs reply = ask(0x104, 8, 0, 1);
    // Finishing the 3900 seconds left costs 232 gold, and the building has its new level at once.
    EXPECT_EQ((Longs{reply[3], reply[7], p.buildLevel(26)}), (Longs{485 - 232, 0, 2}));

    server->run("queue 3 60 1 10");
    // Training has no free finish, and its soldiers cannot be collected before the end.
    EXPECT_EQ((Longs{act(0, 0, 3), act(7, 0, 3)}), (Longs{1, 1}));
    pass(60);
    EXPECT_EQ(act(9, 0, 3), 1) << "trained soldiers cannot be thrown away";
    EXPECT_GT(ask(0x104, 7, 111, 3).at(13), 0);
    server->run("queue 9 60 1 4");
    EXPECT_EQ(act(9, 0, 9), 0);
    // The cancelled healing leaves its four soldiers hurt, and the ten trained before stay in the
    // army.
    EXPECT_EQ((Longs{p.soliders["count"], p.soliders["hurtcount"]}), (Longs{10, 4}));
}

TEST_F(CityWorks, AlliesHelpOneByOneAndTheNextJobMayAskAgain) {
    Player& p = begin();
    server->run("queue 1 1000 401 1 1 2");
    EXPECT_THAT(ask(0x11c, 1), ElementsAre(26));
    // Puts the player in an alliance, without which the request above was refused.
    ASSERT_EQ(ask(0x122, 1, 1)[0], 0);
    // Names the job by building 26 and its coming level 2, and gives the end that it has before
    // anyone helps.
    EXPECT_THAT(ask(0x11c, 1), ElementsAre(0, 1, 26, 2, 0, 5, server->now() + 1000));
    EXPECT_THAT(ask(0x11c, 1), ElementsAre(1));
    pass(8);
    // One help has come after 8 seconds and takes a minute off, which leaves 1000 - 8 - 60 = 932.
    EXPECT_EQ(timeLeft(p), 1000 - 8 - 60);
    pass(92);
    // After 100 seconds there are three helps: 900 - 180 = 720.
    EXPECT_EQ(timeLeft(p), 900 - 3 * 60);
    ASSERT_EQ(act(8), 0);
    pass(1);

    std::vector<Longs> told;
    for (const Longs& event : take(0x10000009)) {
        if (event[1] == Long(UserEvent::Help)) told.push_back({event[2], event[3], event[4]});
    }
    // Helps are told by their running count. The two that came within the 92 seconds make one
    // event, so the count goes from 1 to 3, and the last event marks the job's end.
    EXPECT_THAT(told, ElementsAre(Longs{0, 1, 1}, Longs{0, 1, 3}, Longs{1, 1, 0}));
    server->run("queue 1 1000 401 1 2 3");
    EXPECT_EQ(ask(0x11c, 1)[0], 0);
}

TEST_F(CityWorks, SignsInOnceADayAndStartsOverAfterThirty) {
    Player& p = begin();
    EXPECT_THAT(ask(0x172), ElementsAre(0, 1, 1));
    EXPECT_THAT(ask(0x172), ElementsAre(27));
    EXPECT_EQ(p.held(Resource::Gold), 600);
    pass(3 * kDay);
    // Two days were missed, yet this is sign-in number two: the count follows the sign-ins and not
    // the calendar.
    EXPECT_THAT(ask(0x172), ElementsAre(0, 2, 3));
    // Sets the count to its last day instead of signing in thirty times.
    p.mygifts.set("checkDay", 30);
    pass(kDay);
    EXPECT_THAT(ask(0x172), ElementsAre(0, 1, 1));
}

TEST_F(CityWorks, RenamesDescribesAndUnshields) {
    Player& p = begin();
    EXPECT_THAT(ask(0x10c, FixedText{" ", 15}, 0), ElementsAre(1));
    EXPECT_EQ(ask(0x10c, FixedText{"Haven", 15}, 0).at(5), 300);
    EXPECT_EQ(p.mycity.text("name"), "Haven");

    // A card can be asked for by name with a uid of zero, or by uid as below.
    const Longs card = ask(0x00f, 0, FixedText{"Marisol", 15});
    ASSERT_EQ(card.size(), 35);
    // The two parts at 15 and 17 must add up to the power shown at 10.
    EXPECT_EQ((Longs{card[5], card[10], card[15] + card[17]}),
              (Longs{24, server->findPlayer(card[1])->power(), card[10]}));
    EXPECT_THAT(ask(0x00f, 999, FixedText{"", 15}), ElementsAre(2));

    p.addBoost(kShieldEffect, 0, kHour);
    ask(0x126, 102);
    EXPECT_FALSE(isProtected(p));
}

TEST_F(CityWorks, TheTutorialsFieldIsTheNearestOfWoodOrFood) {
    Player& p = begin();
    const Realm realm(p);
    const int home = homeOf(p);
    const CellXY at = cellXY(home, realm.width);
    // Gold and rare earth all around the city: of either, one unit outweighs the first soldiers' whole load.
    constexpr int kGold = 602, kRareEarth = 1301, kRing = 2;
    // Covers the square of 5 by 5 cells around the city except where a city stands. Gold and rare
    // earth alternate like a chessboard; a remainder of -1 counts as true as well, so negative
    // offsets fit the pattern.
    for (int dy = -kRing; dy <= kRing; ++dy) {
        for (int dx = -kRing; dx <= kRing; ++dx) {
            const int cid = cellId(at + CellXY{dx, dy}, realm.width);
            if (!realm.cityAt(cid))
                realm.setSpot(cid, {CellType::Resource, (dx + dy) % 2 ? kGold : kRareEarth, 100}, 0);
        }
    }
    // Food lies three cells away and wood four, both just beyond the square.
    const int wood = cellId(at + CellXY{kRing + 2, 0}, realm.width),
              food = cellId(at + CellXY{0, kRing + 1}, realm.width);
    realm.setSpot(wood, {CellType::Resource, 202, 100}, 0);
    realm.setSpot(food, {CellType::Resource, 402, 100}, 0);
    const int found = int(ask(0x04b).at(1));
    const int kind = server->config.cfgWorldRes[realm.spotAt(found).id].type;
    EXPECT_TRUE(kind == 2 || kind == 4) << "a field of kind " << kind;
    EXPECT_GT(cellDistance(home, found, realm.width), kRing);
    // The world may hold a wood or food field of its own that is nearer, so the food placed here
    // only sets the farthest distance allowed.
    EXPECT_LE(cellDistance(home, found, realm.width), cellDistance(home, food, realm.width));
}

}  // namespace
}  // namespace qelt::server
