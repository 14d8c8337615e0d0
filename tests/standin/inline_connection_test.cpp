/*
 * Feeds a connection with raw bytes, without a network, and checks that whole messages come out
 * and that broken bytes end it. Bytes may arrive in any pieces, and a message can be fetched only
 * once its frame is complete.
 */
#include "standin/server/inline_connection.h"

#include <gmock/gmock.h>

#include "standin/server/server.h"
#include "tests/support/complaints.h"

namespace qelt::server {
namespace {

TEST(InlineConnection, TakesAFrameInPiecesAndClosesOnceAtABrokenOne) {
    VirtualClock clock;
    // Keeps the virtual clock in use until the test ends.
    const Subscription usingClock = useClock(clock);
    Server server({}, clock);
    InlineConnection connection(server);
    int losses = 0;
    connection.onLost([&] { ++losses; });
    connection.star("", 0);

    const Message push(0x10000016, 7, FixedText{"铁狼", 6});
    const std::string frame = encodeFrame(push);
    connection.injectBytes(frame.substr(0, 5));
    EXPECT_FALSE(connection.getMessage(push.getCmd()));
    connection.injectBytes(frame.substr(5));
    EXPECT_EQ(connection.getMessage(push.getCmd()), push);

    test::Complaints complaints;
    // The good frame behind the broken bytes must not get through either.
    connection.injectBytes(std::string("\x7f\xff\xff\xff", 4) + frame);
    connection.update();
    // A second update shows that the loss is told only once.
    connection.update();
    EXPECT_TRUE(connection.isLost());
    EXPECT_FALSE(connection.getMessage(push.getCmd()));
    EXPECT_EQ(losses, 1);
    EXPECT_THAT(complaints.diagnostics, testing::SizeIs(1));
}

}  // namespace
}  // namespace qelt::server
