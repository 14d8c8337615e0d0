/*
 * Follows purchases from the request or store receipt to the gold, alliance box, month card and
 * event total they bring. Simulated purchases go through send() as game messages, while receipts
 * go straight to the account service as key and value pairs and are answered in text. Both end in
 * a charge push, whose fields the tests pick out by position, and in a changed balance on the
 * player.
 */
#include "standin/server/charges.h"

#include <gmock/gmock.h>

#include "standin/server/services/account_service.h"
#include "tests/standin/server_fixture.h"
#include "tests/support/temp_folder.h"

namespace qelt::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Cmd kChargePush = 0x10000037;
constexpr Cmd kCardPush = 0x1000001d;
constexpr Cmd kCumulativePush = 0x10000024;

class Charges : public ServerTest {
protected:
    void SetUp() override {
        start();
        player = &logIn("device:sn1");
        // Takes out whatever charge pushes the login caused, so that the tests count only their
        // own.
        take(kChargePush);
    }

    Count gold() const { return player->held(Resource::Gold); }

    // The account is looked up by the same device name that SetUp logs in with, so the grant
    // reaches the player whose gold the tests read. The order and product travel together in the
    // signed text.
    std::string receipt(const std::string& order, const std::string& product) {
        AnswerPairs ask;
        ask.set("code", "gpay");
        ask.set("sn", "sn1");
        ask.set("account_id", std::to_string(server->accounts.obtain("device:sn1")));
        ask.set("signedData", fmt::format("order:{},product:{}", order, product));
        return answerAccountRequest(*server, ask, 0);
    }

    // Not owned: it points at the player that logIn returned, so a test that starts the server
    // again must set it anew before calling gold().
    Player* player = nullptr;
};

TEST_F(Charges, ASimulatedTopUpAnswersBeforeItsPushAndAnUnknownOfferGetsNothing) {
    const Count before = gold();
    send(Message(0x135, uid, 902));
    EXPECT_THAT(take(0x1135), ElementsAre(ElementsAre(0)));
    const auto pushes = take(kChargePush);
    ASSERT_THAT(pushes, SizeIs(1));
    // uid, price, kind, parameter, charge, bought, given, total, box, four reserved, and no records
    EXPECT_THAT(pushes[0], ElementsAre(uid, 999, 1, 0, 902, 1000, 50, before + 1050, 0, 0, 0, 0, 0, 0));
    // Gold rises by the bought and the given part together: 1000 + 50 = 1050.
    EXPECT_EQ(gold(), before + 1050);

    send(Message(0x135, uid, 777));
    EXPECT_THAT(take(0x1135), ElementsAre(ElementsAre(231)));
    EXPECT_THAT(take(kChargePush), IsEmpty());
}

TEST_F(Charges, OnlyAMemberGetsTheAlliancesBox) {
    send(Message(0x135, uid, 1107));
    EXPECT_EQ(player->myUnionGifts.rowCount(), 0);
    player->myUnion.set("unionid", 1);
    send(Message(0x135, uid, 1107));
    ASSERT_EQ(player->myUnionGifts.rowCount(), 1);
    EXPECT_EQ(player->myUnionGifts["tid"], 2);
    // Field 8 is the box, here the same 2 as the gift row's tid. The push of the first purchase is
    // still waiting, so back() picks the second.
    EXPECT_EQ(take(kChargePush).back()[8], 2);
}

TEST_F(Charges, AReceiptIsCheckedAgainstTheConfigAndGrantsOnce) {
    const Count before = gold();
    EXPECT_EQ(receipt("A1", "cv_ql_product999999"), "qelt,ret:-1");
    EXPECT_EQ(receipt("A2", "cv_ql_product501"), "qelt,ret:0") << "the product of card 402";
    EXPECT_EQ(receipt("A2", "cv_ql_product501"), "qelt,ret:-2");
    // All three receipts have been answered by now, so a single push means that neither the
    // unknown product nor the repeated order granted anything.
    const auto pushes = take(kChargePush);
    ASSERT_THAT(pushes, SizeIs(1));
    EXPECT_EQ(pushes[0][4], 402);
    EXPECT_EQ(gold(), before + 8000);
}

// The client finishes the purchase with the store once it is answered: a server that stops then must still have it.
TEST_F(Charges, AReceiptsGrantIsSavedBeforeItIsAnswered) {
    const test::TempFolder home;
    start({.saveFile = home / "save.json"});
    player = &logIn("device:sn1");
    const Count before = gold();
    ASSERT_EQ(receipt("B1", "cv_ql_product501"), "qelt,ret:0");
    // The second server reads the save file with no time passed and no save asked of the first, so
    // it finds the gold only if the grant was on disk by the time of the answer.
    Server restarted({.saveFile = home / "save.json"}, clock);
    EXPECT_EQ(restarted.findPlayer(uid)->held(Resource::Gold), before + 8000);
}

TEST_F(Charges, AMonthCardGivesItsDailyGoldOnceADayForThirtyDays) {
    send(Message(0x152, uid, 0));
    EXPECT_THAT(take(0x1152), ElementsAre(ElementsAre(233)));
    send(Message(0x135, uid, 401));
    pass(1);
    EXPECT_THAT(take(kCardPush).back(), ElementsAre(uid, 30, 600, testing::_, 0, 0, testing::_));

    // Read after the card was bought, so that the purchase's own gold does not count towards the
    // daily 600.
    const Count before = gold();
    send(Message(0x152, uid, 0));
    EXPECT_THAT(take(0x1152), ElementsAre(ElementsAre(0, 0, 600, before + 600)));
    send(Message(0x152, uid, 0));
    EXPECT_THAT(take(0x1152), ElementsAre(ElementsAre(232)));
    pass(1);
    EXPECT_EQ(take(kCardPush).back()[2], 0) << "claimed today";

    // A full day in seconds: the days left fall from 30 to 29, and the 600 gold can be claimed
    // again.
    pass(24 * 3600);
    EXPECT_THAT(take(kCardPush).back(), ElementsAre(uid, 29, 600, testing::_, 0, 0, testing::_));
}

TEST_F(Charges, TopUpsCountTowardsTheWeeksEvent) {
    send(Message(0x135, uid, 901));
    send(Message(0x135, uid, 902));
    pass(1);
    // The event adds up prices and not gold: 499 for offer 901 and 999 for offer 902 make 1498.
    EXPECT_EQ(take(kCumulativePush).back()[3], 499 + 999);
}

TEST_F(Charges, VipPointsRaiseTheLevelToTheHighestTheyReach) {
    player->give({GiftKind::VipPoints, 0, 800});
    EXPECT_EQ(player->myinfo["vip"], 4);
    // One more point leaves the level at 4, so the level follows the points reached and does not
    // rise with each gift.
    player->give({GiftKind::VipPoints, 0, 1});
    EXPECT_EQ(player->myinfo["vip"], 4);
}

}  // namespace
}  // namespace qelt::server
