/*
 * Drives the server with raw command messages and checks what comes back for alliance chat, mail
 * shares, chat history, private and group lines, and friends. Each test starts a server and logs
 * in before it sends. Answers are then taken by their own code, here the command's plus 0x1000, so
 * 0xF04 is answered under 0x1F04. Taking a code also empties it, so a later check sees just what
 * arrived since. Chat lines come as pushes under 0x1E05, the code that also answers a request for
 * history.
 */
#include "protocol/social.h"
#include "tests/standin/server_fixture.h"

namespace qelt::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Places in a message of chat lines.
constexpr int kCount = 4, kFirstId = 5;

// Shares cell 642 into a chat channel. The 14 is the kind of line, and it comes back as the last
// number of the echoed line.
Message cellShare(Id uid, Long channel) {
    return Message(0xF0C, uid, 14, channel, FixedText{"", 63}, FixedText{"642", 127}, 0, 0);
}

TEST_F(ServerTest, AnAlliancesChatStaysAmongItsMembers) {
    start({.city = City::Grown});
    const Id alliance = logIn().myUnion["unionid"];
    server->run("say alliance Varga They suspect nothing");
    EXPECT_THAT(take(0x1E05), IsEmpty());
    // The player's own alliance id plus one is a foreign one, so the history is refused with a
    // first number of 1.
    send(Message(0xE05, uid, 2, alliance + 1, SuperLong{0}));
    EXPECT_THAT(take(0x1E05), ElementsAre(Longs{1, 0}));

    send(cellShare(uid, 2));
    EXPECT_THAT(take(0x1F0C), ElementsAre(Longs{0}));
    const auto echoed = take(0x1E05);
    ASSERT_THAT(echoed, SizeIs(1));
    EXPECT_EQ(echoed[0].back(), 14);
}

TEST_F(ServerTest, ALinkSharedByMailReachesEachFriendNamedOrNobody) {
    start({.city = City::Grown});
    logIn();
    // Asks for the sent box anew at each call, so the difference between two calls is the number
    // of mails sent in between.
    const auto sentMails = [&] {
        send(encode(kMailList, uid, {.folder = MailFolder::Personal, .box = MailBox::Sent}));
        return take(0x1E0A).at(0).at(2);
    };
    const auto shareTo = [&](std::vector<MailTo> friends) {
        Share share{.type = LineKind::EmptyCell, .channel = ShareChannel::Mail, .title = "Bo shared", .link = "642"};
        share.to = std::move(friends);
        send(encode(kShare, uid, share).add(0));
        return take(0x1F0C);
    };
    const Long before = sentMails();

    EXPECT_THAT(shareTo({{10001, "Marisol"}, {10006, "Pip"}}), ElementsAre(Longs{0}));
    EXPECT_EQ(sentMails(), before + 2) << "one mail for each friend";
    // One unknown friend refuses the whole share. Marisol gets no mail either, as the unchanged
    // count below shows.
    EXPECT_THAT(shareTo({{10001, "Marisol"}, {999, "Nobody"}}), ElementsAre(Longs{2}));
    EXPECT_THAT(shareTo({}), ElementsAre(Longs{0}));
    EXPECT_EQ(sentMails(), before + 2) << "nothing for a refused share or one to no one";
}

TEST_F(ServerTest, TheChatHistoryIsPagedBackwards) {
    start();
    logIn();
    for (int line = 0; line < 8; ++line) server->run("say world Pip Hello");
    EXPECT_THAT(take(0x1E05), SizeIs(8));

    // 25 lines of a new world, and these 8.
    Longs pages;
    // Zero asks for the newest lines. After that it holds the first id of the page just read, and
    // the next page ends before that line.
    Long before = 0;
    // A full page of ten may have more behind it, so the loop ends at the first shorter one: 33
    // lines give 10, 10, 10 and 3. An empty page has no first id to read, hence the check on the
    // count.
    do {
        send(Message(0xE05, uid, 1, 0, SuperLong{before}));
        const Longs page = take(0x1E05).at(0);
        pages.push_back(page[kCount]);
        if (page[kCount] > 0) before = page[kFirstId];
    } while (pages.back() == 10);
    EXPECT_THAT(pages, ElementsAre(10, 10, 10, 3));
}

TEST_F(ServerTest, APrivateLineGoesToBothUnderTheOtherAndAGroupLineToItsMembers) {
    start({.city = City::Grown});
    logIn();
    const Id marisol = server->findPlayer(10001)->uid();
    send(Message(0xF04, uid, 3, marisol, FixedText{"Hi", 127}, FixedText{"0", 15}));
    EXPECT_THAT(take(0x1F04), ElementsAre(Longs{0}));
    const auto echoed = take(0x1E05);
    ASSERT_THAT(echoed, SizeIs(1));
    // The sender's own copy is filed under Marisol's uid, so that the talk appears under the other
    // person for each of the two.
    EXPECT_THAT((Longs{echoed[0][1], echoed[0][2], echoed[0][3]}), ElementsAre(1, 3, marisol));
    send(Message(0xF04, uid, 3, 10006, FixedText{"Hi", 127}, FixedText{"0", 15}));
    EXPECT_THAT(take(0x1F04), ElementsAre(Longs{1})) << "Pip is no friend";

    send(Message(0xF05, uid, 1, marisol));
    const Id group = take(0x1F05).at(0).at(1);
    send(Message(0xF04, uid, 4, group, FixedText{"All here?", 127}, FixedText{"0", 15}));
    EXPECT_THAT(take(0x1F04), ElementsAre(Longs{0}));
    EXPECT_THAT(take(0x1E05), SizeIs(1));
    // The player takes himself out of the group, which makes the next line to it a refused one.
    send(Message(0xF07, uid, 3, group, 1, uid));
    take(0x1F07);
    send(Message(0xF04, uid, 4, group, FixedText{"Still here?", 127}, FixedText{"0", 15}));
    EXPECT_THAT(take(0x1F04), ElementsAre(Longs{1})) << "no longer a member";
}

TEST_F(ServerTest, FriendsComeOnlineFirstAndAnOperationIsAnsweredBeforeItsRowsArePushed) {
    start({.city = City::Grown});
    logIn();
    send(Message(0xE01, uid, 1));
    const Longs page = take(0x1E01).at(0);
    // Rows begin at place 5 and are 14 numbers wide, so the fourth row starts at 5 + 3 * 14 = 47
    // and its online mark is at 54.
    constexpr std::size_t kRows = 5, kWidth = 14, kOnline = 7;
    EXPECT_THAT((Longs{page[0], page[1], page[2], page[4]}), ElementsAre(0, 0, 4, 4));
    EXPECT_THAT((Longs{page[kRows + kOnline], page[kRows + 3 * kWidth + kOnline]}), ElementsAre(1, 0));
    const Id offline = page[kRows + 3 * kWidth];

    send(Message(0xF03, uid, 6, 1, offline));
    EXPECT_THAT(take(0x1F03), ElementsAre(Longs{0, 6, 1, offline}));
    EXPECT_EQ(take(0x1E01).at(0)[1], 2) << "gone from the friends";
    EXPECT_EQ(take(0x1E04).at(0)[1], 1) << "and blocked";
    send(Message(0xE01, uid, 1));
    EXPECT_EQ(take(0x1E01).at(0)[4], 3);

    // A search pages by ten and says how many there are.
    send(Message(0xE08, uid, FixedText{"AN", 15}, 2));
    const Longs found = take(0x1E08).at(0);
    EXPECT_THAT((Longs{found[0], found[1], found[2], found[3]}), ElementsAre(0, 15, 2, 5));
}

}  // namespace
}  // namespace qelt::server
