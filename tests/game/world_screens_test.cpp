#include "app/screens/screens.h"
#include "engine/ui/list_view.h"
#include "engine/ui/progress.h"
#include "engine/ui/scroll_view.h"
#include "framework/popups.h"
#include "framework/screens/world.h"
#include "game/kit/row_table.h"
#include "game/world/overview_chart.h"
#include "message/events/military.h"
#include "message/world_map_message.h"
#include "state/rules/world_cells.h"
#include "tests/game/geometry.h"
#include "tests/game/hud_fixture.h"

namespace qelt::test {
namespace {

TEST(OverviewChart, TapsFindTheCellThatIsDrawnThere) {
    const OverviewChart home(false), room(true);
    EXPECT_EQ(home.cellAt({1024, 1210}), 1);
    EXPECT_EQ(home.cellAt({1024, 70.5F}), 640 * 640);
    for (const Vec2 outside : {Vec2{0, 70}, Vec2{2048, 1210}, Vec2{1024, 1215}}) EXPECT_EQ(home.cellAt(outside), 0);
    for (const CellXY at : {CellXY{0, 199}, CellXY{199, 0}, CellXY{50, 150}}) {
        const int cid = cellId(at, kRoomWorldWidth);
        EXPECT_EQ(room.cellAt(room.getMapPositon(cid)), cid);
    }
    EXPECT_EQ(home.sites().size(), 17U);
    EXPECT_EQ(home.sites().front().cid, 204480);
    EXPECT_EQ(room.sites().size(), 5U);
}

// Painted ahead on a thread of its own, the land is the one that the overview would paint itself.
TEST(OverviewChart, TheLandPaintedAheadIsTheOnePaintedInPlace) {
    OverviewChart::paintAhead(true);
    const OverviewChart room(true);
    const Bitmap& land = room.land();
    EXPECT_EQ(land.width, kRoomWorldWidth);
    EXPECT_TRUE(land.pixels == room.paintLand().pixels);
    EXPECT_EQ(&room.land(), &land);
}

class WorldScreens : public HudFixture {
protected:
    WorldScreens() { addWorldScreens(); }

    // Named "0", "1"… and all on one cell.
    Screen& openBookmarks(int count) {
        pop.onShowPopDialog(screen::collect);
        wait(1);
        Message rows;
        for (int n = 0; n < count; ++n) rows.add(1, kCell, 0, FixedText{std::to_string(n), kBookmarkNameWidth});
        receive(Qmb_map_GetBookMarkLists, 0, count, rows.fields());
        wait(1);
        Screen& list = *pop.getDialog(screen::collect);
        tap(list.child("mainArea/collect"));
        sent.clear();
        return list;
    }

    // Every row's, each scrolled into view in turn; the list is left where it was.
    static std::string namesIn(Screen& list) {
        auto& rows = list.child<RowTable>("mainInfo");
        const Vec2 at = rows.offset();
        std::string names;
        for (int row = 0; row < rows.rowCount(); ++row) {
            rows.scrollToRow(row);
            const Widget* shown = rows.findRow(row);
            names += (shown ? shown->child<Widget>("col_name").text() : "?") + " ";
        }
        rows.scrollTo(at);
        return names;
    }

    void answerDeletion() {
        receive(Qmb_map_BookMarkAction, 0, 3, 1, kCell, 0, FixedText{"", 15});
        wait(1);
    }

    static constexpr int kCell = 700;
};

TEST_F(WorldScreens, BookmarksComeNewestFirstInPagesOfTen) {
    Screen& list = openBookmarks(12);
    EXPECT_EQ(namesIn(list), "11 10 9 8 7 6 5 4 3 2 ");

    tap(list.child("op/sel_btn"));
    drag({360, 400}, {360, 1100});
    wait(1);
    EXPECT_EQ(namesIn(list), "11 10 9 8 7 6 5 4 3 2 1 0 ");
    EXPECT_FALSE(list.child("waiting").isVisible());

    tap(list.child("op/del_btn"));
    tap(list.child("op/del_btn"));
    EXPECT_EQ(sent.size(), 12U);
}

TEST_F(WorldScreens, AnAnswerTakesOffTheBookmarkThatWasAskedFor) {
    Screen& list = openBookmarks(3);
    auto& rows = list.child<RowTable>("mainInfo");
    tap(*rows.findRow(0));
    tap(*rows.findRow(1));
    tap(list.child("op/del_btn"));

    receive(Qmb_map_BookMarkAction, 1);  // refuses "1"
    answerDeletion();
    EXPECT_EQ(namesIn(list), "1 0 ");
    answerDeletion();  // nobody asked
    EXPECT_EQ(namesIn(list), "1 0 ");
}

TEST_F(WorldScreens, AnUnknownZombieWithoutHealthShowsNothingWrong) {
    constexpr int kUnknown = 777;
    pop.onShowPopDialog(screen::mapNpc, {.cid = kCell, .npcid = kUnknown});
    wait(1);
    Screen& card = *pop.getDialog(screen::mapNpc);
    EXPECT_EQ(card.child<Widget>("view/info/chu_name").text(), "");
    EXPECT_THAT(card.child<Widget>("view/error_2").text(), testing::HasSubstr("12"));

    auto& health = card.child<ProgressBar>("view/progresshp");
    receive(Qmb_MapGetMonsterDetail, 0, 1, kCell, kUnknown + 1, 5, 10, 1, 0);
    EXPECT_FALSE(health.isVisible());
    receive(Qmb_MapGetMonsterDetail, 0, 1, kCell, kUnknown, 5, 0, 1, 0);
    EXPECT_TRUE(health.isVisible());
    EXPECT_EQ(health.percent(), 0);
    receive(Qmb_MapGetMonsterDetail, 0, 1, kCell, kUnknown, 3, 12, 1, 0);
    EXPECT_EQ(health.percent(), 25) << "its health's share of the most";
}

using WorldScreenGeometry = AtPhoneHeights<WorldScreens>;

// A reward's tip is 30 high and 20 wider than its text; the first reward's stays inside the card's frame, its
// pointer still on the reward. The rewards' title, which the tip would half cover, steps back while the tip shows
// and is back when it goes, 2 s later.
TEST_P(WorldScreenGeometry, AZombiesRewardTipIsAsWideAsItsText) {
    pop.onShowPopDialog(screen::mapNpc, {.cid = kCell, .npcid = 777});
    wait(1);
    Screen& card = *pop.getDialog(screen::mapNpc);
    const Node& reward = card.child("view/droplists/item1");
    tap(reward);
    const Node& tip = card.child("tips");
    ASSERT_TRUE(tip.isVisible());
    expectPlaces(card, {{"tips", {kAny, kAny, tip.child("label").size().width + 20, 30}}});
    const Rect frame = card.child("view").screenBounds(), shown = tip.screenBounds();
    EXPECT_GE(shown.x, frame.x);
    EXPECT_LE(shown.right(), frame.right());
    EXPECT_NEAR(tip.child("pointer").screenBounds().centre().x, reward.screenBounds().centre().x, 1);
    const Node& title = card.child("view/dropTitle");
    EXPECT_EQ(title.opacity(), 0);
    wait(2.1F);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(title.opacity(), 255);
}

// A new bookmark's name is typed in a box 20 narrower and 15 shorter than its well, 7 over the well's middle.
TEST_P(WorldScreenGeometry, ABookmarksNameBoxStandsInItsWell) {
    pop.onShowPopDialog(screen::colPop, {.cid = kCell, .res = 7, .name = "Varga", .level = 5});
    wait(1);
    const Node& well = pop.getDialog(screen::colPop)->child("input_bg");
    const Size size = well.size();
    ASSERT_GT(size.height, 15);
    expectPlaces(well, {{"input", {10, 14.5F, size.width - 20, size.height - 15}}});
    EXPECT_FLOAT_EQ(well.child("input").bounds().centre().y, size.height / 2 + 7);
}

// A pull past the last bookmark leaves the rows in view where they stood and adds the next page under them; then
// the content moves 20 up in 0.3 s, and the spinner goes. A kind entered again starts at its top.
TEST_P(WorldScreenGeometry, ALaterPageOfBookmarksMovesTheList20Up) {
    Screen& list = openBookmarks(12);
    auto& rows = list.child<RowTable>("mainInfo");
    // The first row's top, or none while it is out of view.
    const auto first = [&] {
        const Widget* row = rows.findRow(0);
        return row ? std::optional(row->screenBounds().top()) : std::nullopt;
    };
    const std::optional<float> top = first();
    ASSERT_TRUE(top);
    rows.scrollToBottom();
    step();
    const auto tenth = [&] { return rows.findRow(9)->screenBounds().y; };
    const float before = tenth();
    wheel(rows.screenBounds().centre(), -1);  // at the end already: a pull past it
    step();
    EXPECT_EQ(rows.rowCount(), 12);
    EXPECT_TRUE(list.child("waiting").isVisible());
    EXPECT_GE(tenth(), before) << "the rows in view stay where they stood, a frame into the move";
    EXPECT_LT(tenth(), before + 10);
    wait(0.3F);
    EXPECT_FLOAT_EQ(tenth(), before + 20);
    EXPECT_FALSE(list.child("waiting").isVisible());
    EXPECT_EQ(namesIn(list), "11 10 9 8 7 6 5 4 3 2 1 0 ");

    ASSERT_NE(first(), top);
    list.onReturn();
    tap(list.child("mainArea/collect"));
    wait(0.1F);
    ASSERT_TRUE(first());
    EXPECT_FLOAT_EQ(*first(), *top);
}

INSTANTIATE_TEST_SUITE_P(Phones, WorldScreenGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
