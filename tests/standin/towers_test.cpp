#include <gmock/gmock.h>

#include "state/rules/march.h"
#include "tests/standin/server_fixture.h"

namespace qelt::server {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

Message climb(Id uid, Long action) {
    return Message(0x145, uid, action).addZeros(45);
}

TEST_F(ServerTest, EveryClimbActionSendsTheTowerPushBeforeItsReply) {
    start({.city = City::Grown});
    logIn();
    session->takeOutput();
    std::vector<Long> dropSources;
    for (const Long action : {0, 1, 11}) {
        send(climb(uid, action));
        std::vector<Cmd> order;
        for (const Message& m : session->takeOutput()) {
            if (m.getCmd() == 0x10000027 || m.getCmd() == 0x1145) order.push_back(m.getCmd());
            if (m.getCmd() == 0x10000004) dropSources.push_back(m.fields()[1].number);
        }
        EXPECT_THAT(order, ElementsAre(0x10000027, 0x1145)) << action;
    }
    // The advance found the first step's chest, which opened for the drop push of its own source.
    EXPECT_THAT(dropSources, ElementsAre(25));
}

TEST_F(ServerTest, AnOfferOfTheMallIsPushedAloneAndABoughtOneIsNotPushedAgain) {
    start({.city = City::Grown});
    logIn();
    server->run("mall 1016 2 60");
    server->run("mall 1009 1 40");
    const auto pushes = take(0x1000001e);
    ASSERT_THAT(pushes, SizeIs(2));
    EXPECT_THAT((Longs{pushes[1][1], pushes[1][2]}), ElementsAre(1, 1));  // the reason, and one row
    const Id offer = pushes[1][3];
    send(Message(0x14b, uid, offer, 0, 0, 0, 0));
    EXPECT_EQ(take(0x114b).at(0)[0], 0);
    EXPECT_THAT(take(0x1000001e), SizeIs(0));
}

TEST_F(ServerTest, TheChristmasTowerOpensStagesInOrderAndClaimsEveryTierReached) {
    start({.city = City::Grown});
    Player& p = logIn();
    const auto fight = [&](Long difficulty, Long stage) {
        std::vector<Long> block(kTroopBlockLength, 0);
        block[0] = p.soliders.findRow("soldierid", 1)["count"];
        send(Message(0x11f, uid, 1, difficulty, stage, 0).add(block));
        return take(0x111f).at(0);
    };
    EXPECT_EQ(fight(0, 1102)[0], 1);           // not the next stage
    EXPECT_EQ(fight(1, 1201)[0], 1);           // nor one that easy has not cleared
    EXPECT_EQ(fight(2147483647, 1101)[0], 1);  // nor a difficulty that isn't one
    const Longs won = fight(0, 1101);
    ASSERT_EQ(won[0], 0);
    EXPECT_THAT((Longs{won[3], won[8], won[9], won[19]}), ElementsAre(1101, 1101, 3, 1));  // stage, pass, stars, won
    fight(0, 1102);
    send(Message(0x11f, uid, 9, 0).addZeros(42));
    const Longs claimed = take(0x111f).at(0);
    EXPECT_THAT((Longs{claimed[0], claimed[9], claimed[10]}), ElementsAre(0, 6, 5));  // 6 stars, claimed up to 5
    send(Message(0x11f, uid, 9, 0).addZeros(42));
    EXPECT_THAT(take(0x111f).at(0), ElementsAre(464));
}

}  // namespace
}  // namespace qelt::server
