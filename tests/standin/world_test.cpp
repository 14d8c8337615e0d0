/*
 * Plays marches, fights, rallies and city moves on the world map and checks both the answers and
 * the pushes that follow. Pushes about the map depend on the view, so entering also watches the
 * player's home cell. Targets are given as offsets from that home, in the console lines as in the
 * cell helper. The helpers read the player's first march only, and a leg is finished by passing
 * the time until its arrival.
 */
#include "standin/server/world/campaign.h"
#include "tests/standin/server_fixture.h"
#include "tests/support/temp_folder.h"

namespace qelt::server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr Id kMilitia = 1, kForest = 201;
constexpr Cmd kAreaPush = 0x10000002, kMarchPush = 0x10000003, kTroopPush = 0x10000005, kFieldPush = 0x10000006,
              kCityPush = 0x10000008, kTowerPush = 0x1000000c, kFightPush = 0x10000015, kNpcPush = 0x10000020;

class ServerWorldTest : public ServerTest {
protected:
    // May be called again on the same save file to play a restart; the player pointer then moves
    // to the new server's player, and the old one must not be used.
    void enter(Options options = {.city = City::Grown}) {
        start(std::move(options));
        me = &logIn();
        server->run("calm");
        watch(homeOf(*me));
    }

    Longs watch(int cid) { return ask(0x142, 0, 0, cid); }
    int beside(int dx, int dy) const { return homeOf(*me) + dx + dy * kHomeWorldWidth; }
    Count militia(const char* column = "count") const { return me->soliders.findRow("soldierid", kMilitia)[column]; }
    March march() const { return {me, me->myTroops.row(1)}; }
    void finishLeg() { pass(march().row["arrival"] - server->now()); }

    // Sends a request under the player's uid and returns the first answer; with no answer, at
    // throws and the test fails.
    template <class... Fields>
    Longs ask(Cmd cmd, const Fields&... fields) {
        send(Message(cmd, uid, fields...));
        return take(replyTo(cmd)).at(0);
    }
    // An army of militia alone, in the layout that march requests carry.
    std::vector<Long> block(Count count) { return troopBlock(server->config, {{kMilitia, count}}, false); }
    Long dispatch(MarchType type, int cid, Count count) { return ask(0x10f, cid, type, 0, 0, block(count))[0]; }

    // One field of each such push about the cell or march.
    Longs told(Cmd push, Long subject, std::size_t field) {
        // Takes every push of that id, so those about other subjects are dropped as well and a
        // later call will not find them.
        Longs values;
        for (const Longs& fields : take(push)) {
            if (fields[2] == subject) values.push_back(fields[field]);
        }
        return values;
    }

    Player* me = nullptr;
};

TEST_F(ServerWorldTest, SendsOnlyTheAreasThatAreNew) {
    enter();
    // The view is three areas by three, so entering sends nine.
    EXPECT_THAT(take(kAreaPush), SizeIs(9));
    EXPECT_THAT(take(0x10000023), SizeIs(1));  // the district core next door

    // One area to the east, six of the nine are already known and only a column of three is new.
    EXPECT_EQ(watch(beside(kAreaSize, 0))[2], 3);
    EXPECT_THAT(take(kAreaPush), SizeIs(3));

    pass(600);  // it has run out, and missed whatever happened since
    EXPECT_EQ(watch(beside(kAreaSize, 0))[2], 9);
    EXPECT_THAT(take(kAreaPush), SizeIs(9));

    // The view has left home, so a field placed beside the city is not pushed.
    EXPECT_EQ(watch(0)[2], 9);
    server->run(fmt::format("place field 1 0 {}", kForest));
    EXPECT_THAT(take(kFieldPush), IsEmpty());
}

// A march is told once for each area of the view that it crosses, and again only where that changes.
TEST_F(ServerWorldTest, AStepOfTheViewTellsAMarchOnlyInTheAreasThatAreNew) {
    enter();
    // The target is one area to the west, so the march crosses two areas of the view.
    ASSERT_EQ(dispatch(MarchType::ToCell, beside(-kAreaSize, 0), 100), 0);
    const Id id = march().id();
    const int home = areaOf(homeOf(*me), kHomeWorldWidth), west = areaOf(beside(-kAreaSize, 0), kHomeWorldWidth);
    constexpr std::size_t kArea = 15;
    pass(1);
    EXPECT_THAT(told(kMarchPush, id, kArea), UnorderedElementsAre(home, west));

    watch(beside(kAreaSize, 0));  // the west goes out of view, and home stays
    pass(1);
    EXPECT_THAT(told(kMarchPush, id, kArea), IsEmpty());
    // Only the west is new to the view again, so the march is told there and not a second time at
    // home.
    watch(homeOf(*me));
    pass(1);
    EXPECT_THAT(told(kMarchPush, id, kArea), ElementsAre(west));
    send(Message(0x110, uid, id));  // called back: what has changed is told anew
    pass(1);
    EXPECT_THAT(told(kMarchPush, id, kArea), Contains(home));
}

TEST_F(ServerWorldTest, GatheringBringsTheLoadHomeAndOutlastsARestart) {
    const test::TempFolder folder;
    const Options options{.city = City::Grown, .saveFile = folder.path() / "save.json"};
    enter(options);
    server->run("place field 1 0 201 5000");
    take(kFieldPush);
    const Count before = militia();
    ASSERT_EQ(dispatch(MarchType::ToCell, beside(1, 0), 100), 0);
    const Id id = march().id();
    EXPECT_EQ(militia(), before - 100);

    finishLeg();
    EXPECT_THAT(told(kMarchPush, id, 1), ElementsAre(0, 1));
    EXPECT_THAT(told(kFieldPush, beside(1, 0), 7), ElementsAre(uid));
    // What the 100 militia can carry, worked out before the restart and compared with field and
    // store after it.
    const Count load = carryOf(march(), {CellType::Resource, kForest});

    enter(options);
    // Gathering ends like a leg, by the row's arrival time, and that time has come through the
    // save.
    finishLeg();
    EXPECT_EQ(ask(0x00c, 0, 0, beside(1, 0))[15], 5000 - load);
    // With the wood at 0, what is held after the way home is exactly the load.
    server->run("set wood 0");
    finishLeg();
    EXPECT_EQ(me->held(Resource::Wood), load);
    EXPECT_EQ(militia(), before);
    EXPECT_THAT(told(kTroopPush, id, 4), ElementsAre(3, 2, 2));
}

TEST_F(ServerWorldTest, RefusesMarchesThatCannotBe) {
    enter();
    server->run("place city 1 0 6");  // under protection
    server->run("place city 0 1 3");  // an ally
    server->run("place npc 1 1 1");
    // Leaves too little stamina for the attack on the npc below.
    server->run("set info NowActive 9");
    const Count before = militia();
    EXPECT_EQ(dispatch(MarchType::Attack, beside(1, 0), 10), code::kProtected);
    EXPECT_EQ(dispatch(MarchType::Scout, beside(1, 0), 0), code::kProtected);
    EXPECT_EQ(dispatch(MarchType::Attack, beside(0, 1), 10), code::kNoTarget);
    EXPECT_EQ(dispatch(MarchType::Reinforce, beside(1, 0), 10), code::kNoTarget);
    EXPECT_EQ(dispatch(MarchType::Attack, beside(1, 1), 10), code::kNoStamina);
    EXPECT_EQ(dispatch(MarchType::ToCell, 0, 10), code::kNoTarget);
    // Negative, none, and one more than the city has.
    for (const Count count : {Count(-1), Count(0), before + 1}) {
        EXPECT_EQ(dispatch(MarchType::Reinforce, beside(0, 1), count), code::kBadArmy);
    }
    // No refused march may have taken soldiers out of the city.
    EXPECT_EQ(militia(), before);

    // Effect 2 is the number of marches that may be out at once; all are filled, so the next is
    // refused.
    for (Long i = 0; i < me->effect(2); ++i) EXPECT_EQ(dispatch(MarchType::Reinforce, beside(0, 1), 10), 0);
    EXPECT_EQ(dispatch(MarchType::Reinforce, beside(0, 1), 10), code::kNoMarchFree);
    // A city cannot move while its soldiers are away.
    EXPECT_EQ(ask(0x137, 1004, beside(-1, 0))[0], code::kTroopsOutside);
}

TEST_F(ServerWorldTest, AZombieIsWornDownThenBeaten) {
    enter();
    server->run("place npc 1 0 9");
    take(kNpcPush);
    // The wounded are counted with the fit. The sum must be the same afterwards while the wounded
    // rise, so soldiers only pass from one column to the other.
    const Count everyone = militia() + militia("hurtcount"), hurt = militia("hurtcount");
    for (int attack = 0; attack < 2; ++attack) {
        ASSERT_EQ(dispatch(MarchType::Attack, beside(1, 0), attack == 0 ? 2300 : 1700), 0);
        // One leg out and one home, so that the soldiers are back before the next attack.
        finishLeg();
        finishLeg();
        if (attack == 0) server->run("place npc 1 0 9 100");
    }
    const Longs reasons = told(kNpcPush, beside(1, 0), 1);
    EXPECT_THAT(reasons, ElementsAre(2, 0, 0, 3, 1));
    EXPECT_EQ(me->myinfo["npclevel"], 9);
    EXPECT_THAT(take(0x10000004), SizeIs(1));
    EXPECT_GT(militia("hurtcount"), hurt);
    EXPECT_EQ(militia() + militia("hurtcount"), everyone);
}

TEST_F(ServerWorldTest, RecallAndSpeedUpCostAnItemOrItsPrice) {
    enter();
    // Without the item the recall has to be paid in gold, which is the 40 checked below.
    server->run("set item 1018 0");
    server->run("set item 3202 1");
    server->run("march 1 -20 0 200");
    const Count gold = me->held(Resource::Gold);
    pass(100);
    // Of 200 seconds 100 are left, and the item halves them to 50.
    EXPECT_EQ(ask(0x12f, 1, march().id(), 3202)[11], server->now() + 50);
    EXPECT_EQ(me->itemCount(3202), 0);

    EXPECT_EQ(ask(0x110, march().id())[1], gold - 40);
    // After half the time the march has covered 10 of its 20 cells, and it turns back from there.
    // The speed-up does not shift that point, as no time has passed since.
    EXPECT_EQ(march().from(), beside(-10, 0));
    // A march already on its way home cannot be called back again.
    EXPECT_EQ(ask(0x110, march().id())[0], code::kFailed);
}

TEST_F(ServerWorldTest, TheWatchtowerSeesAnAttackComing) {
    enter({.city = City::New});
    server->run("give soldiers 1 100");
    server->run("incoming 2 2 30");
    const Id id = me->myTower["army_id"];
    // The tower tells of the attack but keeps back who sends it.
    EXPECT_EQ(me->myTower["from"], 0);
    EXPECT_EQ(me->myTower.text("loginName"), "");
    EXPECT_EQ(ask(0x01e, id)[14], 0);
    // With building 103 raised to level 5 the same request gives a number that was 0 before.
    server->run("set building 103 5");
    EXPECT_GT(ask(0x01e, id)[14], 0);
    EXPECT_EQ(ask(0x01e, id)[15], 0);          // no rows of soldiers yet
    EXPECT_EQ(me->myTower["playerID"], 1020);  // Varga's portrait, not the uid
    const Count hurt = me->soliders.sum("hurtcount");
    pass(30);
    EXPECT_THAT(told(kTowerPush, id, 1), ElementsAre(0, 0, 1));
    EXPECT_THAT(take(kFightPush), ElementsAre(Longs{uid, homeOf(*me)}));
    EXPECT_GT(me->soliders.sum("hurtcount"), hurt);
}

TEST_F(ServerWorldTest, ARallyWaitsThenMarchesTogether) {
    enter();
    server->run("place city 0 1 1");
    server->run("place npc 1 1 101");
    server->run("rally 1 1 1 300");
    // The leader is the first of the server's players, and joining is asked for by the leader's
    // uid.
    Player& leader = *server->players().front();
    ASSERT_EQ(ask(0x12e, leader.uid(), 0, block(2000))[0], 0);
    // The first leg brings the soldiers to the leader, the second is the wait for the start, and
    // the third is the joint attack. After each, both players' marches must be in the same state.
    for (const MarchState state : {MarchState::Assembling, MarchState::JointAttack, MarchState::Returning}) {
        finishLeg();
        EXPECT_EQ(march().state(), state);
        EXPECT_EQ(leader.myTroops.row(1).as<MarchState>("state"), state);
    }
    finishLeg();
    EXPECT_TRUE(me->myTroops.empty());
}

TEST_F(ServerWorldTest, AFullRallyTakesNoOneMore) {
    enter();
    server->run("place city 0 1 1");
    server->run("place npc 1 1 101");
    server->run("rally 1 1 1 300");
    Player& leader = *server->players().front();
    // More soldiers than any rally's cap leaves room for.
    server->run("give soldiers 1 1000000");
    EXPECT_EQ(ask(0x12e, leader.uid(), 0, block(militia()))[0], 208);
    // Three places: the leader's and two more.
    ASSERT_EQ(ask(0x12e, leader.uid(), 0, block(10))[0], 0);
    ASSERT_EQ(ask(0x12e, leader.uid(), 0, block(10))[0], 0);
    EXPECT_EQ(ask(0x12e, leader.uid(), 0, block(10))[0], 208);
    EXPECT_EQ(me->myTroops.rowCount(), 2);
}

TEST_F(ServerWorldTest, ACityMovesAndChangesItsLook) {
    enter();
    const int before = homeOf(*me), target = beside(1, 0);
    server->run("place field 1 0 401");
    EXPECT_EQ(ask(0x137, 1004, target)[0], code::kCellTaken);
    // Clears the cell, so that the same move now succeeds.
    server->run("place nothing 1 0");
    EXPECT_EQ(ask(0x137, 1004, target)[1], target);
    EXPECT_THAT(told(kCityPush, before, 1), ElementsAre(1));

    const Longs worn = ask(0x17c, 1, 2);
    EXPECT_THAT(told(kCityPush, target, 4), ElementsAre(2202));
    // Wearing the look again adds the same span once more: with 100 in worn[3] and 160 in worn[4],
    // the new value is 160 + 60 = 220.
    EXPECT_EQ(ask(0x17c, 1, 2)[4], 2 * worn[4] - worn[3]);
    EXPECT_EQ(ask(0x17c, 9, 0)[2], 0);
}

// The tutorial frames the field it points at: a city beside it would have its name cut by the frame.
TEST_F(ServerWorldTest, TheTutorialPointsAtTheNearestFieldWithNoCityBesideIt) {
    enter();
    const auto tutorialField = [this] { return int(ask(0x04b).back()); };
    server->run("place field 3 2 401");
    EXPECT_EQ(tutorialField(), beside(3, 2));

    // The city touches the field at (3, 2) only by a corner, and that is enough to rule the field
    // out.
    server->run("place city 2 3 3");
    const int instead = tutorialField();
    EXPECT_NE(instead, beside(3, 2));
    const Realm realm(*me);
    const CellXY at = cellXY(instead, kHomeWorldWidth);
    // Looks at the chosen cell and its eight neighbours, corners included.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) EXPECT_FALSE(realm.cityAt(cellId(at + CellXY{dx, dy}, kHomeWorldWidth)));
    }
}

}  // namespace
}  // namespace qelt::server
