// Where the alliance's own screens stand, at both phone heights: the numbers they keep whatever their look.
#include "app/screens/screens.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_view.h"
#include "framework/screens/alliance.h"
#include "game/kit/row_table.h"
#include "message/union/board.h"
#include "message/union/lists.h"
#include "message/union/membership.h"
#include "message/union/perks.h"
#include "tests/game/build_fixture.h"
#include "tests/game/geometry.h"

namespace qelt::test {
namespace {

class AllianceGeometry : public AtPhoneHeights<BuildFixture> {
protected:
    AllianceGeometry() { registerScreens(); }

    // A page of the alliances' ranking from `first`, each an "[IRN] Iron Wolves" of that rank, in relation `relation`
    // to the player's, answering the list of `kind`.
    void receiveRankedAlliances(Long first, Long count, Long relation, Long kind) {
        std::vector<Field> rows;
        for (Long rank = first; rank < first + count; ++rank) {
            for (const Field& field :
                 {Field(rank), Field(rank), Field(FixedText{"IRN", 3}), Field(FixedText{"Iron Wolves", 15}), Field(1),
                  Field(SuperLong{900}), Field(relation), Field(5), Field(50), Field(0), Field(0)})
                rows.push_back(field);
        }
        receive(Qmb_union_GetRankAlly, 0, 5000, 0, 0, 0, 9, kind, count, rows);
    }

    // The alliance ranking, from the join page's second tab; the join page waits for its first list.
    Widget* openRankingFromJoinPage() {
        pop.onShowPopDialog(screen::noUnion, NoUnionPage::Join);
        wait(1);
        receive(Qmb_GetRecommendAllyList, 0, 0);
        wait(0.5F);
        tap(pop.getDialog(screen::noUnion)->child<Widget>("union_join/tabs/tab2"));
        wait(1);
        return pop.getDialog(screen::unionRank);
    }
};

// The event log: the whole screen, its list 720 by H − 110 from the bottom, the indicator 10 above it.
TEST_P(AllianceGeometry, TheEventLogsListLeavesTheBar) {
    dd.myUnion.set("unionid", 9);
    pop.onShowPopDialog(screen::unionHistory);
    wait(1);
    Widget* log = pop.getDialog(screen::unionHistory);
    ASSERT_NE(log, nullptr);
    expectPlaces(*log, {{"", {kAny, kAny, 720, float(height())}},
                        {"list", {0, 0, 720, heightMinus(110)}},
                        {"waiting", {kAny, 10, kAny, 40}}});
}

// The inner ranking: its panel all but the title, its list 390 shorter than the screen.
TEST_P(AllianceGeometry, TheInnerRankingsListLeavesItsTabs) {
    dd.myUnion.set("unionid", 9);
    pop.onShowPopDialog(screen::unionInnerRank);
    wait(1);
    Widget* ranking = pop.getDialog(screen::unionInnerRank);
    ASSERT_NE(ranking, nullptr);
    expectPlacesIn(*ranking, {{"list", {0, kAny, 720, heightMinus(390)}}});
    EXPECT_EQ(ranking->child<RowTable>("list").model("row").placement().down.size->units, 111);
}

// The board: its list 720 by H − 243, 134 above the bottom, its indicators' middles at H − 137 and 130; a post 700 wide
// and 80 higher than its text, at least 120, its title line down to 48 and its text 650 wide from 60 under the
// post's top.
TEST_P(AllianceGeometry, TheBoardsPostsGrowWithTheirText) {
    dd.myUnion.set("unionid", 9);
    pop.onShowPopDialog(screen::unionMessage, std::int64_t{0});
    wait(1);
    Widget* board = pop.getDialog(screen::unionMessage);
    ASSERT_NE(board, nullptr);
    const auto line = [](Id id, std::string text) {
        return std::vector<Field>{id,
                                  5000,
                                  9,
                                  FixedText{"Ada", 15},
                                  2,
                                  9,
                                  FixedText{"ABC", 3},
                                  5,
                                  FixedText{std::move(text), 511},
                                  FixedText{"cn", 15},
                                  11};
    };
    receive(Qmb_union_GetAllyCommentList, 0, 1, 9, 0, 0, 2, line(2, "Short"), line(1, std::string(300, 'w') + " end"));
    wait(0.6F);
    expectPlacesIn(*board, {{"list", {0, 134, 720, heightMinus(243)}}});
    for (const auto& [indicator, middle] : {std::pair{"waitTop", heightMinus(137)}, {"waitBottom", 130.0F}}) {
        Widget& waiting = board->child<Widget>(indicator);
        waiting.setVisible(true);
        wait(0.1F);
        EXPECT_EQ(waiting.screenBounds().centre().y - board->screenBounds().y, middle) << indicator;
        waiting.setVisible(false);
    }
    auto& list = board->child<RowTable>("list");
    for (const int at : {0, 1}) {
        ASSERT_NE(list.findRow(at), nullptr);
        const Node& post = *list.findRow(at);
        const Rect text = post.child("text").bounds();
        EXPECT_EQ(post.size().width, 700) << at;
        EXPECT_EQ(post.size().height, std::max(120.0F, 60 + text.height + 20)) << at;
        EXPECT_EQ(text.width, 650) << at;
        EXPECT_EQ(post.size().height - text.top(), 60) << at;
        EXPECT_EQ(post.size().height - placeAt(post, "#1").bounds().y, 48) << at << ": the title line";
    }
    EXPECT_GT(list.findRow(1)->size().height, 120) << "a long post grows";
}

// The board's compose panel rises from its own height under its place, fast at first, and rests there in 0.3 s.
TEST_P(AllianceGeometry, TheBoardsComposePanelRisesFromUnderItsPlace) {
    dd.myUnion.set("unionid", 9);
    pop.onShowPopDialog(screen::unionMessage, std::int64_t{0});
    wait(1);
    Widget& board = *pop.getDialog(screen::unionMessage);
    auto& compose = board.child<Widget>("compose");
    tap(board.child<Widget>("write"));
    ASSERT_TRUE(compose.isVisible());
    const float rise = compose.size().height;
    EXPECT_EQ(compose.size(), board.size()) << "over the whole board";
    wait(0.05F);
    EXPECT_GT(compose.position().y, -0.5F * rise) << "more than half the way in a sixth of the time";
    EXPECT_LT(compose.position().y, 0);
    wait(0.3F);
    EXPECT_EQ(compose.position(), (Vec2{0, 0}));
}

// Older posts come under the board's last post: the posts in view stay where they stood, and then the list's content
// moves 20 up in 0.3 s.
TEST_P(AllianceGeometry, TheBoardsOlderPostsMoveTheList20Up) {
    dd.myUnion.set("unionid", 9);
    pop.onShowPopDialog(screen::unionMessage, std::int64_t{0});
    wait(1);
    Widget& board = *pop.getDialog(screen::unionMessage);
    const auto posts = [this](Id newest, Id oldest, Id minid) {
        std::vector<Field> rows;
        for (Id id = newest; id >= oldest; --id) {
            for (const Field& field : {Field(id), Field(5000), Field(9), Field(FixedText{"Ada", 15}), Field(2),
                                       Field(9), Field(FixedText{"ABC", 3}), Field(5), Field(FixedText{"Hello", 511}),
                                       Field(FixedText{"cn", 15}), Field(11)})
                rows.push_back(field);
        }
        receive(Qmb_union_GetAllyCommentList, 0, 1, 9, 0, minid, int(newest - oldest + 1), rows);
    };
    posts(20, 11, 0);
    wait(0.6F);
    auto& list = board.child<RowTable>("list");
    ASSERT_EQ(list.rowCount(), 10);
    list.scrollToBottom();
    step();
    const auto y = [&] { return list.findRow(9)->screenBounds().y; };
    const float before = y();
    wheel(list.screenBounds().centre(), -1);  // at the end already: a pull past it
    posts(10, 6, 11);
    step();
    ASSERT_EQ(list.rowCount(), 15);
    EXPECT_GE(y(), before) << "the posts in view stay where they stood, a frame into the move";
    EXPECT_LT(y(), before + 10);
    wait(0.3F);
    EXPECT_FLOAT_EQ(y(), before + 20);
}

// Without an alliance: the screen above the bottom bar, its pages all but the title, their main areas 522 shorter
// than the screen (the confirmation's 622, which its card fills); the badges three a line, 220
// apart from 140, in lines of 200 from 120 under the top of a grid of 4000 that leaves 203 of its page; the join
// page's tabs 85 at its top, its lists 720 by H − 538 from 127 above its foot, the recommended rows 145 apart and
// the invitations 110 apart, both from 15, the refresh button's middle at (360, 50), and the ranking 720 by H − 418.
TEST_P(AllianceGeometry, TheJoinPagesListsLeaveTabsAndRefresh) {
    pop.onShowPopDialog(screen::noUnion, NoUnionPage::Start);
    wait(1);
    Widget* screen = pop.getDialog(screen::noUnion);
    ASSERT_NE(screen, nullptr);
    const float page = heightMinus(319);
    expectPlacesIn(*screen, {{"", {0, 0, 720, heightMinus(214)}},
                             {"union_1", {0, 0, 720, page}},
                             {"union_1/#2", {0, 115, 720, heightMinus(522)}}});
    // The settings, name and confirmation pages, as the wizard's steps show them.
    for (const auto& [page, foot, main] :
         {std::tuple{"union_3", 115, 522}, {"union_4", 115, 522}, {"union_5", 215, 622}}) {
        screen->show("union_1", false);
        screen->show(page, true);
        wait(0.1F);
        expectPlacesIn(*screen, {{std::string(page) + "/#2", {0, float(foot), 720, heightMinus(float(main))}}});
        screen->show(page, false);
    }
    // The confirmation's card fills its main area down to the button's foot: the badge's band and the four rows of
    // settings share the taller phone's room, the band four parts and each row one.
    screen->show("union_1", false);
    screen->show("union_5", true);
    wait(0.1F);
    const float spare = heightMinus(1280);
    expectPlacesIn(*screen, {{"union_5/#2/#1", {16, 215, 688, heightMinus(622)}},
                             {"union_5/#2/#1/#1", {36, kAny, 648, 282 + spare / 2}},
                             {"union_5/#2/#1/#5", {36, 235, 648, 68 + spare / 8}},
                             {"union_5/mark", {kAny, kAny, 150, 150}}});
    screen->show("union_5", false);
    screen->show("union_1", true);
    wait(0.1F);
    tap(screen->child<Widget>("union_1/create"));
    wait(0.5F);
    auto& marks = screen->child<ScrollView>("union_2/marks");
    expectPlacesIn(*screen, {{"union_2/marks", {0, kAny, 720, heightMinus(522)}}});
    const float grid = marks.innerSize().height;
    EXPECT_EQ(grid, 4000);
    for (const auto& [n, x, y] : {std::tuple{1, 140, 120}, {3, 580, 120}, {4, 140, 320}, {60, 580, 3920}}) {
        const Vec2 middle = placeAt(marks.innerContainer(), "grid/@" + std::to_string(n)).bounds().centre();
        EXPECT_EQ(middle, (Vec2{float(x), grid - float(y)})) << "badge " << n;
    }

    pop.onClosePopDialog(screen::noUnion);
    wait(1);
    pop.onShowPopDialog(screen::noUnion, NoUnionPage::Join);
    wait(1);
    const auto recommended = [this](Id count) {
        std::vector<Field> rows;
        for (Id id = 11; id < 11 + count; ++id) {
            for (const Field& field : {Field(id), Field(1), Field(1), Field(FixedText{"IRN", 3}),
                                       Field(FixedText{"Iron Wolves", 15}), Field(SuperLong{900})})
                rows.push_back(field);
            for (int column = 0; column < 8; ++column) rows.push_back(Field(1));
        }
        receive(Qmb_GetRecommendAllyList, 0, count, rows);
    };
    recommended(2);
    wait(0.5F);
    expectPlacesIn(*screen, {{"union_join", {0, 0, 720, page}},
                             {"union_join/tabs", {0, page - 85, 720, 85}},
                             {"union_join/list", {0, 127, 720, heightMinus(538)}}});
    const Rect refresh = placeAt(*screen, "union_join/refresh").bounds();
    EXPECT_EQ(refresh.centre(), (Vec2{360, 50}));
    auto& list = screen->child<ScrollView>("union_join/list");
    const Rect first = placeAt(list.innerContainer(), "@1").bounds(),
               second = placeAt(list.innerContainer(), "@2").bounds();
    EXPECT_EQ(first.x, 15);
    EXPECT_EQ(first.y - second.y, 145);
    EXPECT_EQ(list.innerSize().height, heightMinus(538)) << "a short list is as high as its view";
    EXPECT_EQ(first.y, list.innerSize().height - 145) << "row n stands 145 n under the content's top";
    recommended(12);
    wait(0.5F);
    EXPECT_EQ(list.innerSize().height, 145 * 12) << "a long one as high as its rows";
    list.scrollToBottom();
    step();
    EXPECT_EQ(placeAt(list.innerContainer(), "@12").bounds().y, 0);

    // The invitations and applications stand 110 apart in a list of the same place and size.
    tap(screen->child<Widget>("union_join/tabs/tab3"));
    wait(0.5F);
    std::vector<Field> invites;
    for (const int type : {1, 2}) {
        for (const Field& field : {Field(type), Field(5000), Field(3), Field(11), Field(FixedText{"IRN", 3}),
                                   Field(FixedText{"Iron Wolves", 15}), Field(4)})
            invites.push_back(field);
    }
    receive(Qmb_GetMyAllyInvites, 0, 2, invites);
    wait(0.5F);
    expectPlacesIn(*screen, {{"union_join/joinList", {0, 127, 720, heightMinus(538)}}});
    auto& invitations = screen->child<ScrollView>("union_join/joinList");
    const Rect invitation = placeAt(invitations.innerContainer(), "#1").bounds(),
               application = placeAt(invitations.innerContainer(), "#2").bounds();
    EXPECT_EQ(invitation.x, 15);
    EXPECT_EQ(invitation.y - application.y, 110);
    EXPECT_EQ(invitation.y, invitations.innerSize().height - 110);

    tap(screen->child<Widget>("union_join/tabs/tab2"));
    wait(1);
    Widget* ranking = pop.getDialog(screen::unionRank);
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->size(), (Size{720, heightMinus(418)}));
    expectPlaces(*ranking, {{"list", {0, 4, 720, heightMinus(418)}}, {"waiting", {kAny, 4, kAny, kAny}}});
}

// A member's place in the inner ranking: its number in the middle of the 76 of its badge, and 5 higher on the third
// tag.
TEST_P(AllianceGeometry, TheInnerRankingsNumberStandsOnItsTag) {
    dd.myUnion.set("unionid", 9);
    pop.onShowPopDialog(screen::unionInnerRank);
    wait(1);
    Widget& ranking = *pop.getDialog(screen::unionInnerRank);
    std::vector<Field> members;
    for (const Long rank : {5, 50, 500, 5000}) {
        for (const Field& field :
             {Field(rank), Field(rank), Field(FixedText{"Ada", 15}), Field(1), Field(900), Field(50), Field(1)})
            members.push_back(field);
    }
    receive(Qmb_GetAllyStatRank, 0, 1, 1, 0, 4, members);
    wait(0.5F);
    auto& list = ranking.child<RowTable>("list");
    for (const auto& [row, y] : {std::pair{1, 38.0F}, {2, 38.0F}, {3, 43.0F}, {4, 38.0F}}) {
        const Node& place = list.findRow(row - 1)->child("place");
        EXPECT_EQ(place.size(), (Size{76, 76})) << "row " << row;
        EXPECT_EQ(place.child("number").bounds().centre(), (Vec2{38, y})) << "row " << row;
    }
}

// A member's card, over the inner ranking and over the member list: 540 high for a viewer who manages from there
// (a deputy in the ranking, a captain in the list), 440 for anyone else, its close button's middle 25 under its top.
TEST_P(AllianceGeometry, AMembersCardIsTallForThoseWhoManage) {
    const std::vector<Field> member{Field(9),   Field(1), Field(5000), Field(FixedText{"Ada", 15}),
                                    Field(900), Field(3), Field(12),   Field(2),
                                    Field(77),  Field(3), Field(0),    Field(0),
                                    Field(0),   Field(0), Field(0),    Field(44)};
    const auto expectCard = [&](const Widget& screen, float tall, const char* who) {
        const Node& card = screen.child("card");
        ASSERT_TRUE(card.isVisible()) << who;
        EXPECT_EQ(card.size().height, tall) << who;
        EXPECT_FLOAT_EQ(card.screenBounds().top() - card.child("close").screenBounds().centre().y, 25) << who;
    };
    dd.myUnion.set("unionid", 9).set("unionflag", std::string("ABC"));
    pop.onShowPopDialog(screen::unionInnerRank);
    wait(1);
    Widget& ranking = *pop.getDialog(screen::unionInnerRank);
    for (const auto& [mine, tall] : {std::pair{6, 540.0F}, {5, 540.0F}, {4, 440.0F}, {1, 440.0F}}) {
        dd.myUnion.set("unionofficial", mine);
        receive(Qmb_GetAllyMemberBrief, 0, member);
        wait(0.1F);
        expectCard(ranking, tall, "the ranking's");
    }
    pop.onClosePopDialog(screen::unionInnerRank);
    wait(1);

    pop.onShowPopDialog(screen::unionMember);
    wait(1);
    Widget& list = *pop.getDialog(screen::unionMember);
    receive(Qmb_rpc_getUnionMembersNum, 0, FixedText{"ABC", 3}, 0, 0, 1, 0, 0, 0);
    for (const int rank : {6, 5, 4}) receive(Qmb_rpc_getUnionMembers, 0, FixedText{"ABC", 3}, rank, 0);
    wait(0.1F);
    tap(placeAt(list, "list/r3/head"));
    receive(Qmb_rpc_getUnionMembers, 0, FixedText{"ABC", 3}, 3, 1, member);
    wait(0.5F);
    for (const auto& [mine, tall] : {std::pair{4, 540.0F}, {3, 440.0F}}) {
        dd.myUnion.set("unionofficial", mine);
        tap(placeAt(list, "list/r3/content/grid/#1"));
        wait(0.1F);
        expectCard(list, tall, "the list's");
        tap(list.child<Widget>("card/close"));
        wait(0.1F);
    }
}

// A rank whose last member is removed closes, and opened again it shows nobody rather than the member who went; so do
// the deputies' seats once the last deputy is demoted.
TEST_P(AllianceGeometry, ARankThatLosesItsLastMemberShowsNobody) {
    const auto member = [](int uid, int rank, const char* name) {
        std::vector<Field> row{Field(uid), Field(rank), Field(5000), Field(FixedText{name, 15})};
        for (int column = 0; column < 12; ++column) row.push_back(Field(0));
        return row;
    };
    dd.myUnion.set("unionid", 9).set("unionflag", std::string("ABC")).set("unionofficial", 6);
    pop.onShowPopDialog(screen::unionMember);
    wait(1);
    Widget& list = *pop.getDialog(screen::unionMember);
    receive(Qmb_rpc_getUnionMembersNum, 0, FixedText{"ABC", 3}, 0, 0, 1, 0, 1, 0);
    receive(Qmb_rpc_getUnionMembers, 0, FixedText{"ABC", 3}, 6, 0);
    receive(Qmb_rpc_getUnionMembers, 0, FixedText{"ABC", 3}, 5, 1, member(7, 5, "Bea"));
    receive(Qmb_rpc_getUnionMembers, 0, FixedText{"ABC", 3}, 4, 0);
    tap(placeAt(list, "list/r3/head"));
    receive(Qmb_rpc_getUnionMembers, 0, FixedText{"ABC", 3}, 3, 1, member(9, 3, "Ada"));
    wait(0.5F);
    ASSERT_EQ(placeAt(list, "list/r3/content/grid/#1").child<Label>("name").text(), "Ada");
    EXPECT_EQ(list.child<Label>("list/r5/content/slot1/name").text(), "Bea");

    receive(Qmb_union_AllyMemberAction, 0, 4, 9);  // Ada removed
    wait(0.1F);
    EXPECT_FALSE(list.child("list/r3/content").isVisible());
    tap(placeAt(list, "list/r3/head"));
    wait(0.1F);
    ASSERT_TRUE(list.child("list/r3/content").isVisible());
    EXPECT_THROW(placeAt(list, "list/r3/content/grid/#1"), std::out_of_range);

    receive(Qmb_union_AllyMemberAction, 0, 2, 7);  // Bea demoted to captain
    wait(0.1F);
    tap(placeAt(list, "list/r5/head"));
    wait(0.1F);
    ASSERT_TRUE(list.child("list/r5/content").isVisible());
    EXPECT_NE(list.child<Label>("list/r5/content/slot1/name").text(), "Bea");
}

// The research, the help list, the festive tree and the member list take the whole screen, the member list's
// shade with it.
TEST_P(AllianceGeometry, TheFullScreensTakeTheWholeHeight) {
    dd.myUnion.set("unionid", 9);
    for (const ScreenKey<> key : {screen::unionTec, screen::unionHelp, screen::ChristmasTree, screen::unionMember}) {
        pop.onShowPopDialog(key);
        wait(1);
        Widget* shown = pop.getDialog(key);
        ASSERT_NE(shown, nullptr) << key.name;
        expectPlacesIn(*shown, {{"", {0, 0, 720, float(height())}}});
        pop.onClosePopDialog(key);
        wait(1);
    }
    pop.onShowPopDialog(screen::unionMember);
    wait(1);
    expectPlacesIn(*pop.getDialog(screen::unionMember), {{"mask", {0, 0, 720, float(height())}}});
}

// The contribution that helping every ally earned rises from the middle of the screen.
TEST_P(AllianceGeometry, HelpsContributionRisesFromTheMiddle) {
    dd.myUnion.set("unionid", 9).set("unionpoint", 0);
    pop.onShowPopDialog(screen::unionHelp);
    wait(1);
    ASSERT_NE(pop.getDialog(screen::unionHelp), nullptr);
    receive(Qmb_union_AllyHelpAction, 0, 50, 0, 0);
    const auto& notices = at("effect").children();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back()->position(), (Vec2{360, float(height()) / 2} - Vec2{60, 0}));
}

// The gold that renaming the alliance cost floats from the middle of the screen.
TEST_P(AllianceGeometry, ARenamesGoldFloatsFromTheMiddle) {
    dd.myUnion.set("unionid", 9).set("unionofficial", 6);
    dd.myinfo.set("gold", 5000);
    pop.onShowPopDialog(screen::unionOption);
    wait(1);
    ASSERT_NE(pop.getDialog(screen::unionOption), nullptr);
    const std::size_t before = at("effect").children().size();
    receive(Qmb_AllyNameAction, 0, 1, FixedText{"Iron Wolves", 15}, FixedText{"IRN", 3}, 0, 4000);
    const auto& notices = at("effect").children();
    ASSERT_GT(notices.size(), before);
    EXPECT_EQ(notices.back()->position(), (Vec2{360, float(height()) / 2} - Vec2{60, 0}));
}

// The badge panel keeps 160 above and below it whatever the height, so that a taller phone shows more of its sixty
// badges rather than an empty band under a panel of a short phone's size.
TEST_P(AllianceGeometry, TheBadgePanelGrowsWithThePhone) {
    dd.myUnion.set("unionid", 9).set("unionofficial", 6).set("totem", 3);
    pop.onShowPopDialog(screen::unionOption);
    wait(1);
    Widget* option = pop.getDialog(screen::unionOption);
    ASSERT_NE(option, nullptr);
    receive(Qmb_union_EditAllyCondition, 1, 0);  // refusals lift the waiting overlay too
    receive(Qmb_AllyNameAction, 1);
    tap(option->child<Widget>("list/row7"));
    wait(0.1F);
    ASSERT_TRUE(option->child<Widget>("mark").isVisible());
    expectPlacesIn(*option, {{"mark", {20, 160, 680, heightMinus(320)}}});
}

// The transport to an ally takes the whole screen.
TEST_P(AllianceGeometry, TheTransportTakesTheWholeScreen) {
    pop.onShowPopDialog(screen::transport, TransportReceiver{.touid = 8, .level = 20, .name = "Ada", .cid = 700});
    wait(1);
    Widget* transport = pop.getDialog(screen::transport);
    ASSERT_NE(transport, nullptr);
    expectPlacesIn(*transport, {{"", {0, 0, 720, float(height())}}});
}

// The home's shop and its diplomacy fill the home under its title and tabs, their masks over them and their lists
// over the rest under their bars, whatever the height.
TEST_P(AllianceGeometry, TheHomesShopAndDiplomacyFillItsHeight) {
    dd.myUnion.set("unionid", 9);
    pop.onShowPopDialog(screen::union_, UnionTab::Shop);
    wait(1);
    Widget& home = *pop.getDialog(screen::union_);
    const float room = home.size().height - 190;
    Widget* shop = pop.getDialog(screen::unionShop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(home.size().height, heightMinus(214));  // over the bottom bar
    expectPlaces(*shop, {{"", {0, 0, 720, room}}, {"mask", {0, 0, 720, room}}, {"list", {kAny, 10, kAny, kAny}}});
    EXPECT_FLOAT_EQ(placeAt(*shop, "list").bounds().top() + 8, placeAt(*shop, "tabs").bounds().y);

    pop.onShowPopDialog(screen::union_, UnionTab::Diplomacy);
    wait(1);
    Widget* diplomacy = pop.getDialog(screen::unionDiplomacy);
    ASSERT_NE(diplomacy, nullptr);
    expectPlaces(*diplomacy, {{"", {0, 0, 720, room}}, {"lists", {kAny, kAny, kAny, kAny}}});
    EXPECT_FLOAT_EQ(placeAt(*diplomacy, "lists").bounds().top() + 8, placeAt(*diplomacy, "filters").bounds().y);
}

// A tag stands against its alliance's name, "[IRN]Iron Wolves", in the diplomacy's rows and in its relation panel, as
// the rankings write it. The panel is only measured here, so it is shown as it stands.
TEST_P(AllianceGeometry, ADiplomacyTagStandsAgainstItsName) {
    dd.myUnion.set("unionid", 9);
    pop.onShowPopDialog(screen::union_, UnionTab::Diplomacy);
    wait(1);
    Widget& diplomacy = *pop.getDialog(screen::unionDiplomacy);
    receiveRankedAlliances(1, 1, 3, 9);
    wait(0.5F);
    const auto gap = [](const Node& in) {
        return placeAt(in, "name_text").screenBounds().x - placeAt(in, "short_text").screenBounds().right();
    };
    Widget* row = diplomacy.child<RowTable>("lists").findRow(0);
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(gap(*row), 0, 0.5F);
    diplomacy.child("pop").setVisible(true);
    wait(0.1F);
    EXPECT_NEAR(gap(diplomacy.child("pop")), 0, 0.5F);
}

// An alliance's place in the ranking: its number in the middle of the 76 of its tag, and 5 higher on the third tag.
TEST_P(AllianceGeometry, TheRankingsNumberStandsOnItsTag) {
    Widget* ranking = openRankingFromJoinPage();
    ASSERT_NE(ranking, nullptr);
    std::vector<Field> rows;
    for (const Long rank : {5, 50, 500, 5000}) {
        for (const Field& field :
             {Field(rank), Field(rank), Field(FixedText{"IRN", 3}), Field(FixedText{"Iron Wolves", 15}), Field(1),
              Field(SuperLong{900}), Field(1), Field(5), Field(50), Field(0), Field(0)})
            rows.push_back(field);
    }
    receive(Qmb_union_GetRankAlly, 0, 5000, 0, 0, 7, 9, 3, 4, rows);  // every relation
    wait(0.5F);
    auto& list = ranking->child<RowTable>("list");
    for (const auto& [row, y] : {std::pair{1, 38.0F}, {2, 38.0F}, {3, 43.0F}, {4, 38.0F}}) {
        expectPlaces(*list.findRow(row - 1),
                     {{"rankPlace", {kAny, kAny, 76, 76}}, {"rankPlace/rankNum", {kAny, kAny, kAny, kAny}}});
        EXPECT_EQ(placeAt(*list.findRow(row - 1), "rankPlace/rankNum").position(), (Vec2{38, y})) << "row " << row;
    }
}

// An alliance's marks stand at its row's right edge: the relation last, the application left of it, and a mark that
// is absent leaves no gap.
TEST_P(AllianceGeometry, TheRankingsMarksKeepToTheRowsEdge) {
    Widget& ranking = *openRankingFromJoinPage();
    struct Marks {
        Long rels, applying;
    };
    constexpr Marks kRows[]{{0, 1}, {3, 1}, {4, 0}, {0, 0}};
    std::vector<Field> rows;
    Long rank = 0;
    for (const Marks& marks : kRows) {
        ++rank;
        for (const Field& field :
             {Field(rank), Field(rank), Field(FixedText{"IRN", 3}), Field(FixedText{"Iron Wolves", 15}), Field(1),
              Field(SuperLong{900}), Field(marks.rels), Field(5), Field(50), Field(marks.applying), Field(0)})
            rows.push_back(field);
    }
    receive(Qmb_union_GetRankAlly, 0, 4, 0, 0, 7, 9, 3, 4, rows);
    wait(0.5F);
    auto& list = ranking.child<RowTable>("list");
    rank = 0;
    for (const Marks& marks : kRows) {
        const Node& row = *list.findRow(int(rank++));
        const Node &apply = row.child("apply"), &rels = row.child("rels");
        const float edge = row.size().width - 14;
        EXPECT_EQ(apply.isVisible(), marks.applying == 1) << "row " << rank;
        EXPECT_EQ(rels.isVisible(), marks.rels >= 3) << "row " << rank;
        if (rels.isVisible()) {
            EXPECT_EQ(rels.bounds().right(), edge) << "row " << rank;
        }
        if (apply.isVisible()) {
            EXPECT_EQ(apply.bounds().right(), rels.isVisible() ? rels.bounds().x - 12 : edge) << "row " << rank;
        }
    }
}

// The rights panel: a rank's tick stays under its rank's heading, so a right that only the leader holds shows under R6,
// however many ranks hold the right.
TEST_P(AllianceGeometry, TheRightsTicksStandUnderTheirRanks) {
    dd.myUnion.set("unionid", 9);
    pop.onShowPopDialog(screen::unionMember);
    wait(1);
    Widget* members = pop.getDialog(screen::unionMember);
    ASSERT_NE(members, nullptr);
    members->child<Widget>("rightsPanel").setVisible(true);
    wait(0.1F);
    const Node& rows = placeAt(*members, "rightsPanel/rows");
    const Node& all = placeAt(rows, "#1");
    const Node& leaderOnly = placeAt(rows, "#9");
    EXPECT_TRUE(leaderOnly.child("t6").isVisible());
    EXPECT_FALSE(leaderOnly.child("t1").isVisible());
    for (const char* rank : {"t6", "t5", "t4", "t3", "t2", "t1"}) {
        EXPECT_EQ(leaderOnly.child(rank).screenBounds().x, all.child(rank).screenBounds().x) << rank;
    }
    EXPECT_EQ(all.child("t1").screenBounds().right(), placeAt(*members, "rightsPanel/#2/#7").screenBounds().right());
}

// A later page of the inner ranking, the diplomacy list or the alliance ranking leaves the rows in view where they
// stood, and then moves the list's content 20 up in 0.3 s, so that the new rows come into view from below; the event
// log's moves 10.
TEST_P(AllianceGeometry, ALaterPageMovesTheListsContentUp) {
    // The tenth row is found by its path in a list, or by its index in a table.
    const auto pullPastTheEnd = [this](ScrollView& list, const std::string& tenth, auto&& page) {
        list.scrollToBottom();
        step();
        const auto y = [&] {
            if (auto* table = dynamic_cast<RowTable*>(&list)) return table->findRow(9)->screenBounds().y;
            return placeAt(list.innerContainer(), tenth).screenBounds().y;
        };
        const float before = y();
        wheel(list.screenBounds().centre(), -1);  // at the end already: a pull past it
        page();
        step();
        EXPECT_GE(y(), before) << "the rows in view stay where they stood, a frame into the move";
        EXPECT_LT(y(), before + 10);
        wait(0.3F);
        EXPECT_FLOAT_EQ(y(), before + 20);
    };
    dd.myUnion.set("unionid", 9);
    pop.onShowPopDialog(screen::unionInnerRank);
    wait(1);
    Widget& ranking = *pop.getDialog(screen::unionInnerRank);
    std::vector<Field> members;
    for (Long rank = 1; rank <= 15; ++rank) {
        for (const Field& field :
             {Field(rank), Field(100 + rank), Field(FixedText{"Ada", 15}), Field(1), Field(900), Field(50), Field(1)})
            members.push_back(field);
    }
    receive(Qmb_GetAllyStatRank, 0, 1, 1, 0, 15, members);  // the whole ranking, laid out ten at a time
    wait(0.5F);
    auto& rankingList = ranking.child<RowTable>("list");
    ASSERT_EQ(rankingList.rowCount(), 10);
    {
        SCOPED_TRACE("the inner ranking");
        pullPastTheEnd(rankingList, "", [] {});
    }
    EXPECT_EQ(rankingList.rowCount(), 15);
    pop.onClosePopDialog(screen::unionInnerRank);
    wait(1);

    pop.onShowPopDialog(screen::union_, UnionTab::Diplomacy);
    wait(1);
    Widget& diplomacy = *pop.getDialog(screen::unionDiplomacy);
    const auto page = [this](Long first, Long count) { receiveRankedAlliances(first, count, 3, 9); };
    page(1, 10);
    wait(0.5F);
    {
        SCOPED_TRACE("the diplomacy");
        pullPastTheEnd(diplomacy.child<ScrollView>("lists"), "#10", [&] { page(11, 5); });
    }
    pop.onClosePopDialog(screen::union_);
    wait(1);

    // The event log eases up by 10 only, once it holds more than ten entries.
    pop.onShowPopDialog(screen::unionHistory);
    wait(1);
    Widget& log = *pop.getDialog(screen::unionHistory);
    const auto events = [this](Id first, int count) {
        std::vector<Field> rows;
        for (Id id = first; id < first + count; ++id) {
            for (const Field& field : {Field(id), Field(5000), Field(1), Field(FixedText{"", 64})})
                rows.push_back(field);
        }
        receive(Qmb_union_GetAllyEvents, 0, count, rows);
    };
    events(1, 20);  // enough to fill the view at either height
    wait(0.5F);
    {
        SCOPED_TRACE("the event log");
        auto& list = log.child<RowTable>("list");
        list.scrollToBottom();
        step();
        const auto y = [&] { return list.findRow(19)->screenBounds().y; };
        const float before = y();
        wheel(list.screenBounds().centre(), -1);
        events(21, 5);
        step();
        EXPECT_GE(y(), before);
        EXPECT_LT(y(), before + 5);
        wait(0.3F);
        EXPECT_FLOAT_EQ(y(), before + 10);
    }
    pop.onClosePopDialog(screen::unionHistory);
    wait(1);

    // The alliance ranking, from the join page.
    Widget& ranking2 = *openRankingFromJoinPage();
    const auto ranked = [this](Long first, Long count) { receiveRankedAlliances(first, count, 1, 0); };
    ranked(1, 10);
    wait(0.5F);
    {
        SCOPED_TRACE("the alliance ranking");
        pullPastTheEnd(ranking2.child<ScrollView>("list"), "@10", [&] { ranked(11, 5); });
    }
}

// The shop's buy view rises from one height of its own under its place in 0.5 s, fast at first; what a purchase cost
// floats from the middle of the button that opened it, in the shop's own place, raised by 225.
TEST_P(AllianceGeometry, TheShopsBuyViewRisesAndItsCostFloatsFromTheButton) {
    dd.myUnion.set("unionid", 9).set("unionofficial", 4).set("unionpoint", 100000).set("nAllyFunds", 100000);
    pop.onShowPopDialog(screen::union_, UnionTab::Shop);
    wait(1);
    Widget& shop = *pop.getDialog(screen::unionShop);
    auto& list = shop.child<RowTable>("list");
    ASSERT_GT(list.rowCount(), 0);
    const Id item = Id(list.findRow(0)->child("btn_buy").tag());
    receive(Qmb_union_shopAction, 0, 0, 0, 0, 100000, 100000, 1, item, 5, 0);  // the stock
    receive(Qmb_rpc_getUnionDetail, 1);                                        // refusals lift the waiting overlay too
    receive(Qmb_union_GetMyAllyInfo, 1);
    wait(0.1F);
    auto& button = list.findRow(0)->child<Widget>("btn_buy");
    const Vec2 middle = button.screenBounds().centre();
    tap(button);
    auto& view = shop.child<Widget>("panel_buyItem");
    ASSERT_TRUE(view.isVisible());
    const float rise = view.size().height;
    wait(0.1F);
    EXPECT_GT(view.position().y, -0.3F * rise) << "most of the way in a fifth of the time";
    EXPECT_LT(view.position().y, -0.15F * rise);
    wait(0.4F);
    EXPECT_EQ(view.position(), (Vec2{0, 0}));

    tap(view.child<Widget>("btn_commit"));
    receive(Qmb_union_shopAction, 0, 1, item, 1, 99000, 100000, 0);
    const auto& notices = at("effect").children();
    ASSERT_FALSE(notices.empty());
    // The button's middle in the shop's own place, taken as a point of the screen, and 225 higher.
    const Vec2 inShop = middle - shop.screenBounds().origin();
    EXPECT_EQ(notices.back()->position(), (inShop + Vec2{0, 225} - Vec2{60, 0}));
}

// The options' badge panel: the 60 badges in order, three a row from the top in 20 rows, in a scroll area as high as
// the rows.
TEST_P(AllianceGeometry, TheOptionsBadgesStandThreeARow) {
    dd.myUnion.set("unionid", 9).set("unionofficial", 6).set("totem", 5);
    pop.onShowPopDialog(screen::unionOption);
    wait(1);
    Widget& options = *pop.getDialog(screen::unionOption);
    receive(Qmb_union_EditAllyCondition, 1, 0);  // refusals lift the waiting overlay too
    receive(Qmb_AllyNameAction, 1);
    tap(options.child<Widget>("list/row7"));
    wait(0.1F);
    ASSERT_TRUE(options.child("mark").isVisible());
    auto& marks = options.child<ScrollView>("mark/marks");
    const Node& grid = marks.child("grid");
    ASSERT_EQ(grid.children().size(), 60U);
    const auto at = [&](int badge) { return placeAt(grid, "@" + std::to_string(badge)).screenBounds(); };
    const float pitch = at(1).y - at(4).y;
    ASSERT_GT(pitch, at(1).height - 1);
    for (int badge = 1; badge <= 60; ++badge) {
        const int row = (badge - 1) / 3, column = (badge - 1) % 3;
        EXPECT_FLOAT_EQ(at(badge).y, at(1).y - pitch * float(row)) << badge;
        EXPECT_FLOAT_EQ(at(badge).x, at(1).x + (at(2).x - at(1).x) * float(column)) << badge;
    }
    EXPECT_GT(at(2).x, at(1).x);
    EXPECT_GE(marks.innerSize().height, at(1).top() - at(60).y) << "the scroll height takes every row";
    EXPECT_GT(marks.innerSize().height, marks.size().height);
}

INSTANTIATE_TEST_SUITE_P(Phones, AllianceGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
