// Where the alliance's own screens stand, at both phone heights: the numbers they keep whatever their look.
#include "app/screens/screens.h"
#include "engine/ui/list_view.h"
#include "framework/screens/alliance.h"
#include "message/union/board.h"
#include "tests/game/build_fixture.h"
#include "tests/game/geometry.h"

namespace qelt::test {
namespace {

class AllianceGeometry : public AtPhoneHeights<BuildFixture> {
protected:
    AllianceGeometry() { registerScreens(); }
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
    expectPlacesIn(*ranking, {{"list", {0, kAny, 720, heightMinus(390)}}, {"row", {kAny, kAny, kAny, 111}}});
}

// The board: its list 720 by H − 243, 134 above the bottom; a post 700 wide and 80 higher than its text, at least
// 120, its text 650 wide from 60 under the post's top.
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
    auto& list = board->child<ListView>("list");
    for (const char* at : {"#1", "#2"}) {
        const Node& post = placeAt(list.innerContainer(), at);
        const Rect text = post.child("text").bounds();
        EXPECT_EQ(post.size().width, 700) << at;
        EXPECT_EQ(post.size().height, std::max(120.0F, 60 + text.height + 20)) << at;
        EXPECT_EQ(text.width, 650) << at;
        EXPECT_EQ(post.size().height - text.top(), 60) << at;
    }
    EXPECT_GT(placeAt(list.innerContainer(), "#2").size().height, 120) << "a long post grows";
}

INSTANTIATE_TEST_SUITE_P(Phones, AllianceGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
