/*
 * Sends goods from the player's grown city to Kestrel's and follows the carts until they are home.
 * Setup finds both players and calms the server, so that the player's first march row is the one a
 * test has just sent. Each test then sends goods, lets legs run out on the virtual clock, and
 * compares both sides' stores.
 */
#include "standin/server/world/campaign.h"
#include "tests/standin/server_fixture.h"

namespace qelt::server {
namespace {

constexpr Cmd kTransport = 0x151;

class ServerTransport : public ServerTest {
protected:
    void SetUp() override {
        start({.city = City::Grown});
        me = &logIn();
        server->run("calm");  // Kestrel's own carts go home
        for (Player* each : server->players()) {
            if (each->name() == "Kestrel") kestrel = each;
        }
        ASSERT_NE(kestrel, nullptr);
    }

    // Returns only the answer's code. The order of the goods is the message's own: stone, wood,
    // iron, food, silver.
    Long sendGoods(Id to, Count stone, Count wood, Count iron, Count food, Count silver) {
        send(Message(kTransport, uid, to, stone, wood, iron, food, silver));
        return take(kTransport + 0x1000).at(0).at(0);
    }

    // Passes exactly the time left to the first march, so there must be one.
    void finishLeg() { pass(me->myTroops.row(1)["arrival"] - server->now()); }

    Player* me = nullptr;
    Player* kestrel = nullptr;
};

// A grown city is level 22, whose tax is 3 %.
TEST_F(ServerTransport, TheGoodsArriveLessTheSendersTaxAndTheCartsComeHomeEmpty) {
    const Count myWood = me->held(Resource::Wood), hisWood = kestrel->held(Resource::Wood);
    const Count power = me->power();
    ASSERT_EQ(sendGoods(kestrel->uid(), 0, 10'000, 0, 0, 333), 0);
    EXPECT_EQ(me->held(Resource::Wood), myWood - 10'000);
    ASSERT_EQ(me->myTroops.rowCount(), 1);
    EXPECT_EQ(me->myTroops.row(1)["type"], Long(MarchType::Transport));
    EXPECT_EQ(me->myTroops.row(1)["b2"], 10'000);
    EXPECT_EQ(me->power(), power);  // goods are no soldiers

    finishLeg();
    // The tax on 10,000 is 300, so 9,700 arrive, while the sender has paid the full 10,000.
    EXPECT_EQ(kestrel->held(Resource::Wood), hisWood + 9'700);
    EXPECT_EQ(me->myTroops.row(1)["b2"], 0);
    finishLeg();
    EXPECT_EQ(me->myTroops.rowCount(), 0);
    EXPECT_EQ(me->held(Resource::Wood), myWood - 10'000);
    EXPECT_EQ(me->power(), power);
}

TEST_F(ServerTransport, CartsThatTurnBackBringTheirGoodsHome) {
    const Count myWood = me->held(Resource::Wood);
    ASSERT_EQ(sendGoods(kestrel->uid(), 0, 10'000, 0, 0, 0), 0);
    // Called back before any time has passed, the carts still hold the full load and no tax is
    // taken.
    send(Message(0x110, uid, me->myTroops.row(1)["id"]));
    finishLeg();
    EXPECT_EQ(me->myTroops.rowCount(), 0);
    EXPECT_EQ(me->held(Resource::Wood), myWood);
}

TEST_F(ServerTransport, RefusesWhatIsNotHeldWhatWouldNotFitAndStrangers) {
    const Count silver = me->held(Resource::Silver);
    // The second row breaks two rules and expects 207, so the receiver is checked before the
    // amounts. In the last, -5 and 10 add up to 5, and a positive sum must not hide the negative
    // count.
    const struct {
        Id to;
        Count wood, silver;
        Long code;
    } cases[]{
        {0, 1'000, 0, 207},      // nobody
        {0, 0, 0, 207},          // nobody, and nothing
        {1, 1'000, 0, 207},      // not a player of this server, nor on the roll
        {0, 0, silver + 1, 11},  // more than is held
        {0, 2'000'000, 0, 121},  // more than may arrive
        {0, 0, 0, 1},            // nothing at all
        {0, -5, 10, 11},         // a count made up
    };
    for (const auto& c : cases) {
        // A 0 in the table means Kestrel, except in rows that expect 207, where it is sent as it
        // stands.
        const Id to = c.to == 0 && c.code != 207 ? kestrel->uid() : c.to;
        EXPECT_EQ(sendGoods(to, 0, c.wood, 0, 0, c.silver), c.code) << c.wood << " " << c.silver;
    }
    EXPECT_EQ(me->myTroops.rowCount(), 0);
    EXPECT_EQ(me->held(Resource::Silver), silver);
}

}  // namespace
}  // namespace qelt::server
