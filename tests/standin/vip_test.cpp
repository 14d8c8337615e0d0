#include <gmock/gmock.h>

#include "protocol/economy.h"
#include "state/time_units.h"
#include "tests/standin/server_fixture.h"

namespace qelt::server {
namespace {

constexpr Cmd kUsed = kUseProp.reply();
constexpr Id kDayPass = 11105;

// From the bag, as from the VIP screen: the period starts, and a second pass adds to what is left of it.
TEST_F(ServerTest, AVipPassFromTheBagStartsAndLengthensThePeriod) {
    start();
    Player& p = logIn();
    p.addItem(kDayPass, 2);
    take(kUsed);

    send(encode(kUseProp, uid, {.item = kDayPass, .count = 1}));
    EXPECT_EQ(take(kUsed).at(0).at(0), 0);
    const Seconds started = server->now();
    EXPECT_EQ(p.mylists.findRow("type", queue::Vip)["end"], started + kDay);
    EXPECT_EQ(p.itemCount(kDayPass), 1);

    pass(kHour);
    send(encode(kUseProp, uid, {.item = kDayPass, .count = 1}));
    EXPECT_EQ(take(kUsed).at(0).at(0), 0);
    EXPECT_EQ(p.mylists.findRow("type", queue::Vip)["end"], started + 2 * kDay);

    // None left: refused, and the period stays as it was.
    send(encode(kUseProp, uid, {.item = kDayPass, .count = 1}));
    EXPECT_NE(take(kUsed).at(0).at(0), 0);
    EXPECT_EQ(p.mylists.findRow("type", queue::Vip)["end"], started + 2 * kDay);
}

}  // namespace
}  // namespace qelt::server
