#include "app/screens/screens.h"
#include "engine/platform/window.h"
#include "engine/scene/director.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/table_view.h"
#include "framework/popups.h"
#include "framework/screens/social.h"
#include "game/kit/row_table.h"
#include "game/view/chat/chat_layer.h"
#include "message/chat_message.h"
#include "message/sns_message.h"
#include "message/social/friends.h"
#include "tests/game/geometry.h"
#include "tests/game/hud_fixture.h"

namespace qelt::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ChatDialogTest : public HudFixture {
protected:
    static constexpr Id kOther = 3;

    ChatDialogTest() { addChatScreens(); }

    static void store(ChatChannel type, Id target, Id id, std::string_view text, LineKind kind = LineKind::Plain) {
        qz.dbmanager.sql_query(R"(insert into client_chat (type, targetid, id, uid, name, chat, "group", time)
                                  values (?, ?, ?, ?, 'Ann', ?, ?, 0))",
                               {type, target, id, kOther, text, kind});
    }

    static Widget& dialog() { return *pop.getDialog(screen::chat); }
    static const std::vector<ChatRowLine>& shown() { return pop.getDialog<chatLayer>(screen::chat)->shownLines(); }
    static RowTable& lines() { return dialog().child<RowTable>("chatpanel/lists"); }
    static std::vector<Id> shownIds() {
        std::vector<Id> ids;
        for (const ChatRowLine& line : shown()) ids.push_back(line.id);
        return ids;
    }
    // The row of the line, which must be in view.
    static Widget& row(Id id) {
        const auto at = std::ranges::find(shown(), id, &ChatRowLine::id);
        Widget* found = at == shown().end() ? nullptr : lines().findRow(int(at - shown().begin()));
        if (found == nullptr) throw std::runtime_error(fmt::format("line {} is not in view", id));
        return *found;
    }

    void open(ChatArgs args) {
        pop.onShowPopDialog(screen::chat, args);
        wait(1);
    }
    void longPress(const Widget& widget) {
        const Vec2 at = widget.screenBounds().centre();
        press(at);
        wait(1.3F);
        release(at);
        step();
    }
    void pullAtTop() {
        wheel(lines().screenBounds().centre(), 200);
        wait(1);
    }
};

// Ids repeat across channels, and adverts are world lines with target 1.
TEST_F(ChatDialogTest, ALineIsFoundByItsViewsTypeAndIdAndInAConversationByItsTarget) {
    store(ChatChannel::World, 0, 5, "world five");
    store(ChatChannel::Private, 20, 5, "private five");
    store(ChatChannel::World, 1, 6, "Join us", LineKind::Advert);
    open({.page = ChatPage::World});
    EXPECT_THAT(shownIds(), ElementsAre(5, 6));

    // The copy itself reaches the clipboard on Android only: the journeys show it.
    longPress(row(6).child<Widget>("detail"));
    EXPECT_TRUE(dialog().child<Widget>("copyitem").isVisible());

    sent.clear();
    tap(row(5).child<Widget>("info/trans/dotrans"));
    EXPECT_THAT(sent, ElementsAre(translateRequest("world five", 5)));
}

// Rows are reused as lines scroll by: a translation stays with its own line, and the row that another line takes shows
// that line untranslated.
TEST_F(ChatDialogTest, ATranslationStaysWithItsLineAsRowsAreReused) {
    for (Id id = 1; id <= 25; ++id) store(ChatChannel::World, 0, id, fmt::format("line {}", id));
    open({.page = ChatPage::World});
    const Id last = shownIds().back();
    pullAtTop();
    pullAtTop();
    ASSERT_EQ(shownIds().size(), 20u);
    lines().scrollToBottom();
    step();
    ASSERT_EQ(lines().findRow(0), nullptr) << "the first rows are out of view";
    receive(Qmb_Lang_trans, 0, FixedText{fmt::format("line {}", last), 511}, FixedText{"fr", 15},
            FixedText{"ligne", 511}, last);
    step();
    EXPECT_EQ(row(last).child<Widget>("detail/text").text(), "ligne");
    EXPECT_EQ(row(last).child<Widget>("info/trans/dotrans").text(), "Translated");
    const auto expectOwnWords = [&] {
        const std::vector<Id> ids = shownIds();
        for (std::size_t at = 0; at < ids.size(); ++at) {
            const Id id = ids[at];
            const Widget* shownRow = lines().findRow(int(at));
            if (!shownRow) continue;
            EXPECT_EQ(shownRow->child<Widget>("detail/text").text(), id == last ? "ligne" : fmt::format("line {}", id));
            EXPECT_EQ(shownRow->child<Widget>("info/trans/dotrans").text(), id == last ? "Translated" : "Original");
        }
    };
    lines().scrollToTop();
    step();
    expectOwnWords();
    lines().scrollToBottom();
    step();
    expectOwnWords();
}

// A share comes from another player: what doesn't read is plain text with nothing to follow.
TEST_F(ChatDialogTest, AShareThatDoesNotReadIsPlainText) {
    store(ChatChannel::World, 0, 1, "409601", LineKind::EmptyCell);
    store(ChatChannel::World, 0, 2, "641", LineKind::EmptyCell);
    store(ChatChannel::World, 0, 3, "<b>bold</b>", LineKind::Plain);
    open({.page = ChatPage::World});
    EXPECT_FALSE(row(1).child<Widget>("go").isVisible());
    EXPECT_EQ(row(1).child<Widget>("detail/text").text(), "409601");
    EXPECT_TRUE(row(2).child<Widget>("go").isVisible());
    EXPECT_EQ(row(2).child<Widget>("detail/text").text(), "Share: Open land (X:1,Y:2)");
    EXPECT_EQ(row(3).child<Widget>("detail/text").text(), "<b>bold</b>");
}

// The list holds 200 rows: new lines at the bottom push out the oldest, older ones at the top the newest.
TEST_F(ChatDialogTest, TheListLetsItsFarEndGoAndKeepsWhatWasJustInserted) {
    for (Id id = 1; id <= 215; ++id) store(ChatChannel::World, 0, id, fmt::format("line {}", id));
    open({.page = ChatPage::World});
    EXPECT_EQ(shownIds().front(), 206);
    auto& view = *pop.getDialog<ChatView>(screen::chat);
    for (int push = 0; push < 20; ++push) view.onPushedLines(int(ChatChannel::World), 0);
    EXPECT_EQ(shownIds().size(), 10u) << "nothing newer than the last line shown";

    qz.dbmanager.sql_query("delete from client_chat where id > 15");
    for (Id id = 16; id <= 215; ++id) store(ChatChannel::World, 0, id + 1000, fmt::format("line {}", id));
    for (int push = 0; push < 20; ++push) view.onPushedLines(int(ChatChannel::World), 10);
    EXPECT_EQ(shownIds().size(), 200u);
    const Id newest = shownIds().back();

    sent.clear();
    pullAtTop();
    const std::vector<Id> after = shownIds();
    EXPECT_EQ(after.size(), 200u);
    EXPECT_EQ(after.front(), 6) << "the ten stored below came without asking";
    EXPECT_THAT(after, Not(Contains(newest)));
    EXPECT_TRUE(sent.empty());
}

// The owner of two groups opens one and then manages the other: the picker removes from the managed one.
TEST_F(ChatDialogTest, RemovingMembersNamesThePickersGroupNotTheOpenConversation) {
    NetTable groups = NetTable::plain({"id", textCol("names", 127), "master", textCol("name", 15), "members", "power",
                                       "unread", "level", textCol("short", 3), "ulevel"});
    for (const Id group : {40, 50}) groups.append().set("id", group).set("master", kUid).set("name", "Me");
    createChatHistory();
    receive(Qmb_Chat_GetGroup, 0, ListKind::Page, 2, 1, 2, Message().addData(groups).fields());
    open({});
    tap(dialog().child<Widget>("btns/private"));
    wait(1);
    tap(dialog().child<Widget>("chatgroup/groups/list/item/faces"));
    wait(1);
    EXPECT_EQ(dialog().child<Widget>("top/title/title").text(), "Me's group");
    tap(dialog().child<Widget>("top/return"));
    wait(1);

    sent.clear();
    const auto& list = dialog().child<Widget>("chatgroup/groups/list");
    Widget* managed = nullptr;
    for (const auto& cell : list.child<Widget>("item").parent()->children()) {
        auto* editor = static_cast<Widget&>(*cell).findChild<Widget>("editor");
        if (editor && editor->tag() == 50) managed = editor;
    }
    ASSERT_NE(managed, nullptr);
    tap(*managed);
    EXPECT_THAT(sent, ElementsAre(groupMembersRequest(50, 1)));
    receive(Qmb_GetGroupMembers, 0, ListKind::Page, 50, 2, 1, 2, kUid, FixedText{"Me", 15}, 1, 1, 9, FixedText{"", 3},
            0, 12, FixedText{"Bob", 15}, 1, 1, 9, FixedText{"", 3}, 0);
    wait(1);
    tap(dialog().child<Widget>("addmember/friends/list/item/selected"));
    sent.clear();
    tap(dialog().child<Widget>("addmember/pannel/options/del"));
    EXPECT_THAT(sent, ElementsAre(groupOperationRequest(GroupOperation::Remove, 50, {12})));
    EXPECT_EQ(dialog().child<Widget>("top/title/title").text(), "Conversations");
}

// A line's row is 720 wide and its text's height and 70 high, at least 100; a plain line's text area is 520 wide.
using ChatGeometry = AtPhoneHeights<ChatDialogTest>;
TEST_P(ChatGeometry, ALinesRowGrowsWithItsText) {
    const std::string longText(400, 'w');
    store(ChatChannel::World, 0, 1, "Hello");
    store(ChatChannel::World, 0, 2, longText);
    store(ChatChannel::World, 0, 3, "641", LineKind::EmptyCell);
    open({.page = ChatPage::World});
    const float text = row(2).child("detail/text").size().height;
    ASSERT_GT(text + 70, 100);
    expectPlaces(row(1), {{"", {kAny, kAny, 720, 100}}, {"detail", {kAny, kAny, 520, kAny}}});
    expectPlaces(row(2), {{"", {kAny, kAny, 720, text + 70}}, {"detail", {kAny, kAny, 520, text + 20}}});
    expectPlaces(row(3), {{"", {kAny, kAny, 720, 100}}, {"detail", {kAny, kAny, 400 + 28, kAny}}});
}

// Another player's advert is a linked line: its text is a link's width, so that its button stays on the screen.
TEST_P(ChatGeometry, AnAdvertsButtonStandsOnTheScreen) {
    store(ChatChannel::World, 1, 4, "Iron Wolves want strong lords!", LineKind::Advert);
    open({.page = ChatPage::World});
    expectPlaces(row(4), {{"detail", {kAny, kAny, 400 + 28, kAny}}});
    const Widget& go = row(4).child<Widget>("go");
    ASSERT_TRUE(go.isVisible());
    EXPECT_LE(go.screenBounds().right(), 720);
}

// The dialog: 105 of title, 190 of tabs, the lines between from 4 under the title to the input's 74; the
// conversations' list under their 144 head and its 8, in cells of 720 by 144.
TEST_P(ChatGeometry, TheDialogsPanelsLeaveTitleTabsAndInput) {
    NetTable groups = NetTable::plain({"id", textCol("names", 127), "master", textCol("name", 15), "members", "power",
                                       "unread", "level", textCol("short", 3), "ulevel"});
    groups.append().set("id", 40).set("master", kUid).set("name", "Me");
    createChatHistory();
    receive(Qmb_Chat_GetGroup, 0, ListKind::Page, 1, 1, 1, Message().addData(groups).fields());
    open({.page = ChatPage::World});
    const float full = float(height());
    expectPlacesIn(dialog(), {{"", {0, 0, 720, full}},
                              {"top", {0, full - 105, 720, 105}},
                              {"btns", {0, 0, 720, 190}},
                              {"chatpanel", {0, 190, 720, full - 295}},
                              {"chatpanel/lists", {0, 190 + 74, 720, full - 295 - 78}}});
    tap(dialog().child<Widget>("btns/private"));
    wait(1);
    expectPlacesIn(dialog(), {{"chatgroup/groups", {0, 190, 720, full - 105 - 190 - 144 - 8}}});
    const auto& cells = *dialog().child<Widget>("chatgroup/groups/list/item").parent();
    for (const auto& cell : cells.children()) EXPECT_EQ(cell->size(), (Size{720, 144}));
}
// The friends panel: cells of 720 by 144; the edit mode's boxes slide their rows 50 in from the left.
TEST_P(ChatGeometry, FriendsStandInCellsOf144) {
    dd.myfriends = createFriendTable();
    dd.myfriends.append().set("uid", 8).set("name", "Ann");
    dd.myfriends.append().set("uid", 9).set("name", "Bo");
    open({.page = ChatPage::World});
    tap(dialog().child<Widget>("btns/friends"));
    wait(1);
    auto& friends = dialog().child<TableView>("friendpanel/friendlist");
    Widget* cell = friends.findCell(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->size(), (Size{720, 144}));
    const Node& content = *cell->child("selected").parent();
    const float rest = content.position().x;
    tap(dialog().child<Widget>("friendpanel/pannel/editor"));
    EXPECT_LT(content.position().x, rest - 25) << "sliding in from 50 to the left";
    wait(0.6F);
    EXPECT_EQ(content.position().x, rest);
}

// A friend's invitation answers as the alliance's do: accept first, then refuse, at the row's right edge.
TEST_P(ChatGeometry, AnInvitationAcceptsBeforeItRefuses) {
    createSocialLists();
    dd.myFriendsInvite.append().set("uid", 8).set("name", "Ann");
    open({.page = ChatPage::World});
    tap(dialog().child<Widget>("btns/friends"));
    wait(1);
    tap(dialog().child<Widget>("friendpanel/btns/apply"));
    wait(1);
    Widget* cell = dialog().child<TableView>("friendpanel/applylist").findCell(0);
    ASSERT_NE(cell, nullptr);
    const Rect yes = cell->child("yes").screenBounds(), no = cell->child("no").screenBounds();
    EXPECT_LT(yes.right(), no.x);
    EXPECT_EQ(no.right(), cell->screenBounds().right() - 12 - 16);
}

// The member picker's backdrop covers the whole screen, its friends in cells of 720 by 144.
TEST_P(ChatGeometry, ThePickersFriendsStandInCellsOf144) {
    dd.myfriends = createFriendTable();
    dd.myfriends.append().set("uid", 8).set("name", "Ann");
    dd.myfriends.append().set("uid", 9).set("name", "Bo");
    createChatHistory();
    open({});
    tap(dialog().child<Widget>("btns/private"));
    wait(1);
    tap(dialog().child<Widget>("chatgroup/addfriend/addbtn"));
    wait(1);
    ASSERT_TRUE(dialog().child("addmember").isVisible());
    expectPlacesIn(dialog(), {{"addmember/back", {0, 0, 720, float(height())}}});
    auto& friends = dialog().child<TableView>("addmember/friends/list");
    for (const int at : {0, 1}) {
        Widget* cell = friends.findCell(at);
        ASSERT_NE(cell, nullptr) << at;
        EXPECT_EQ(cell->size(), (Size{720, 144})) << at;
    }
}

// A long press on a line shows the copy bubble where the finger went down, its middle there, held inside the width.
TEST_P(ChatGeometry, TheCopyBubbleStandsWhereTheFingerWentDown) {
    store(ChatChannel::World, 0, 1, "Hello");
    open({.page = ChatPage::World});
    Widget& bubble = dialog().child<Widget>("copyitem");
    const Rect text = row(1).child("detail").screenBounds();
    const float width = bubble.size().width;
    ASSERT_GT(width, 0);
    for (const float x : {text.x + 2, text.centre().x, text.right() - 2}) {
        const Vec2 at{x, text.centre().y};
        press(at);
        wait(1.3F);
        release(at);
        ASSERT_TRUE(bubble.isVisible()) << x;
        const Vec2 local = at - dialog().screenBounds().origin();
        EXPECT_FLOAT_EQ(bubble.position().x, std::clamp(local.x - width / 2, 0.F, 720 - width)) << x;
        EXPECT_FLOAT_EQ(bubble.position().y, local.y) << x;
        tap(dialog().child<Widget>("copyitem/reportbtn"));
    }
}

// A pull at the top inserts the older lines above: the lines in view stay where they stood, and then the content moves
// 20 down in 0.3 s, to show that lines came above.
TEST_P(ChatGeometry, OlderLinesComeAboveAndTheContentMoves20Down) {
    for (Id id = 1; id <= 25; ++id) store(ChatChannel::World, 0, id, std::string(150, 'w'));
    open({.page = ChatPage::World});
    const Id first = shownIds().front();
    ASSERT_GT(first, 1);
    ASSERT_GT(lines().innerSize().height, lines().size().height) << "the lines fill the view";
    lines().scrollToTop();
    step();
    const auto y = [&] { return row(first).screenBounds().y; };
    const float before = y();
    wheel(lines().screenBounds().centre(), 1);  // at the top already: a pull past it
    step();
    ASSERT_LT(shownIds().front(), first) << "older lines came";
    EXPECT_LE(y(), before) << "the lines in view stay where they stood, a frame into the move";
    EXPECT_GT(y(), before - 10);
    wait(0.3F);
    EXPECT_FLOAT_EQ(y(), before - 20);
}

// A later page of the friend search leaves the players in view where they stood, and then moves the list's content
// 20 up in 0.3 s.
TEST_P(ChatGeometry, AFriendSearchsLaterPageMovesTheList20Up) {
    dd.myfriends = createFriendTable();
    const auto page = [this](Long number) {
        std::vector<Field> rows;
        for (Id uid = 100 * number; uid < 100 * number + 10; ++uid) {
            for (const Field& field :
                 {Field(uid), Field(FixedText{"Anna", 15}), Field(1), Field(0), Field(FixedText{"", 15}),
                  Field(FixedText{"", 3}), Field(0), Field(1), Field(FixedText{"", 31}), Field(10), Field(500)})
                rows.push_back(field);
        }
        receive(Qmb_SerachFriend, 0, 30, number, 10, rows);
        wait(0.1F);
    };
    open({.page = ChatPage::World});
    tap(dialog().child<Widget>("btns/friends"));
    wait(1);
    tap(dialog().child<Widget>("friendpanel/addfriend/addbtn"));
    receive(Qmb_RecommendFriend, 0, 0);
    wait(0.5F);
    dialog().child<EditBox>("friendpanel/searchbg/input/box").setText("Anna");
    tap(dialog().child<Widget>("friendpanel/searchbg/sure"));
    page(1);
    wait(0.5F);
    auto& found = dialog().child<RowTable>("friendpanel/searchlist");
    ASSERT_EQ(found.rowCount(), 10);
    found.scrollToBottom();
    step();
    const auto y = [&] { return found.findRow(9)->screenBounds().y; };
    const float before = y();
    wheel(found.screenBounds().centre(), -1);  // at the end already: a pull past it
    page(2);
    ASSERT_EQ(found.rowCount(), 20);
    wait(0.3F);
    EXPECT_FLOAT_EQ(y(), before + 20);
}

INSTANTIATE_TEST_SUITE_P(Phones, ChatGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
