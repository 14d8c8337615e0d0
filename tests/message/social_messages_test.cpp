/*
 * Feeds encoded server replies to the chat, friend, group and sharing code and checks what they
 * leave behind: the tables in dd, the rows in the local database, and the requests collected in
 * sent. The helpers of the fixture build the repeated rows of a reply, so a test names just the
 * ids it cares about. Steps inside a test build on each other, since each reply changes the tables
 * and stored counts that the next one meets. The last test needs no reply: it turns map cells and
 * fight reports into links and links into requests.
 */
#include "message/chat_message.h"
#include "message/fight_report.h"
#include "message/share_link.h"
#include "message/sns_message.h"
#include "state/lang.h"
#include "tests/support/complaints.h"
#include "tests/support/raw_request.h"
#include "tests/support/reader_fixture.h"

namespace qelt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Fields = std::vector<Field>;
using Longs = std::vector<Long>;

// The default width of 15 is that of the names; the calls pass 3 for tags, 31 for signatures and
// 127 for chat lines and group names.
FixedText text(std::string_view value, int width = 15) {
    return {value, width};
}

Longs valuesOf(const NetTable& table, const char* column) {
    Longs values;
    for (const auto row : table) values.push_back(row[column]);
    return values;
}

// Sorting by type before id means an expected list runs channel by channel: World (1), then
// Private (3), then Group (4). Ids therefore start again from a low number where the channel
// changes.
Longs storedIds(const std::string& table) {
    return valuesOf(qz.dbmanager.sql_fetch_rows("select id from " + table + " order by type, id"), "id");
}

class SocialMessages : public test::ReaderFixture {
protected:
    ChatLines lines(ChatAction action, ChatChannel kind, Id target, const Longs& ids) {
        Message rows;
        for (const Id id : ids) {
            rows.add(SuperLong{id}, 1000 + id, 9, text("Ann"), 1, 2, text("TAG", 3), 3, 4, text("hi", 127), text("0"),
                     5, 0);
        }
        return receive(Qmb_CHAT_GETMESSAGE, 0, action, kind, target, ids.size(), rows.fields());
    }

    // Odd uids are online.
    void friends(ListKind kind, Long page, const Longs& uids) {
        // The value uid % 2 is the online flag, so a test sets the expected order just by choosing
        // uids.
        Message rows;
        for (const Id uid : uids) {
            rows.add(uid, text("Ann"), 1, 2, text("Watch"), text("TAG", 3), 3, uid % 2, 0, 1, text("sign", 31), 5, 900,
                     0);
        }
        EXPECT_EQ(receive(Qmb_Chat_FriendListBack, 0, kind, 99, page, uids.size(), rows.fields()).kind, kind);
    }

    // The unread count applies to every group of the reply. Tests that also send offline lines use
    // it to tell the two sources of a count apart.
    void groups(ListKind kind, const Longs& ids, Count unread = 0) {
        Message rows;
        for (const Id id : ids) rows.add(id, text("a,1", 127), 9, text("Ann"), 3, 900, unread, 5, text("TAG", 3), 2);
        receive(Qmb_Chat_GetGroup, 0, kind, 99, 1, ids.size(), rows.fields());
    }

    static Fields offline(ChatChannel kind, Id id, Count count) {
        return {kind, id, count, 555, text("later", 127), text("0"), SuperLong{88}};
    }
    static Count unread(ChatChannel kind, Id id) { return findConversation(kind, id)["unread"]; }
    // Keys join channel and target, so "3_21" is the private conversation with 21. A missing row
    // reads as "none", which lets a test join two results in one string and still tell a deleted
    // count from a stored "0".
    static std::string stored(const char* key) {
        return qz.dbmanager.sql_fetch_one_cell("select value from client_set where key = ?", {key}).value_or("none");
    }
    // The server time lies 40 ahead of the test's clock, so a reading of the local clock can't
    // pass for the server's.
    void logIn() { receive(Qmb_CHAT_LOGIN, 0, 8, clock.now() + 40); }
};

TEST_F(SocialMessages, TheLoginSetsTheClockEmptiesTheCacheAndStartsEveryLoad) {
    dd.myinfo.set("name", "Ann").set("face", 2).set("level", 3).set("power", 4);
    dd.myUnion.set("unionid", 5).set("unionname", "Watch").set("unionflag", "TAG").set("unionofficial", 6);
    qz.gameKey = "secret";
    qz.chat_login();
    // The signature is built from the player's name, and the remaining fields come from dd.myinfo,
    // dd.myUnion and qz, so all of them must be filled before chat_login.
    EXPECT_EQ(sent.back(), request(0xF01, text("Ann"), 2, 3, 4, text("个性签名:Ann", 31), 5, text("Watch"),
                                   text("TAG", 3), 6, 0, text("secret", 32), 1, qz.serverid, qz.lang));

    // The ids arrive newest first, yet the next request must ask for lines before 40, the smallest
    // id, not before the last or first one received.
    lines(ChatAction::History, ChatChannel::World, 0, {41, 40});
    EXPECT_EQ(onPeakChatMessage(ChatChannel::World), request(0xE05, 1, 0, SuperLong{40}));
    saveUserValue(UserValueType::UnreadChat, "3_1", "0");
    saveUserValue(UserValueType::UnreadChat, "3_2", "4");
    sent.clear();
    logIn();
    // The order of the requests matters to ElementsAre. The World request starts from 0 rather
    // than 40, which shows that the cached lines were dropped before the history was asked for.
    EXPECT_THAT(sent, ElementsAre(request(0xE01, 1), request(0xE04, 1), request(0xE03, 1),
                                  request(0xE05, 1, 0, SuperLong{0}), request(0xE09)));
    EXPECT_EQ(getChatServerTime(), clock.now() + 40);
    // Login deletes a stored count of "0" and keeps the "4", hence "none4".
    EXPECT_EQ(stored("3_1") + stored("3_2"), "none4");
}

TEST_F(SocialMessages, AFailedLoginLeavesEmptyListsAndIsReported) {
    receive(Qmb_CHAT_LOGIN, 3);
    // A table converts to true once it has been created, even without rows. The three lists must
    // exist after a refusal, while the conversation list must not.
    EXPECT_TRUE(dd.myfriends && dd.myBlackList && dd.myFriendsInvite && !dd.myChatHistroy);
    EXPECT_THAT(describe(sent.at(0)), testing::HasSubstr("chatServer login error:3"));
}

TEST_F(SocialMessages, LinesAreKeptByChannelAndOnlyPushedOnesCountAsUnread) {
    // This line arrives before the conversation list exists. It is still stored, and gives the
    // first 1 of the history table below, but no unread count is written for it.
    lines(ChatAction::Pushed, ChatChannel::Private, 20, {1});
    EXPECT_EQ(stored("3_20"), "none") << "there is no conversation list yet";
    createChatHistory();
    dd.AdvertiseCnt = 2;
    lines(ChatAction::History, ChatChannel::World, 0, {1});
    // The same line again must not add a second row, so id 3 appears once in the result.
    lines(ChatAction::History, ChatChannel::World, 0, {1});
    lines(ChatAction::History, ChatChannel::Private, 22, {1});
    lines(ChatAction::Pushed, ChatChannel::Group, 30, {1});
    const ChatLines pushed = lines(ChatAction::Pushed, ChatChannel::Private, 21, {5, 6});

    EXPECT_EQ(std::tuple(pushed.kind, pushed.count, pushed.target), std::tuple(ChatChannel::Private, 2, 21));
    // Read by channel: 3 is the World line; 1, 1, 5, 6 are the private lines with 20, 22 and 21;
    // the last 1 is the group line. The history table leaves out World and the line that came as
    // History for 22.
    EXPECT_THAT(storedIds("client_chat"), ElementsAre(3, 1, 1, 5, 6, 1));
    EXPECT_THAT(storedIds("client_chat_history"), ElementsAre(1, 5, 6, 1));
    // Of all the targets, just 21 gets a conversation: a pushed private line opens one, whereas a
    // History line for 22 and a line for the unlisted group 30 do not.
    EXPECT_THAT(valuesOf(dd.myChatHistroy, "id"), ElementsAre(21));
    EXPECT_EQ(dd.myChatHistroy["time"], 1006);
    EXPECT_EQ(stored("3_21") + stored("4_30"), "2none");
    EXPECT_EQ(lines(ChatAction::Pushed, ChatChannel::World, 0, {}).count, 0);
}

// A line's channel picks a list of the chat screen: one outside the four is refused, and none of its lines kept.
TEST_F(SocialMessages, ALineOnAChannelTheGameLacksIsRefusedWhole) {
    // The channels run from 1 to 4, so 0 and 5 are the nearest values outside on either side, and
    // -1 covers a negative number.
    for (const Long channel : {0L, 5L, -1L}) {
        SCOPED_TRACE(channel);
        // A new collector for each channel makes ElementsAre prove exactly one complaint per
        // reply.
        test::Complaints complaints;
        pump(Message(
            Qmb_CHAT_GETMESSAGE.id, 0, ChatAction::Pushed, channel, 0, 1,
            Fields{SuperLong{1}, 1001, 9, text("Ann"), 1, 2, text("TAG", 3), 3, 4, text("hi", 127), text("0"), 5, 0}));
        EXPECT_THAT(complaints.errors, ElementsAre(testing::HasSubstr("is out of range")));
        EXPECT_TRUE(storedIds("client_chat").empty());
    }
}

TEST_F(SocialMessages, OlderWorldLinesKeepTheShiftOfTheOldestStoredOne) {
    lines(ChatAction::History, ChatChannel::World, 0, {16, 17, 18});
    dd.AdvertiseCnt = 1;  // an advert took id 19
    lines(ChatAction::Pushed, ChatChannel::World, 0, {19});
    // The request carries the server's own id, so the shift must be taken off the stored one. Here
    // the oldest line was stored with shift 0 and 16 goes out as it is.
    EXPECT_EQ(onPeakChatMessage(ChatChannel::World), request(0xE05, 1, 0, SuperLong{16}));
    // The advert count is now 1, but these lines are older than the advert. They take the shift 0
    // of the oldest stored line; with the current count, 15 would become 16 and collide with a
    // stored line.
    lines(ChatAction::History, ChatChannel::World, 0, {13, 14, 15});
    EXPECT_THAT(storedIds("client_chat"), ElementsAre(13, 14, 15, 16, 17, 18, 20));
    EXPECT_EQ(onPeakChatMessage(ChatChannel::World), request(0xE05, 1, 0, SuperLong{13}));

    qz.dbmanager.sql_query("delete from client_chat");
    lines(ChatAction::Pushed, ChatChannel::World, 0, {30});
    lines(ChatAction::History, ChatChannel::World, 0, {28, 29});
    EXPECT_EQ(onPeakChatMessage(ChatChannel::World), request(0xE05, 1, 0, SuperLong{28}));
    // A conversation without stored lines asks from 0.
    EXPECT_EQ(onPeakChatMessage(ChatChannel::Private, 5), request(0xE05, 3, 5, SuperLong{0}));
}

TEST_F(SocialMessages, FriendsLoadByPagesOnlineFirstAndARepeatedLoadReplacesThem) {
    // The question must be answerable before any friend list has arrived.
    EXPECT_FALSE(ChatControl::checkIsFriend(2));
    // Ten rows make a full page, which asks for the next one. The empty page after it ends the
    // load and starts that of the groups.
    friends(ListKind::Page, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_THAT(sent, ElementsAre(request(0xE01, 2)));
    friends(ListKind::Page, 2, {});
    EXPECT_EQ(sent.back(), request(0xE06, 1));
    EXPECT_EQ(dd.myfriends.rowCount(), 10);

    friends(ListKind::Page, 1, {2, 1, 4, 3});
    EXPECT_THAT(valuesOf(dd.myfriends, "uid"), ElementsAre(1, 3, 4, 2));
    // The mark is set on a row that the update below replaces, to show that a selection outlives
    // new data for the same friend.
    dd.myfriends.findRow("uid", 4).set("select", 1);
    lines(ChatAction::Pushed, ChatChannel::Private, 3, {1});
    friends(ListKind::Update, 0, {4, 5});
    // Uid 77 is in no list and must be passed over. Deleting friend 3 also removes the
    // conversation that the pushed line opened.
    friends(ListKind::Delete, 0, {3, 77});
    EXPECT_THAT(valuesOf(dd.myfriends, "uid"), ElementsAre(1, 5, 2, 4));
    EXPECT_THAT(valuesOf(dd.myfriends, "select"), ElementsAre(0, 0, 0, 1));
    EXPECT_TRUE(dd.myChatHistroy.empty());
}

TEST_F(SocialMessages, OperationsChangeTheListsThatNoListReplyWill) {
    // Both lists are received twice, as after a second login, and must still hold one row each;
    // otherwise the sums below would start higher than 111.
    for (int login = 0; login < 2; ++login) {
        receive(Qmb_GetBlackList, 0, 0, 1, 1, 1, 8, text("Bo"), 1, 2, text("Watch"), text("TAG", 3), 3, 1, text("", 31),
                5, 900);
        receive(Qmb_InviteList, 0, 0, 4, 1, 1, 8, text("Bo"), 1, 2, text("Watch"), text("TAG", 3), 3, 1, 5);
    }
    EXPECT_THAT(sent, Contains(request(0xE11, 0)));
    EXPECT_EQ(dd.myinfo["chat_friends"], 4);
    friends(ListKind::Page, 1, {8});

    // Each number packs the row counts as friends * 100 + blocked * 10 + invites, and the steps
    // build on each other. Block changes none of them and leaves 111, Refuse drops the invite
    // (110), Unblock the blocked player (100), Delete the friend (0).
    const std::pair<FriendOperation, int> steps[] = {{FriendOperation::Block, 111},
                                                     {FriendOperation::Refuse, 110},
                                                     {FriendOperation::Unblock, 100},
                                                     {FriendOperation::Delete, 0}};
    for (const auto& [operation, rowsLeft] : steps) {
        // Uid 9 is in none of the lists, so the operation must pass over it and still treat 8.
        EXPECT_THAT(receive(Qmb_ChatFriendSetting, 0, operation, 2, 9, 8).uids, ElementsAre(9, 8));
        EXPECT_EQ(dd.myfriends.rowCount() * 100 + dd.myBlackList.rowCount() * 10 + dd.myFriendsInvite.rowCount(),
                  rowsLeft);
    }
}

TEST_F(SocialMessages, OfflineLinesWaitForTheListsAndAreAddedToTheStoredCountOnce) {
    saveUserValue(UserValueType::UnreadChat, "3_1", "2");
    logIn();
    // The offline reply comes before the lists it refers to, so its counts have to be held until
    // both have loaded. Player 66 is no friend and gets no conversation.
    receive(Qmb_Chat_GetOutLineMsg, 0, 3, offline(ChatChannel::Private, 1, 3), offline(ChatChannel::Private, 66, 1),
            offline(ChatChannel::Group, 30, 4));
    friends(ListKind::Page, 1, {1});
    groups(ListKind::Page, {30, 31}, 1);
    EXPECT_THAT(valuesOf(dd.myChatHistroy, "id"), ElementsAre(30, 31, 1));
    // The private count is added to the stored one, 2 + 3 = 5. Group 30 shows the offline count 4,
    // not 4 + 1, and group 31, without offline lines, keeps the 1 from its own row.
    EXPECT_THAT(valuesOf(dd.myChatHistroy, "unread"), ElementsAre(4, 1, 5));
    EXPECT_EQ(findConversation(ChatChannel::Private, 1).text("message"), "later");

    logIn();
    friends(ListKind::Page, 1, {1});
    groups(ListKind::Page, {30, 31});
    // A line pushed during the second load raises group 30 from 4 to 5. The others keep their
    // counts: nothing offline is left to add, and the 0 in the new group rows does not erase the 1
    // of group 31.
    lines(ChatAction::Pushed, ChatChannel::Group, 30, {1});
    receive(Qmb_Chat_GetOutLineMsg, 0, 0);
    EXPECT_THAT(valuesOf(dd.myChatHistroy, "unread"), ElementsAre(5, 1, 5));
    EXPECT_EQ(stored("3_1"), "5");

    // A refused friend or group list must also end the wait, or the offline line would never be
    // counted.
    for (const Cmd failing : {0x1E01, 0x1E06}) {
        const Count before = unread(ChatChannel::Private, 1);
        logIn();
        receive(Qmb_Chat_GetOutLineMsg, 0, 1, offline(ChatChannel::Private, 1, 1));
        pump(Message(failing, 1));
        EXPECT_EQ(unread(ChatChannel::Private, 1), before + 1);
    }
}

TEST_F(SocialMessages, TheListIsRebuiltFromTheLinesOfFriends) {
    lines(ChatAction::Pushed, ChatChannel::Private, 1, {4, 9});
    lines(ChatAction::Pushed, ChatChannel::Private, 66, {5});
    lines(ChatAction::Pushed, ChatChannel::Group, 30, {6});
    friends(ListKind::Page, 1, {1, 2});
    EXPECT_THAT(valuesOf(dd.myChatHistroy, "time"), ElementsAre(1009));
    EXPECT_THAT(storedIds("client_chat_history"), ElementsAre(4, 5, 9));
}

TEST_F(SocialMessages, GroupsComeAndGo) {
    groups(ListKind::Page, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_THAT(sent, ElementsAre(request(0xE06, 2)));
    // Nine of the ten groups go, the unknown 77 is ignored, and group 10 remains. The created
    // group is then listed with the player as its master.
    groups(ListKind::Delete, {1, 2, 3, 4, 5, 6, 7, 8, 9, 77});
    EXPECT_EQ(receive(Qmb_Chat_CreateGroup, 0, 11, text("a,1", 127), 6, 3, 0).id, 11);
    EXPECT_THAT(valuesOf(dd.myChatHistroy, "master"), ElementsAre(9, kUid));

    lines(ChatAction::Pushed, ChatChannel::Group, 10, {1});
    lines(ChatAction::Pushed, ChatChannel::Group, 11, {2});
    EXPECT_THAT(receive(Qmb_ChatGroupSetting, 0, GroupOperation::Remove, 10, 2, 8, 0, 9, 0).uids, ElementsAre(8, 9));
    receive(Qmb_ChatGroupSetting, 0, GroupOperation::Leave, 11, 1, kUid, 0);
    EXPECT_THAT(valuesOf(dd.myChatHistroy, "id"), ElementsAre(10));
    EXPECT_THAT(storedIds("client_chat_history"), ElementsAre(1));
    EXPECT_EQ(receive(Qmb_GroupSetting, 0, 10, text("New"), 2)->setting, 2);
}

TEST_F(SocialMessages, EachReplyOrdersAPlayersFieldsInItsOwnWay) {
    const FixedText name = text("Bo"), tag = text("TAG", 3), alliance = text("Watch"), sign = text("hi", 31);
    // The same player is sent in four layouts. The five numbers compared below differ from one
    // another, so two swapped fields can't go unnoticed.
    const ChatProfile players[] = {
        receive(Qmb_SerachFriend, 0, 1, 1, 1, 8, name, 1, 2, alliance, tag, 3, 4, sign, 5, 900).rows.at(0),
        receive(Qmb_RecommendFriend, 0, 1, 8, name, 1, 5, sign, 4, 2, tag, 3).rows.at(0),
        receive(Qmb_GetUinfo, 0, 8, 4, name, 1, 5, 900, sign, 2, 3, tag, alliance).value(),
        receive(Qmb_GetGroupMembers, 0, 0, 30, 1, 1, 1, 8, name, 1, 4, 5, tag, 3).rows.at(0),
    };
    for (const ChatProfile& p : players) {
        EXPECT_THAT((Longs{p.uid, p.face, p.ulevel, p.serverid, p.level}), ElementsAre(8, 1, 3, 4, 5));
        EXPECT_EQ(p.name + p.unionsname, "BoTAG");
    }
}

TEST_F(SocialMessages, RefusalsAreOnlyTheirCodeAndTheSmallRepliesTellTheirOutcome) {
    // The entry must exist beforehand, so that the check below can see that a refused rating
    // leaves isget unset.
    dd.openGameStar.emplace();
    for (const Cmd reply : {0x1E01, 0x1E02, 0x1E03, 0x1E04, 0x1E05, 0x1E06, 0x1E07, 0x1E08, 0x1E10, 0x1E11, 0x1E13,
                            0x1F03, 0x1F04, 0x1F05, 0x1F06, 0x1F07, 0x1D01, 0x113D}) {
        // The message ends after the code, so a handler that read on after a refusal would run out
        // of fields.
        pump(Message(reply, 3));
    }
    EXPECT_TRUE(sent.empty() && fakeHud->calls.empty());
    EXPECT_FALSE(dd.myfriends || dd.myChatHistroy || dd.openGameStar->isget);

    // This reply carries its kind even when refused, and the kind has to be read.
    EXPECT_EQ(receive(Qmb_SNSEvents, 3, 2).kind, Binding::Social);
    receive(Qmb_InviteToGroup, 4);
    receive(Qmb_InviteToGroup, 0);
    EXPECT_THAT(fakeHud->calls, ElementsAre("onShowCodeTips 3", "onShowCodeTips 4"));
    EXPECT_THAT(fakeHud->tips, ElementsAre(test::FakeHud::Tip{langString("邀请成功"), TipStyle::Good}));
    receive(Qmb_GoogleRate, 0);
    EXPECT_TRUE(dd.openGameStar->isget);
    const Translation translation = receive(Qmb_Lang_trans, 0, text("oui", 511), text("fr"), text("yes", 511), 12);
    EXPECT_EQ(std::pair(translation.text.value, translation.id), std::pair(std::string("yes"), Id(12)));
}

TEST_F(SocialMessages, ALinkNamesItsCellOrReport) {
    using Kind = SharedCell::Kind;
    const auto written = [](const PendingShare& link) { return fmt::format("{} {}", link.type, link.number); };
    SharedCell cell{.cid = 642, .res_id = 3, .res_level = 4, .share_uname = "Bo", .level = 5};
    // The loop ends on Camp, and the room check after it uses the cell as it stands.
    for (const auto& [kind, link] : {std::pair{Kind::Empty, "14 642"},
                                     {Kind::Resource, "13 642,3,4"},
                                     {Kind::City, "11 642,Bo,5"},
                                     {Kind::Camp, "12 642,Bo,5"}}) {
        cell.res_type = kind;
        EXPECT_EQ(written(cellLink(cell).value()), link);
    }
    // In a room the cell id is written negative, 642 becoming -642.
    dd.KSRoom = 1;
    EXPECT_EQ(written(cellLink(cell).value()), "12 -642,Bo,5");
    // A kind outside the enumeration gives no link, rather than one with a wrong type.
    EXPECT_FALSE(cellLink({.res_type = Kind(7)}));

    FightReport report{.id = 99, .pos = 642, .A = {.union_Name2 = "AAA", .info = {{.id = 8, .name = "Bo"}}}};
    // While the player is not in side A, the link names its first member and tag. Once that member
    // is the player, the flags change from 0,2 to 1,1 and both names stay empty, though the commas
    // remain.
    EXPECT_EQ(written(reportLink(report)), "20 642,0,2,Bo,AAA,99");
    report.A.info[0].id = kUid;
    EXPECT_EQ(written(reportLink(report)), "20 642,1,1,,,99");

    const PendingShare link{14, "642"};
    // The two requests share a layout: a group share fills the group id and sends no recipients, a
    // mail share sends 0 for the group, then the recipient count and a uid and name for each.
    EXPECT_EQ(shareToGroupRequest(link, 30), request(0xF0C, 14, 3, text("", 63), text("642", 127), 30, 0, 0));
    EXPECT_EQ(shareByMailRequest(link, {{8, "Bo"}}),
              request(0xF0C, 14, 4, text(langString("发起了分享"), 63), text("642", 127), 0, 1, 8, text("Bo")));
}

}  // namespace
}  // namespace qelt
