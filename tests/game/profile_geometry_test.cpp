// Where the settings and ranking screens stand, at both phone heights: the numbers they keep whatever their look.
#include <algorithm>
#include <string>
#include <vector>

#include "app/screens/screens.h"
#include "engine/ui/scroll_view.h"
#include "framework/screens/profile.h"
#include "game/kit/row_table.h"
#include "message/city/affairs.h"
#include "message/events/rewards.h"
#include "message/personal/profile.h"
#include "native/http.h"
#include "state/qz.h"
#include "tests/game/geometry.h"
#include "tests/game/screen_geometry.h"

namespace qelt::test {
namespace {

class ProfileGeometry : public ScreensAtPhoneHeights {};

// The rankings: the views are 720 by H − 319 under the bar; the lists leave 270 for the tabs, the search and the
// strips, 205 without the search, 200 in a cross-server room.
TEST_P(ProfileGeometry, TheRankingsListsLeaveTheirBarsTheirRoom) {
    const auto ranks = [&] { pump(Message(Qmb_GetUserRankInfo.id, 0, 0, 1, 2, 3, 4)); };  // the wait ends with it
    Widget& screen = open(screen::personRank, RankingScope::Home);
    ranks();
    expectPlaces(screen, {{"", {kAny, kAny, 720, heightMinus(214)}}, {"mainInfo", {0, 0, 720, heightMinus(319)}}});
    tap(screen.child("mainInfo/prank/prank_btn"));
    wait(0.5F);
    expectPlaces(screen, {{"rankInfo", {0, 0, 720, heightMinus(319)}},
                          {"rankInfo/search", {10, kAny, 700, 61}},
                          {"rankInfo/top", {11.5F, kAny, 697, 60}},
                          {"rankInfo/rankArea", {kAny, kAny, kAny, heightMinus(589)}}});
    // The name box is its field less 40 by its field less 2, its middle at (5 + half its width, 5 over the field's).
    const Size field = screen.child("rankInfo/search/input_bg").size();
    expectPlaces(screen, {{"rankInfo/search/input_bg/searchBox", {5, 6, field.width - 40, field.height - 2}}});
    pop.onClosePopDialog(screen::personRank);
    wait(1);
    open(screen::personRank, RankingScope::Home);
    ranks();
    tap(screen.child("mainInfo/urank/urank_btn"));
    wait(0.5F);
    EXPECT_FALSE(screen.child("rankInfo/search").isVisible());
    expectPlaces(screen, {{"rankInfo/top", {11.5F, kAny, 697, 60}},
                          {"rankInfo/rankArea", {kAny, kAny, kAny, heightMinus(524)}}});
    pop.onClosePopDialog(screen::personRank);
    wait(1);
    open(screen::personRank, RankingScope::CrossServer);
    expectPlaces(screen, {{"rankInfo1", {0, 0, 720, heightMinus(319)}},
                          {"rankInfo1/top", {11.5F, kAny, 697, 60}},
                          {"rankInfo1/rankArea", {kAny, kAny, kAny, heightMinus(519)}}});
}

// The rankings' two cards share the screen, and the room that a taller phone adds goes to their pictures rather than
// to empty frames: no more of the page shows nothing than the cards' padding, gaps and figure boxes, a quarter of it.
// Grown that large, the pictures are drawn ones, which stay sharp.
TEST_P(ProfileGeometry, TheRankingsCardsGiveTheRoomToTheirPictures) {
    Widget& screen = open(screen::personRank, RankingScope::Home);
    pump(Message(Qmb_GetUserRankInfo.id, 0, 0, 1, 2, 3, 4));
    wait(0.5F);
    EXPECT_LE(emptyShare(screen.child("mainInfo")), 0.25F) << "at height " << height();
    EXPECT_EQ(softEmoji(screen.child("mainInfo")), std::vector<std::string>()) << "at height " << height();
}

// A players' list opens at its top; a later page leaves the rows in view where they stood and then moves the list's
// content 20 up in 0.3 s, so that the new rows come into view from below. The first page moves nothing.
TEST_P(ProfileGeometry, TheRankingsLaterPageMovesTheList20Up) {
    Widget& screen = open(screen::personRank, RankingScope::Home);
    pump(Message(Qmb_GetUserRankInfo.id, 0, 0, 1, 2, 3, 4));
    tap(screen.child("mainInfo/prank/prank_btn"));
    wait(0.5F);
    const auto page = [this](Long first) {
        std::vector<Field> rows;
        for (Long rank = first; rank < first + 10; ++rank) {
            for (const Field& field :
                 {Field(rank), Field(Long(900000 + rank)), Field(1), Field(FixedText{"Ada", 15}), Field(0), Field(0),
                  Field(FixedText{"", 3}), Field(FixedText{"", 15}), Field(SuperLong{1000 - rank})})
                rows.push_back(field);
        }
        receive(Qmb_GetRankUser, 0, 0, 0, 0, 0, 10, rows);
    };
    auto& list = screen.child<RowTable>("rankInfo/rankArea");
    page(1);
    wait(0.5F);
    ASSERT_GT(list.innerSize().height, list.size().height);
    EXPECT_FLOAT_EQ(list.offset().y, list.size().height - list.innerSize().height) << "at its top";
    const Widget* first = list.findRow(0);
    ASSERT_NE(first, nullptr);
    const float before = first->screenBounds().y;
    page(11);
    step();
    EXPECT_GE(list.findRow(0)->screenBounds().y, before) << "the rows in view stay, a frame into the move";
    EXPECT_LT(list.findRow(0)->screenBounds().y, before + 10);
    wait(0.35F);
    EXPECT_FLOAT_EQ(list.findRow(0)->screenBounds().y, before + 20);
}

// The settings: 720 by H − 214; the main, server and account pages 120 shorter, the others 110; the push page
// scrolls over 800; the servers the account service lists stand in rows of 720 by 136 from the top of theirs.
TEST_P(ProfileGeometry, TheSettingsPagesLeaveTheBarAndTheirMargin) {
    Widget& screen = open(screen::gameSet, SettingsPage::Main);
    expectPlaces(screen, {{"", {kAny, kAny, 720, heightMinus(214)}}, {"main", {kAny, 15, 720, heightMinus(334)}}});
    for (const char* page : {"warn", "sound", "push", "language"}) {
        tap(screen.child(std::string("main/") + page));
        wait(0.2F);
        const char* body = page == std::string_view("language") ? "langPage" : "";
        const std::string name = *body != 0 ? body : std::string(page) + "Page";
        expectPlaces(screen, {{name, {kAny, 5, 720, heightMinus(324)}}});
        tap(screen.child("return"));
        wait(0.2F);
    }
    tap(screen.child("main/push"));
    wait(0.2F);
    EXPECT_EQ(static_cast<ScrollView&>(screen.child("pushPage")).innerSize().height, std::max(800, height() - 324));
    tap(screen.child("return"));
    wait(0.2F);
    tap(screen.child("main/account"));
    wait(0.2F);
    expectPlaces(screen, {{"connect", {kAny, 15, 720, heightMinus(334)}}});
    // The server page stands as the account page does; its rows, 720 by 136, fill from the top.
    tap(screen.child("return"));
    wait(0.2F);
    const auto service = makeInlineHttp([](const std::string&, const std::string&) -> Http::Answer {
        return "ret:0,count:3,serverid:1|serverName:North|birthday:10,serverid:2|serverName:South|birthday:20,"
               "serverid:3|serverName:East|birthday:30";
    });
    Http* const held = qz.http;
    qz.http = service.get();
    tap(screen.child("main/server"));
    wait(0.2F);
    qz.http = held;
    expectPlaces(screen, {{"serverPage", {kAny, 15, 720, heightMinus(334)}}});
    auto& servers = screen.child<RowTable>("serverPage/mainArea/server_list");
    const Rect area = servers.screenBounds();
    for (int n = 0; n < 3; ++n) {
        const Widget* row = servers.findRow(n);
        ASSERT_NE(row, nullptr) << "server " << n;
        const Rect at = row->screenBounds();
        EXPECT_EQ(at, (Rect{area.x, area.top() - 136 * float(n + 1), 720, 136})) << "server " << n;
    }
}

// The picker covers the screen; its wheel's rows are 720 by 40, their texts in the middle. It opens with the chosen
// entry of the middle copy of its hundred in the wheel's middle.
TEST_P(ProfileGeometry, ThePickersRowsTakeTheWidth) {
    Widget& picker = open(screen::selectScroll,
                          ScrollChoices{.data = {"English", "Français", "Deutsch"}, .title = "Language", .index = 1});
    expectPlaces(picker, {{"", {0, 0, 720, float(height())}}, {"box/area/wheel", {0, kAny, 720, kAny}}});
    auto& wheel = picker.child<RowTable>("box/area/wheel");
    EXPECT_EQ(wheel.middleRow(), 50 * 3 + 1);
    const Widget* row = wheel.findRow(wheel.middleRow());
    ASSERT_NE(row, nullptr);
    expectPlaces(*row, {{"", {0, kAny, 720, 40}}});
    EXPECT_FLOAT_EQ(row->child("label").bounds().centre().x, 360);
    EXPECT_NEAR(row->screenBounds().centre().y, wheel.screenBounds().centre().y, 0.5F);
    // Its head is every dialog's: a 72 high band across the box, the close button 72 square in its corner.
    const Rect box = picker.child("box").screenBounds(), close = picker.child("box/close").screenBounds();
    EXPECT_EQ(close.size(), (Size{72, 72}));
    EXPECT_EQ(close.right(), box.right() - 2);
    EXPECT_EQ(close.top(), box.top() - 2);
}

// Another player's card: the whole screen, its main area 110 shorter and its statistics 470 shorter than the screen.
TEST_P(ProfileGeometry, ThePlayersCardLeavesTheTitleAndItsHead) {
    Widget& card = open(screen::power2, std::int64_t{900010});
    const float full = float(height());
    expectPlacesIn(card, {{"", {0, 0, 720, full}},
                          {"mainArea", {kAny, 0, kAny, full - 110}},
                          {"mainArea/listcontain", {kAny, 0, kAny, full - 470}}});
    EXPECT_EQ(card.child("title").parent()->bounds(), (Rect{0, full - 105, 720, 105}));
    EXPECT_EQ(card.child("mainArea").parent()->bounds(), (Rect{0, 0, 720, full - 105}))
        << "the background, on the foot";
}

// The commander's profile, in its H − 214: the tabs 85 under the 105 of title, the pages h − 190 under them, the
// profile block from h − 462, the record h − 517 high in 15 rows of 51; the boosts' list h − 200.
TEST_P(ProfileGeometry, TheCommandersRecordStandsInRowsOf51) {
    Widget& screen = open(screen::powerInfo, ProfileTab::Overview);
    pump(Message(Qmb_City_UserInfo.id, 0, dd.uid, FixedText{"Pip", 15}, 4, FixedText{"Hope", 15}, 6, 7, 8,
                 FixedText{"DWN", 3}, FixedText{"Dawn", 15}, std::vector<Long>(25, 0)));
    wait(0.1F);
    ASSERT_TRUE(screen.child("view/statsList").isVisible());
    const float h = heightMinus(214);
    expectPlacesIn(screen, {{"", {0, kAny, 720, h}},
                            {"topNavi", {kAny, h - 190, kAny, 85}},
                            {"view", {kAny, 0, kAny, h - 190}},
                            {"view/top", {kAny, h - 462, kAny, 272}},
                            {"view/statsList", {kAny, 0, kAny, h - 517}},
                            {"masking", {0, 0, 720, h - 105}}});
    auto& list = static_cast<ScrollView&>(screen.child("view/statsList"));
    const float content = std::max(765.0F, list.size().height);
    EXPECT_EQ(list.innerSize().height, content);
    const auto& rows = list.innerContainer().children();
    ASSERT_EQ(rows.size(), 15U);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k]->bounds().y, content - 51 * float(k + 1)) << "row " << k;
        EXPECT_EQ(rows[k]->bounds().height, 51) << "row " << k;
    }
    tap(screen.child("topNavi/navi2"));
    wait(0.2F);
    expectPlacesIn(screen, {{"boosts/main", {kAny, 0, kAny, h - 200}}});
    // Each switch to the boosts fills their list again from its top.
    auto& boosts = screen.child<ScrollView>("boosts/main");
    ASSERT_GT(boosts.innerSize().height, boosts.size().height);
    boosts.scrollToBottom();
    tap(screen.child("topNavi/navi1"));
    wait(0.2F);
    tap(screen.child("topNavi/navi2"));
    wait(0.2F);
    EXPECT_FLOAT_EQ(boosts.offset().y, boosts.size().height - boosts.innerSize().height) << "at its top";
}

// The invitation codes take the whole screen, over the bottom bar, as the club that opens them does.
TEST_P(ProfileGeometry, TheInvitationCodesTakeTheWholeScreen) {
    Widget& screen = open(screen::Invitation);
    wait(0.5F);
    expectPlaces(screen, {{"", {0, 0, 720, float(height())}}});
}

// The four milestones that earn invite points read as separate lines: two that share a line keep a clear gap, so
// that one's "level 12" does not run into the next one's words.
TEST_P(ProfileGeometry, TheInvitationMilestonesKeepClearOfEachOther) {
    Widget& screen = open(screen::Invitation);
    wait(0.5F);
    std::vector<Rect> milestones;
    for (const char* name : {"Label3", "Label4", "Label5", "Label6"}) {
        milestones.push_back(placeAt(screen, std::string("list1/info/") + name).screenBounds());
    }
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        for (std::size_t j = i + 1; j < milestones.size(); ++j) {
            const Rect& a = milestones[i];
            const Rect& b = milestones[j];
            if (a.y >= b.top() || b.y >= a.top()) continue;  // on different lines
            const float gap = std::max(b.x - a.right(), a.x - b.right());
            EXPECT_GE(gap, 24) << "milestones " << i + 3 << " and " << j + 3 << " at height " << height();
        }
    }
}

// The milestones take the height that a taller phone adds, so that the page does not end in an empty third.
TEST_P(ProfileGeometry, TheInvitationMilestonesTakeTheRoom) {
    Widget& screen = open(screen::Invitation);
    wait(0.5F);
    const float lastRow = placeAt(screen, "list1/info/Label6").parent()->screenBounds().y;
    const float entry = placeAt(screen, "list1/chatInput").screenBounds().top();
    EXPECT_LT(lastRow - entry, 0.15F * float(height())) << "empty above the code entry, at height " << height();
}

// A player holds at most three codes of his own, from the headquarters' levels 7, 9 and 11: the codes panel is as
// tall as that needs, and does not leave most of itself an empty box under them.
TEST_P(ProfileGeometry, TheCodesPanelFitsThreeCodes) {
    Widget& screen = open(screen::Invitation);
    const FixedText code{"Q0007A", 6};
    pump(Message(Qmb_GetInvitationCodeInfo.id, 0, 132, 10, 0, 0, 3, code, 1, 0, code, 0, 0, code, 0, 0));
    wait(0.5F);
    tap(screen.child("oper/view"));
    wait(0.5F);
    const Rect panel = placeAt(screen, "pop/#1").screenBounds();
    const Rect last = placeAt(screen, "pop/listview/#3").screenBounds();
    EXPECT_GE(last.y, panel.y) << "the third code inside the panel, at height " << height();
    EXPECT_LT(last.y - panel.y, 100) << "empty under the third code, at height " << height();
}

INSTANTIATE_TEST_SUITE_P(Phones, ProfileGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
