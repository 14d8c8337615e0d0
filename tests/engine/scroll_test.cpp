/*
 * Plays touches, wheel turns and waits on scrolling views in a staged scene, then checks where
 * their children stand on the screen. The fixture's helpers add a view to the scene and hand back
 * a reference, which is good only while the node lives. Heights grow upwards, so the view's top is
 * at 400. An offset is where the content's lower left corner stands in the view: 800 of rows run
 * from -400 at their top to 0 at their end. Where a move takes time, wait() runs it before the
 * check.
 */
#include "engine/ui/layout.h"
#include "engine/ui/list_view.h"
#include "engine/ui/page_view.h"
#include "engine/ui/table_view.h"
#include "native/vellamor_scroll_view.h"
#include "tests/support/stage.h"

namespace qelt {
namespace {

using testing::ElementsAre;

// Views are 400 by 400 at the screen's bottom left, and rows 100 high.
struct Scrolling : testing::Test, test::Stage {
    template <class View>
    View& view() {
        auto& made = scene().add<View>();
        made.setSize({400, 400});
        return made;
    }
    static Ref<Widget> row(Tag tag = 0) {
        const auto made = makeNode<Widget>();
        made->setSize({400, 100});
        made->setTag(tag);
        return made;
    }
    // A row's tag is the index it started at and stays with it, so child(4) finds that row
    // wherever it has moved, while item(4) is the row that is fifth now.
    ListView& list(int rows) {
        auto& made = view<ListView>();
        for (int i = 0; i < rows; ++i) made.addChild(row(i));
        return made;
    }
    // Offset -800 puts the ground's middle in the view's middle: (400 - 2000) / 2. Zoom can be
    // pulled up to 1.4 but comes to rest at 1.2.
    vellamorScrollView& mapView() {
        auto& made = view<vellamorScrollView>();
        made.add().setSize({2000, 2000});
        made.setZoom(0.5F, 1.2F, 0.4F, 1.4F);
        made.setZoomMove({-800, -800}, 0, 1);
        return made;
    }
    static float topOf(const Node& node) { return node.screenBounds().top(); }
};

TEST_F(Scrolling, AListFillsFromTheTopAndClosesItsGaps) {
    ListView& rows = list(3);
    rows.setItemsMargin(10);
    rows.insertItem(row(9), 1);
    EXPECT_THAT((std::array{topOf(rows.child(0)), topOf(rows.child(9)), topOf(rows.child(1))}),
                ElementsAre(400, 290, 180));
    rows.removeItem(0);
    // A hidden row takes up neither height nor gap: row 9, now 150 high, is followed by row 2 at
    // 400 - 150 - 10 = 240. It still counts as an item, so the clone has three.
    rows.child(1).setVisible(false);
    rows.child<Widget>(9).setHeight(150);
    EXPECT_THAT((std::array{topOf(rows.child(9)), topOf(rows.child(2))}), ElementsAre(400, 240));
    EXPECT_EQ(rows.clone<ListView>()->itemCount(), 3U);
}

TEST_F(Scrolling, AListReusesTheItemOfATagAndClonesTheModelForANewOne) {
    ListView& rows = list(3);
    const Ref<Widget> model = row();
    model->setHeight(40);
    EXPECT_EQ(&rows.reuseItem(1, *model), &rows.item(1));
    EXPECT_EQ(rows.findItem(7), nullptr);
    Widget& made = rows.reuseItem(7, *model);
    EXPECT_EQ(rows.itemCount(), 4U);
    EXPECT_EQ(rows.findItem(7), &made);
    EXPECT_EQ(&rows.item(3), &made);
    EXPECT_EQ(made.size().height, 40);
}

TEST_F(Scrolling, TheLineLimitDropsTheFarEndAndLeavesTheViewAlone) {
    ListView& rows = list(10);
    rows.setLineLimit(10);
    rows.scrollBy({0, 300});
    const float before = topOf(rows.child(4));
    // Row 10 goes in at the end and row 0 drops out at the top. The content is 1000 high as
    // before, but the rows left move up one place in it, so the offset must make up 100 for row 4
    // to stay put.
    rows.addChild(row(10));
    EXPECT_EQ(rows.item(0).tag(), 1);
    EXPECT_EQ(topOf(rows.child(4)), before);
    rows.insertItem(row(0), 0);
    EXPECT_EQ(rows.item(9).tag(), 9);
    EXPECT_EQ(rows.itemCount(), 10U);
}

TEST_F(Scrolling, ADragCancelsTheChildButNotAListener) {
    ListView& rows = list(10);
    int taps = 0, cancels = 0, listened = 0, listTaps = 0;
    rows.onTap([&] { ++listTaps; });
    rows.item(2).onTap([&] { ++taps; });
    rows.item(2).onTouch([&](Widget&, TouchPhase phase) { cancels += phase == TouchPhase::Cancelled; });
    // Row 9 is far below the view, its top at -500, yet its listener hears both touches end.
    rows.item(9).setTouchListener({.ended = [&](const Touch&) { ++listened; }});
    // Eight units of travel still make a tap on row 2, which lies from 100 to 200. The 200 units
    // of the next drag scroll instead, cancel the row's touch and carry the first row from 400 to
    // 600.
    drag({200, 150}, {200, 158});
    drag({200, 150}, {200, 350});
    wait(1);
    EXPECT_THAT((std::array{taps, cancels, listened, listTaps}), ElementsAre(1, 1, 2, 0));
    EXPECT_NEAR(topOf(rows.item(0)), 600, 0.01);
}

TEST_F(Scrolling, ShortContentBouncesOncePerPullAndSpringsBack) {
    ListView& rows = list(1);
    std::vector<ScrollEvent> bounces;
    rows.onScroll([&](ScrollView&, ScrollEvent event) {
        if (event != ScrollEvent::Scrolled) bounces.push_back(event);
    });
    // One row can't fill the view, so a pull either way goes past an end. The finger starts below
    // the row, on the empty part of the view.
    drag({200, 100}, {200, 300});
    wait(1);
    drag({200, 300}, {200, 100});
    wait(1);
    wheel({200, 200}, -1);
    EXPECT_THAT(bounces, ElementsAre(ScrollEvent::BounceBottom, ScrollEvent::BounceTop, ScrollEvent::BounceBottom));
    EXPECT_EQ(topOf(rows.item(0)), 400);
}

TEST_F(Scrolling, AFlingRunsOnAndAGlideFollowsGrowingContent) {
    ListView& rows = list(8);
    int bounces = 0;
    rows.onBounceBottom([&] { ++bounces; });
    // The rows have 400 to travel and the finger covers 300, so the last 100 are left to the
    // fling.
    fling({200, 50}, {200, 350});
    wait(2);
    EXPECT_EQ(rows.offset().y, 0);
    EXPECT_EQ(bounces, 1);
    rows.scrollToTop();
    rows.scrollToBottom(0.5F);
    wait(0.25F);
    // Halfway through the glide its goal moves, as 800 of rows become 900. It must aim at the new
    // end and still arrive on time.
    rows.addChild(row());
    wait(0.25F);
    EXPECT_EQ(rows.offset().y, 0);
    EXPECT_FALSE(rows.isMoving());
}

TEST_F(Scrolling, PagesAndTheListInThemShareTheFingerByDirection) {
    auto& pages = view<PageView>();
    ListView& rows = list(10);
    pages.addChild(rows.detach());
    pages.add<Widget>();
    int turns = 0;
    pages.onPageTurned([&](PageView&) { ++turns; });
    // Mostly upwards, so the list scrolls by 200. The next drag, 50 across, is too short to turn
    // the page and slides back. The last, 200 across and 30 up, turns it, and its 30 don't reach
    // the list, whose top stays at 600.
    drag({300, 100}, {260, 300});
    drag({300, 100}, {250, 100});
    wait(1);
    EXPECT_EQ(pages.offset().x, 0);
    drag({300, 100}, {100, 130});
    wait(1);
    EXPECT_EQ(pages.page(1).screenBounds(), (Rect{0, 0, 400, 400}));
    EXPECT_NEAR(topOf(rows.item(0)), 600, 0.01);
    EXPECT_EQ(turns, 1);
    pages.page(1).removeFromParent();
    EXPECT_EQ(pages.currentPage(), 0);
    EXPECT_EQ(pages.offset().x, 0);
}

TEST_F(Scrolling, ATableReusesItsCellsAndSurvivesShrinking) {
    auto& table = view<TableView>();
    int count = 10'000, made = 0, tapped = -1;
    table.setSource({.count = [&] { return count; },
                     .length = [](int) { return 100.0F; },
                     .makeCell = [&] { return ++made, row(); },
                     .fill = [](Widget& cell, int index) { cell.setTag(index); }});
    table.onRowTap([&](int index) { tapped = index; });
    // Row 5000 comes to the top, so row 5001 lies from 200 to 300 and is under the tap at 250.
    // Four rows fill the view and a fifth may show in part on the way, so five cells must do for
    // the whole journey.
    table.scrollToRow(5000, 1);
    wait(1);
    tap({200, 250});
    EXPECT_EQ(tapped, 5001);
    EXPECT_EQ(topOf(table.child(5001)), 300);
    EXPECT_LE(made, 5);
    count = 2;
    table.reloadData();
    EXPECT_EQ(table.content().children().size(), 2U);
    EXPECT_EQ(topOf(table.child(0)), 400);
}

// A row out of view is measured all the same, and brought into view by as little as shows it whole: from below to
// the view's foot, from above to its top; a row in view stays.
TEST_F(Scrolling, ATableBringsARowIntoViewByAsLittleAsShowsIt) {
    auto& table = view<TableView>();
    table.setSource({.count = [] { return 10; },
                     .length = [](int index) { return index == 6 ? 50.0F : 100.0F; },
                     .makeCell = [] { return row(); },
                     .fill = [](Widget& cell, int index) { cell.setTag(index); }});
    // Measured down from the content's top: six rows of 100 and half of row 6's 50.
    EXPECT_EQ(table.middleOf(6), 625);
    table.scrollRowIntoView(6, 0.3F);
    wait(0.4F);
    EXPECT_EQ(topOf(table.child(6)), 50) << "its foot on the view's";
    table.scrollRowIntoView(3);
    wait(0);
    EXPECT_EQ(topOf(table.child(6)), 50) << "a row in view stays";
    table.scrollRowIntoView(0);
    wait(0);
    EXPECT_EQ(topOf(table.child(0)), 400) << "a row above comes down to the top";
}

// A table moves to a row as a list of the same rows moves to that row's item: down to one below the view, back up to
// one above it, and not at all for one in view.
TEST_F(Scrolling, ATableBringsARowIntoViewAsAListBringsItsItem) {
    auto& rows = view<ListView>();
    auto& table = view<TableView>();
    for (ScrollView* each : {static_cast<ScrollView*>(&rows), static_cast<ScrollView*>(&table)}) {
        each->innerContainer().setFlow(
            {.direction = Direction::Column, .gap = 10, .padding = {.top = 5, .bottom = 15}});
    }
    for (int i = 0; i < 12; ++i) rows.addChild(row(i));
    table.setSource({.count = [] { return 12; },
                     .length = [](int) { return 100.0F; },
                     .makeCell = [] { return row(); },
                     .fill = [](Widget& cell, int index) { cell.setTag(index); }});
    wait(0.1F);
    // Down to 8, up to 2, nowhere for 4, which the move to 2 has brought into view, then down to
    // the last row and up to the first.
    for (const int index : {8, 2, 4, 11, 0}) {
        rows.scrollIntoView(rows.item(std::size_t(index)));
        table.scrollRowIntoView(index);
        EXPECT_EQ(table.offset(), rows.offset()) << index;
        EXPECT_EQ(topOf(table.child(index)), topOf(rows.item(std::size_t(index)))) << index;
    }
}

TEST_F(Scrolling, LayoutsGiveTheirFlowToTheContent) {
    const Ref<Widget> root = buildLayout(R"({"panel": "root", "size": 400, "children": [
        {"list": "down", "gap": 10, "children": [{"row": "a", "h": 300}, {"row": "b", "h": 300}]},
        {"list": "across", "horizontal": true, "children": [{"row": "a", "size": 300}, {"row": "b", "size": 300}]},
        {"pages": "pages", "children": [{"panel": "a"}, {"panel": "b"}]}]})");
    root->setPosition({});
    // Row b ends 300 + 10 + 300 = 610 below the top at 400, hence -210.
    EXPECT_EQ(root->child("down/b").screenBounds(), (Rect{0, -210, 400, 300}));
    EXPECT_EQ(root->child<ListView>("across").innerSize(), (Size{600, 400}));
    EXPECT_EQ(root->child("pages/b").screenBounds(), (Rect{400, 0, 400, 400}));
}

TEST_F(Scrolling, TheWheelZoomsAboutThePointerAndSpringsBackToTheLimit) {
    vellamorScrollView& map = mapView();
    const Node& ground = *map.content().children().front();
    wheel({100, 300}, 20);
    EXPECT_EQ(map.zoom(), 1.4F);
    wait(1);
    EXPECT_EQ(map.zoom(), 1.2F);
    EXPECT_EQ(map.innerSize(), ground.size() * 1.2F);
    // At zoom 1 and offset -800 the pointer is over the ground's point {900, 1100}. Zooming and
    // springing back must both keep it there, but for rounding.
    EXPECT_LT((ground.toLocal({100, 300}) - Vec2{900, 1100}).length(), 0.1);
}

TEST_F(Scrolling, AMapStopsAtItsEdgeItsBoundaryOrItsDiamond) {
    vellamorScrollView& map = mapView();
    map.setZoomMove({5000, -5000}, 0.5F, 1);
    wait(0.5F);
    EXPECT_EQ(map.offset(), (Vec2{0, -1600}));
    map.setBoundary(200, -200, -200, 200);
    map.scrollTo({5000, -5000});
    EXPECT_EQ(map.offset(), (Vec2{200, -1800}));
    map.setScrollISO();
    // The diamond's middle is {-800, -800} and it reaches 1000 along either axis. The corner asked
    // for is 1000 + 1000 away, twice too far, so it is drawn in by half: {-800 + 500, -800 - 500}.
    map.scrollTo({200, -1800});
    EXPECT_EQ(map.offset(), (Vec2{-300, -1300}));
}

}  // namespace
}  // namespace qelt
