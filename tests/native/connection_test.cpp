/*
 * Tests how a connection matches replies to calls and when it sends keep-alives, on a virtual
 * clock and without a socket. Messages are handed in through deliver, and outgoing ones are
 * collected in sent.
 */
#include "native/connection.h"

#include <gmock/gmock.h>

#include "native/wire.h"

namespace qelt {
namespace {

// A server that says nothing unless the test makes it; waiting for it only lets time pass.
struct SilentConnection : Connection {
    using Connection::deliver;

    // Reports success at once, so star leaves the connection usable.
    void open(const std::string&, int) override { established(); }
    void send(const Message& message) override { sent.push_back(message); }
    void poll() override {}
    bool waitForInput(Millis longest) override {
        // Spends the whole wait on the virtual clock, so a timeout passes without real delay.
        clock.advance(longest);
        return false;
    }
    void shut() override {}

    VirtualClock clock;
    // Declared after clock, so it is released before the clock is destroyed.
    Subscription usingClock = useClock(clock);
    std::vector<Message> sent;
};

TEST(Connection, ACallTakesOnlyItsOwnReplyOrTellsWhyThereIsNone) {
    SilentConnection connection;
    Message request(0x01);
    EXPECT_FALSE(connection.call(request));
    EXPECT_EQ(request.getErrorCode(), CallError::NotConnected);

    connection.star("", 0);
    connection.deliver(Message(0x10000002));
    EXPECT_FALSE(connection.call(request));
    EXPECT_EQ(request.getErrorCode(), CallError::TimedOut);
    EXPECT_EQ(connection.clock.tick(), 2000);

    // The reply to 0x01 is 0x1001. The call takes it from between the other two messages, which
    // stay queued in order.
    connection.deliver(Message(0x1001, 7));
    connection.deliver(Message(0x10000003));
    EXPECT_EQ(connection.call(request), Message(0x1001, 7));
    EXPECT_EQ(connection.getMessage(), Message(0x10000002));
    EXPECT_EQ(connection.getMessage(), Message(0x10000003));
}

TEST(Connection, KeepsAliveOnceAnIntervalWithoutCatchingUp) {
    SilentConnection connection;
    connection.star("", 0);
    connection.setKeepAlive(30, 7);
    connection.clock.advance(29'999);
    connection.update();
    EXPECT_TRUE(connection.sent.empty());

    // Twenty intervals pass at once, yet one keep-alive is sent and the second update adds none.
    connection.clock.advance(600'000);
    connection.update();
    connection.update();
    EXPECT_EQ(connection.sent, std::vector{Message(kKeepAliveCmd, 7)});
}

}  // namespace
}  // namespace qelt
