#include "tests/standin/server_fixture.h"

namespace qelt::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Places in a message of chat lines.
constexpr int kCount = 4, kFirstId = 5;

Message cellShare(Id uid, Long channel) {
    return Message(0xF0C, uid, 14, channel, FixedText{"", 63}, FixedText{"642", 127}, 0, 0);
}

TEST_F(ServerTest, AnAlliancesChatStaysAmongItsMembers) {
    start({.city = City::Grown});
    const Id alliance = logIn().myUnion["unionid"];
    server->run("say alliance Varga They suspect nothing");
    EXPECT_THAT(take(0x1E05), IsEmpty());
    send(Message(0xE05, uid, 2, alliance + 1, SuperLong{0}));
    EXPECT_THAT(take(0x1E05), ElementsAre(Longs{1, 0}));

    send(cellShare(uid, 2));
    EXPECT_THAT(take(0x1F0C), ElementsAre(Longs{0}));
    const auto echoed = take(0x1E05);
    ASSERT_THAT(echoed, SizeIs(1));
    EXPECT_EQ(echoed[0].back(), 14);
}

TEST_F(ServerTest, TheChatHistoryIsPagedBackwards) {
    start();
    logIn();
    for (int line = 0; line < 8; ++line) server->run("say world Pip Hello");
    EXPECT_THAT(take(0x1E05), SizeIs(8));

    send(Message(0xE05, uid, 1, 0, SuperLong{0}));
    const Longs newest = take(0x1E05).at(0);
    EXPECT_EQ(newest[kCount], 10);
    send(Message(0xE05, uid, 1, 0, SuperLong{newest[kFirstId]}));
    EXPECT_EQ(take(0x1E05).at(0)[kCount], 2);
}

}  // namespace
}  // namespace qelt::server
