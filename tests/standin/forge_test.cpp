/*
 * Follows forging from the order to the finished piece. An order names a type, a key and up to
 * five materials; the server charges them at once and puts a job in the forge queue. The piece
 * appears only when the clock reaches the job's end, and a cancelled job brings neither piece nor
 * refund.
 */
#include <gmock/gmock.h>

#include "state/config/army_rows.h"
#include "tests/standin/server_fixture.h"

namespace qelt::server {
namespace {

using testing::SizeIs;

constexpr Cmd kForge = 0x111, kForged = 0x1111, kQueueAction = 0x104;
constexpr Long kForgeQueue = 8;

TEST_F(ServerTest, AForgingChargesItsMaterialsAndTheClockBringsThePiece) {
    start();
    Player& p = logIn();
    p.mycity.set("silver", 5000);
    p.addItem(10105, 1);
    p.addItem(10305, 1);
    const Count parts = p.itemCount(10105), batteries = p.itemCount(10305);
    // Drops any reply under this code, so that the answer below is the only one.
    take(kForged);

    // The places for materials that are not needed are filled with zeros.
    send(Message(kForge, uid, 101, 20000, 10105, 10305, 0, 0, 0));
    const auto answers = take(kForged);
    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_EQ(answers[0][0], 0);
    EXPECT_EQ(answers[0][1], kForgeQueue);
    EXPECT_EQ(answers[0][4], 101);    // param1: the type
    EXPECT_EQ(answers[0][5], 20000);  // no lower piece caps a level-1 wrench
    EXPECT_EQ(answers[0][8], 10105);
    EXPECT_EQ(answers[0][9], parts - 1);
    EXPECT_EQ(answers[0][11], batteries - 1);
    EXPECT_EQ(p.held(Resource::Silver), 5000 - 1000);

    // One job at a time.
    send(Message(kForge, uid, 101, 20000, 10105, 10305, 0, 0, 0));
    EXPECT_EQ(take(kForged).at(0).at(0), 13);

    const int pieces = p.myArms.rowCount();
    // Passes exactly the time left, so the job must end on its last second and not one later.
    pass(p.mylists.findRow("type", kForgeQueue)["end"] - server->now());
    EXPECT_FALSE(p.mylists.findRow("type", kForgeQueue));
    ASSERT_EQ(p.myArms.rowCount(), pieces + 1);
    // The last digit of the kind can vary from one forging to the next, so only the type before it
    // is compared.
    EXPECT_EQ(p.myArms.row(p.myArms.rowCount())["aid"] / 10, 101);
}

TEST_F(ServerTest, TheServerCapsTheKeyByTheLowerPieceAndACancelGivesNothingBack) {
    start();
    Player& p = logIn();
    p.mycity.set("silver", 100000);
    p.addItem(10105, 2);
    p.addItem(10305, 1);
    // A level-10 axe wants a level-1 weapon, whose colour caps the materials'.
    send(Message(kForge, uid, 102, 30000, 10105, 10105, 10305, 0, 0));
    // The same order is refused as long as the player has no lower piece to use.
    EXPECT_EQ(take(kForged).at(0).at(0), 487);
    // Kind 1012 belongs to type 101, the one forged in the test above.
    p.addEquipment(1012);
    // Read before the order is charged, so the check at the end fails if the cancel pays the
    // silver back.
    const Count silver = p.held(Resource::Silver);
    send(Message(kForge, uid, 102, 30000, 10105, 10105, 10305, 0, 0));
    const auto answer = take(kForged).at(0);
    EXPECT_EQ(answer[0], 0);
    // The order asked for 30000, yet the answer holds the key that the server worked out itself.
    EXPECT_EQ(answer[5], 30);  // three greens

    send(Message(kQueueAction, uid, 9, 0, kForgeQueue));
    EXPECT_FALSE(p.mylists.findRow("type", kForgeQueue));
    EXPECT_LT(p.held(Resource::Silver), silver);
}

}  // namespace
}  // namespace qelt::server
