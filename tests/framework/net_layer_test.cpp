/*
 * Drives the connection in qz.net and checks what a reply sets off: its handler, then its
 * subscribers and callbacks, and what becomes of the waiting overlay. Most cases hand messages
 * straight to the connection through the fixture, while the last class plays the server on a
 * loopback socket and exchanges encoded frames. Callbacks write into a shared vector, whose
 * contents prove both who was called and in which order. A registration lasts as long as its
 * Subscription, so the tests end one by scope, by reset or by assigning over it.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

#include "framework/error_report.h"
#include "framework/wating_layer.h"
#include "native/wire.h"
#include "protocol/session.h"
#include "tests/support/raw_request.h"
#include "tests/support/reader_fixture.h"

namespace qelt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The reply's number is the request's plus 0x1000: 0x777 + 0x1000 = 0x1777.
constexpr Cmd kAsk = 0x777;
constexpr Reply<Long> kAnswer{0x1777};

// Reads the message's one number and stores it in dd, which is what wakes the subscribers to
// "gold". The returned value is the one handed to callbacks that take a Long.
Long onAnswer(Message& m) {
    const Long gold = m.getLong();
    dd.gold(gold);
    return gold;
}

// The layer may not exist yet, hence the null check; once made, it counts as up only while it has
// a parent.
bool overlayIsUp() {
    return dd.watingLayer && dd.watingLayer->parent();
}

class NetLayerTest : public test::ReaderFixture {
protected:
    // The handler belongs to the connection standing at this moment, so a test that makes another
    // must add it again.
    NetLayerTest() { qz.net->addEventListener(kAnswer, onAnswer); }

    auto note(std::string what) {
        return [this, what] { order.push_back(what); };
    }

    std::vector<std::string> order;
    // Declared after the vector, so it is destroyed first: the registrations end before the vector
    // they write to goes.
    Scope held;
};

// The wheel and the shop over it both buy with the same reply: the shop's closing must not end the wheel's.
TEST_F(NetLayerTest, TwoScreensOfOneReplyBothHearItInTheOrderThatTheyRegisteredAndEachEndsAlone) {
    const Subscription wheel = qz.net->registerEvent(kAnswer, note("wheel"));
    {
        const Subscription shop = qz.net->registerEvent(kAnswer, note("shop"));
        receive(kAnswer, 1);
    }
    receive(kAnswer, 2);
    EXPECT_THAT(order, ElementsAre("wheel", "shop", "wheel"));
}

TEST_F(NetLayerTest, ColumnsAndDeletionsAreHeardInTheOrderOfTheirBindings) {
    // The dropped binding stands between two that stay, so its end must not disturb their order.
    // The row is inserted first because only an existing row can be deleted.
    held.add(qz.net->bindProperty("name", note("hud")));
    Subscription dropped = qz.net->bindProperty("name", note("dropped"));
    held.add(qz.net->bindDelTable(1001, note("queue panel")));
    held.add(qz.net->bindProperty("name", note("screen")));
    held.add(qz.net->bindDelTable(1001, note("screen's queue")));
    dropped.reset();
    dd.myinfo.set("name", "Ada");
    dd.mylists.upsert("type", 13);
    dd.mylists.removeRow("type", 13);
    EXPECT_THAT(order, ElementsAre("hud", "screen", "queue panel", "screen's queue"));
}

// A callback may end any registration, its own included: one that has ended is not called, and the rest still are.
TEST_F(NetLayerTest, ARegistrationEndedDuringTheWalkIsNotCalledAndTheOthersAre) {
    Subscription first, second, third;
    // The first reply calls "first", which ends "second" before its turn and then itself, so
    // "third" follows. The second reply finds only "third".
    first = qz.net->registerEvent(kAnswer, [&] {
        order.emplace_back("first");
        second.reset();
        first.reset();
    });
    second = qz.net->registerEvent(kAnswer, note("second"));
    third = qz.net->registerEvent(kAnswer, note("third"));
    receive(kAnswer, 1);
    receive(kAnswer, 2);
    EXPECT_THAT(order, ElementsAre("first", "third", "third"));
}

TEST_F(NetLayerTest, AReplacedRegistrationEndsAndOneSetDuringTheWalkHearsOnlyTheNextReply) {
    Subscription later, added;
    bool first = true;
    held.add(qz.net->registerEvent(kAnswer, [&] {
        order.emplace_back("one");
        // The exchange yields true on reply 5 and false on reply 6, so the registrations are
        // changed once only.
        if (!std::exchange(first, false)) return;
        // Assigning ends the old registration before the walk gets to it, and the new one must
        // wait for the next reply. Reply 5 therefore leaves just "one".
        later = qz.net->registerEvent(kAnswer, note("new later"));
        added = qz.net->registerEvent(kAnswer, note("added"));
    }));
    later = qz.net->registerEvent(kAnswer, note("old later"));
    receive(kAnswer, 5);
    EXPECT_THAT(order, ElementsAre("one"));
    receive(kAnswer, 6);
    EXPECT_THAT(order, ElementsAre("one", "one", "new later", "added"));
}

// A screen may outlive the connection that it listened to, as it does across a restart.
TEST_F(NetLayerTest, ARegistrationEndsQuietlyAfterItsConnectionHasGone) {
    Subscription reply = qz.net->registerEvent(kAnswer, note("reply"));
    Subscription column = qz.net->bindProperty("gold", note("gold"));
    // The handles now outlive the connection they came from; resetting them must neither fail nor
    // call anything.
    clearNet();
    reply.reset();
    column.reset();
    EXPECT_TRUE(order.empty());
}

TEST_F(NetLayerTest, ARequestSentFromTheCallbackOfItsOwnReplyKeepsItsOverlay) {
    Subscription again = qz.net->registerEvent(kAnswer, [&] {
        // This second request goes out while its own reply is still being dealt with. Clearing the
        // overlay for the first reply must not take away the one that the new request needs.
        qz.net->rpc(request(kAsk));
        again.reset();
    });
    qz.net->rpc(request(kAsk));
    receive(kAnswer, 1);
    EXPECT_TRUE(overlayIsUp());
    receive(kAnswer, 2);
    EXPECT_FALSE(overlayIsUp());
}

TEST_F(NetLayerTest, AClearOverlayStillSwallowsTouches) {
    qz.net->rpc(request(kAsk), Mask::Clear);
    EXPECT_EQ(director().touches().frontAt({360, 640}), dd.watingLayer.get());
}

TEST_F(NetLayerTest, AnErrorIsReportedWithItsTraceClearsTheOverlayAndSparesTheNextMessage) {
    const auto guard = guardErrors();
    // Index 3 in a vector of one element throws, while index 0 is valid. The same callback thus
    // fails on the first message and passes on the second.
    held.add(qz.net->registerEvent(kAnswer, [](Long gold) { (void)std::vector<int>(1).at(std::size_t(gold)); }));
    qz.net->startMessages(1);
    qz.net->rpc(request(kAsk));
    deliver(Message(kAnswer, 3));
    step();
    EXPECT_FALSE(overlayIsUp());
    ASSERT_EQ(sent.back().getCmd(), kErrorReport.id);
    EXPECT_THAT(sent.back().fields().back().text, HasSubstr("net_layer_test.cpp"));
    deliver(Message(kAnswer, 0));
    step();
    // The first message had set gold to 3, so 0 proves that the second was handled.
    EXPECT_EQ(dd.gold(), 0);
}

TEST_F(NetLayerTest, SubscribersHearOfTextsWithCommasAndOfKeyedDeletions) {
    held.add(qz.net->bindProperty("name", [&](const FieldChange& change) {
        EXPECT_TRUE(change.in(dd.myinfo));
        order.emplace_back(change.newText);
    }));
    held.add(qz.net->bindDelTable(1001, [&](const RowDeletion& gone) { order.push_back(std::to_string(gone.key)); }));
    dd.myinfo.set("name", "a,b");
    dd.mylists.upsert("type", 13);
    dd.mylists.removeRow("type", 13);
    EXPECT_THAT(order, ElementsAre("a,b", "13"));
}

TEST_F(NetLayerTest, APausedPumpKeepsItsMessagesInOrder) {
    held.add(qz.net->registerEvent(kAnswer, [&](Long gold) { order.push_back(std::to_string(gold)); }));
    qz.net->pause();
    pump(Message(kAnswer, 1));
    pump(Message(kAnswer, 2));
    EXPECT_TRUE(order.empty());
    qz.net->resume();
    qz.net->dealMessage();
    EXPECT_THAT(order, ElementsAre("1", "2"));
}

TEST_F(NetLayerTest, AReplyAwaitedForMoreThanTwentySecondsLosesTheConnection) {
    qz.net->rpc(request(kAsk));
    // The limit itself is still in time: at 20,000 ms the connection stands, at 20,001 it is lost.
    clock.advance(20'000);
    EXPECT_FALSE(qz.net->isLost());
    clock.advance(1);
    EXPECT_TRUE(qz.net->isLost());
}

// The test is the server, on a real socket.
class NetLayerOverTcp : public NetLayerTest {
protected:
    void SetUp() override {
        // The port is left at zero so that the system picks a free one; getsockname then tells
        // which, and it must be in qz.port before initNet.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(listen(_listener, 1), 0);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        qz.port = ntohs(address.sin_port);
        qz.qmbNetbase = nullptr;
        initNet();
        qz.net->addEventListener(kAnswer, onAnswer);
        qz.net->startMessages(1);
        ASSERT_TRUE(eventually([] { return qz.net->isConnect(); }));
        // The system completes the connection from the listen queue, so the client can be
        // connected before this call, which then finds it waiting.
        _peer = accept(_listener, nullptr, nullptr);
    }
    void TearDown() override {
        close(_peer);
        close(_listener);
    }

    // Runs frames about a millisecond apart until the condition holds, for 10,000 tries at most.
    // It asks once more after the loop, so a condition must stay true once it has been.
    bool eventually(const std::function<bool()>& holds) {
        for (int tries = 0; tries < 10'000 && !holds(); ++tries) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return holds();
    }
    std::optional<Message> heard() {
        // The reader lives outside the loop so that a frame arriving in pieces is put together
        // over several tries. Reading must not block, since the client runs on this same thread.
        FrameReader reader;
        std::optional<Message> message;
        eventually([&] {
            char bytes[256];
            if (const auto size = recv(_peer, bytes, sizeof bytes, MSG_DONTWAIT); size > 0) {
                reader.feed({bytes, std::size_t(size)});
                message = reader.next();
            }
            return message.has_value();
        });
        return message;
    }
    void say(std::string_view bytes) { EXPECT_EQ(write(_peer, bytes.data(), bytes.size()), std::ssize(bytes)); }

private:
    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    int _peer = -1;
};

TEST_F(NetLayerOverTcp, AReplyReachesSubscribersThenCallbacksInTheirOrderThenClearsTheOverlay) {
    held.add(qz.net->registerEvent(kAnswer, [&] { order.push_back(overlayIsUp() ? "first under the overlay" : ""); }));
    held.add(qz.net->registerEvent(kAnswer, note("second")));
    // Registered last but heard first: the handler changes gold before the callbacks get their
    // turn.
    held.add(qz.net->bindProperty("gold", note("gold")));
    qz.net->rpc(request(kAsk, 21));
    EXPECT_TRUE(overlayIsUp());
    EXPECT_EQ(heard(), Message(kAsk, kUid, 21));
    // Both frames go out in one write. The first has no handler here and must neither hold up the
    // second nor end the wait for it.
    say(encodeFrame(Message(0x1999)) + encodeFrame(Message(kAnswer, 40)));
    ASSERT_TRUE(eventually([] { return !overlayIsUp(); }));
    EXPECT_THAT(order, ElementsAre("gold", "first under the overlay", "second"));
}

TEST_F(NetLayerOverTcp, ABrokenFrameIsOneNetworkError) {
    held.add(director().events().listen("core", [&](const std::string& text) { order.push_back(text); }));
    const test::Complaints complaints;
    say("\xff\xff\xff\xff");
    ASSERT_TRUE(eventually([] { return qz.net->isLost(); }));
    // A few more frames give a second report the chance to show itself; there must be just one.
    step(5);
    EXPECT_THAT(order, ElementsAre("net error"));
}

}  // namespace
}  // namespace qelt
