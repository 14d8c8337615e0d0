// Where the city's overview screens, the club and the bookmarks stand, at both phone heights: the numbers they keep
// whatever their look.
#include <cmath>
#include <limits>
#include <tuple>

#include "app/screens/screens.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/screens/city.h"
#include "framework/screens/heroes.h"
#include "framework/screens/hud.h"
#include "framework/screens/items.h"
#include "framework/screens/troops.h"
#include "framework/screens/world.h"
#include "game/kit/row_table.h"
#include "message/build/economy.h"
#include "message/events/military.h"
#include "message/prop_message.h"
#include "message/world_map_message.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "tests/game/geometry.h"
#include "tests/game/screen_geometry.h"

namespace qelt::test {
namespace {

class CityGeometry : public ScreensAtPhoneHeights {};

// The resource overview and the boosts: 720 by H − 214 under a title bar of 105, a list 720 wide at the bottom, 110
// and 120 shorter than the screen.
TEST_P(CityGeometry, TheOverviewsListsStandUnderTheBar) {
    dd.myResOut.append();
    Widget& resources = open(screen::resources, ResourcesPage::Overview);
    expectPlaces(resources, {{"", {kAny, kAny, 720, heightMinus(214)}}, {"resources", {0, 0, 720, heightMinus(324)}}});
    Widget& buffs = open(screen::buffs);
    expectPlaces(buffs, {{"", {kAny, kAny, 720, heightMinus(214)}}, {"main", {0, 0, 720, heightMinus(334)}}});
    // Both under a title bar of 105 at the top.
    for (const Widget* screen : {&resources, &buffs})
        EXPECT_EQ(screen->child("title").parent()->bounds(), (Rect{0, heightMinus(214 + 105), 720, 105}));
}

// A resource's boost that starts while the overview is open lengthens its row by the boost's bar, and the rows
// under it move down by as much; once it is over, both are back.
TEST_P(CityGeometry, AResourcesRowIsLongerByItsBoostWhileItRuns) {
    constexpr int kFoodRow = 1, kFoodBoost = 514;
    dd.myResOut.append();
    auto& list = open(screen::resources, ResourcesPage::Overview).child<RowTable>("resources");
    const auto shape = [this, &list] {
        wait(1.1F);
        return std::pair(list.findRow(kFoodRow)->size().height, list.findRow(kFoodRow + 1)->parent()->bounds().y);
    };
    const auto [height, below] = shape();
    EXPECT_FALSE(list.findRow(kFoodRow)->child("forgeinfo").isVisible());

    dd.myeffect.upsert("id", kFoodBoost).set("param", 125);
    const auto [longer, lower] = shape();
    EXPECT_TRUE(list.findRow(kFoodRow)->child("forgeinfo").isVisible());
    EXPECT_GT(longer, height);
    EXPECT_FLOAT_EQ(below - lower, longer - height);

    dd.myeffect.removeRow("id", kFoodBoost);
    EXPECT_EQ(shape(), std::pair(height, below));
}

// The prison stands on the bottom bar, 720 by H - 214; its help covers all of it under the title bar.
TEST_P(CityGeometry, ThePrisonStandsOnTheBottomBar) {
    Widget& prison = open(screen::Jail);
    receive(Qmv_GetPrisonLists, 0, 0);  // the list it asks for on opening
    tap(prison.child<Widget>("help"));
    wait(0.1F);
    ASSERT_TRUE(prison.child("helpView").isVisible());
    expectPlacesIn(prison, {{"", {0, 0, 720, heightMinus(214)}}, {"helpView", {0, 0, 720, heightMinus(214 + 105)}}});
    expectPlaces(prison, {{"", {0, 214, 720, heightMinus(214)}}});
}

// A prisoner's actions open in a bar under its row, in its card, and the slots after it move down by the bar.
TEST_P(CityGeometry, APrisonersActionsOpenUnderItsRow) {
    dd.myinfo.set("GeneralPrisonCnt", 2);
    Widget& prison = open(screen::Jail);
    const Seconds now = getServerTime();
    receive(Qmv_GetPrisonLists, 0, 1, 8, FixedText{"TAG", 3}, FixedText{"Bo", 15}, 1001, 5, 642, 0, 0, 0, 0, 70, 2, 9,
            1, now - 10, now + 3600, now + 7200, 0, 0, 0, 0, 0, 0);
    wait(0.1F);
    const Node& slot = placeAt(prison, "prisons/@1/slot");
    const Node& row = placeAt(slot, "#1");
    const float next = placeAt(prison, "prisons/@2").bounds().y;
    tap(slot.child("expand"));
    wait(0.1F);
    const Node& actions = slot.child("actions");
    ASSERT_TRUE(actions.isVisible());
    const float gap = row.bounds().y - actions.bounds().top();
    EXPECT_GE(gap, 0);
    EXPECT_LT(gap, 20) << "directly under the row";
    EXPECT_GE(actions.bounds().y, 0) << "in the card";
    EXPECT_FLOAT_EQ(placeAt(prison, "prisons/@2").bounds().y, next - actions.size().height - gap);
}

// The corpse slots from the top: the open ones in slot order, the next one locked, then the extra ones, however the
// slots came.
TEST_P(CityGeometry, TheCorpseSlotsStandInSlotOrder) {
    dd.mygifts.set("ZombieCount", 2);
    Widget& prison = open(screen::Jail);
    receive(Qmv_GetPrisonLists, 0, 0);  // the opening's request holds taps until its answer
    tap(prison.child("tabs/type1"));
    ASSERT_TRUE(prison.child("corpses").isVisible());
    const Seconds end = getServerTime() + 60;
    receive(Qmb_GetBuffZombieLists, 0, 2, 1, 1, 0, end, 0, 0, 0, 0, 101, 2, 1, end, 0, 0, 0, 0);
    wait(0.1F);
    const auto order = [&](std::initializer_list<int> slots) {
        float above = std::numeric_limits<float>::max();
        for (const int slot : slots) {
            const Node& row = placeAt(prison, "corpses/@" + std::to_string(slot));
            EXPECT_TRUE(row.isVisible()) << slot;
            EXPECT_LT(row.bounds().top(), above) << "slot " << slot << " under the one before";
            above = row.bounds().y;
        }
    };
    order({1, 2, 3, 101});
    receive(Qmb_BuffZombieOpenSlot, 0, 3, 1000);
    wait(0.1F);
    order({1, 2, 3, 4, 101});
    // A slot that comes with the player's data, not bought here, is drawn in its place on the next drawing.
    dd.mygifts.set("ZombieCount", 4);
    tap(prison.child("tabs/type2"));
    receive(Qmv_GetPrisonLists, 0, 0);
    tap(prison.child("tabs/type1"));
    wait(0.1F);
    order({1, 2, 3, 4, 5, 101});
    receive(Qmb_GetBuffZombieLists, 0, 0);
}

// The bookmarks: on the bottom bar, the kinds take all that the 105 high title bar leaves, a kind's rows 70 less, over
// the bar that edits them.
TEST_P(CityGeometry, TheBookmarksLeaveRoomForTheirBar) {
    Widget& screen = open(screen::collect);
    expectPlaces(screen, {{"", {kAny, 214, 720, heightMinus(214)}}, {"mainArea", {0, 0, 720, heightMinus(214 + 105)}}});
    EXPECT_EQ(screen.child("title").parent()->screenBounds(), (Rect{0, heightMinus(105), 720, 105}));
    receive(Qmb_map_GetBookMarkLists, 0, 0);
    tap(screen.child("mainArea/collect/goInfo"));
    wait(0.5F);
    ASSERT_TRUE(screen.child("mainInfo").isVisible());
    expectPlaces(screen, {{"mainInfo", {0, 70, 720, heightMinus(214 + 175)}}});
}

// The skins: the whole screen, and a list under the 105 high title bar that begins with the present skin's time.
TEST_P(CityGeometry, TheSkinsListTakesTheScreenUnderTheBar) {
    Widget& screen = open(screen::changeSkin);
    expectPlaces(screen, {{"", {kAny, kAny, 720, float(height())}}, {"scrollview", {0, 0, 720, heightMinus(105)}}});
    EXPECT_EQ(screen.child("title").parent()->screenBounds(), (Rect{0, heightMinus(105), 720, 105})) << "the bar";
    EXPECT_EQ(placeAt(screen, "scrollview/#1").tag(), 1) << "the time comes first";
}

// The club: a list 720 by H − 165 at the bottom, whose entries stand 390 apart from 400 below its top; the content
// grows where they do not fit. The slot machine keeps the place that the layout gives it, at the list's foot.
TEST_P(CityGeometry, TheClubsEntriesStand390Apart) {
    Widget& screen = open(screen::club);
    const float list = heightMinus(165), content = std::max(list, 1180.0F);
    EXPECT_EQ(static_cast<ScrollView&>(screen.child("list")).innerSize(), (Size{720, content}));
    expectPlaces(screen, {{"", {kAny, kAny, 720, float(height())}},
                          {"list", {0, 0, 720, list}},
                          {"list/wheel", {kAny, content - 400, kAny, kAny}},
                          {"list/invite", {kAny, content - 790, kAny, kAny}}});
    // The title bar at H − 105, and under it a room of 720 by H − 105 whose first 60 stand over the list.
    EXPECT_EQ(screen.child("title").parent()->bounds(), (Rect{0, heightMinus(105), 720, 105}));
    EXPECT_EQ(screen.child("list").parent()->bounds(), (Rect{0, 0, 720, heightMinus(105)}));
    // Each entry's four stars pulse from nothing to 1.6 times their size and back.
    std::vector<const Node*> stars;
    for (const char* entry : {"wheel", "slots", "invite"}) {
        for (int star = 1; star <= 4; ++star)
            stars.push_back(&screen.child(std::string("list/") + entry + "/star" + std::to_string(star)));
    }
    std::vector<float> least(stars.size(), 9), most(stars.size(), 0);
    for (int frame = 0; frame < 4 * 60; ++frame) {
        step();
        for (std::size_t i = 0; i < stars.size(); ++i) {
            least[i] = std::min(least[i], stars[i]->scale());
            most[i] = std::max(most[i], stars[i]->scale());
        }
    }
    for (std::size_t i = 0; i < stars.size(); ++i) {
        EXPECT_NEAR(most[i], 1.6F, 0.03F) << "star " << i;
        EXPECT_LE(most[i], 1.6F) << "star " << i;
        EXPECT_NEAR(least[i], 0, 0.03F) << "star " << i;
    }
}

// In the holiday window the holiday wheel takes the first place and the others move down one, 400, 790 and 1180
// under the top; the content grows to keep the third clear of the slot machine under it.
TEST_P(CityGeometry, TheClubsHolidayWheelComesFirst) {
    const Seconds now = getServerTime();
    dd.LotteryPaidTimeActive = now - 60;
    dd.LotteryPaidTimeEndActive = now + 3600;
    Widget& screen = open(screen::club);
    const float content = std::max(heightMinus(165), 1180.0F + 390);
    EXPECT_EQ(static_cast<ScrollView&>(screen.child("list")).innerSize(), (Size{720, content}));
    expectPlaces(screen, {{"list/holiday", {kAny, content - 400, kAny, kAny}},
                          {"list/wheel", {kAny, content - 790, kAny, kAny}},
                          {"list/invite", {kAny, content - 1180, kAny, kAny}}});
}

// The portraits: three a line, lines 214 apart, in a content at least as high as the list.
TEST_P(CityGeometry, PortraitsStandInLines214Apart) {
    Widget& screen = open(screen::changeHead);
    auto& list = static_cast<ScrollView&>(screen.child("list"));
    const auto count = float(screen.child("list/grid").content().children().size());
    ASSERT_GT(count, 3);
    EXPECT_EQ(list.innerSize().height, std::max(list.size().height, 214 * std::ceil(count / 3)));
    EXPECT_EQ(placeAt(screen, "list/grid/#1").bounds().y - placeAt(screen, "list/grid/#4").bounds().y, 214);
    // Left to right along a line, then down to the next.
    for (const auto& [left, right] : {std::pair{"#1", "#2"}, {"#2", "#3"}}) {
        const Rect a = placeAt(screen, std::string("list/grid/") + left).bounds();
        const Rect b = placeAt(screen, std::string("list/grid/") + right).bounds();
        EXPECT_EQ(a.y, b.y);
        EXPECT_LT(a.x + a.width, b.x + 1);
    }
    EXPECT_EQ(placeAt(screen, "list/grid/#4").bounds().x, placeAt(screen, "list/grid/#1").bounds().x);
}

// The store-room: four cells a row, 176 apart from 25, in rows 168 apart (177 for crystals), across the width.
TEST_P(CityGeometry, TheStoreRoomsCellsStand176Apart) {
    Widget& screen = open(screen::warehouse);
    const auto pitch = [&](std::string_view list) {
        return placeAt(screen, std::string(list) + "/#1").bounds().y -
               placeAt(screen, std::string(list) + "/#2").bounds().y;
    };
    expectPlaces(screen, {{"lists", {0, 0, 720, kAny}},
                          {"lists/view4", {0, 0, 720, kAny}},
                          {"lists/view4/#1/block1", {25, kAny, kAny, kAny}},
                          {"lists/view4/#1/block2", {25 + 176, kAny, kAny, kAny}},
                          {"lists/view4/#1/block4", {25 + 3 * 176, kAny, kAny, kAny}}});
    EXPECT_EQ(pitch("lists/view4"), 168);
    tap(screen.child("topNavi3/navi3"));
    wait(0.5F);
    EXPECT_EQ(pitch("lists/view3"), 177);
}

// The store-room's details: the pane is 85 higher than its taller column of lines (an alloy's 95), its columns 350
// wide, the rows under it move down by its height and 20 more, and its pointer stands under the chosen column.
TEST_P(CityGeometry, TheStoreRoomsPaneIs85HigherThanItsLines) {
    dd.mytools.upsert("tid", 10101).set("count", 3);
    dd.mytools.upsert("tid", 8012).set("count", 2);
    for (Id cid = 1; cid <= 5; ++cid) dd.myCrystals.upsert("cid", cid).set("id", 101).set("level", 1);
    for (Id tid = 1; tid <= 5; ++tid) dd.myArms.upsert("tid", tid).set("aid", 1015).set("gem1", 8012);
    for (Id tid = 10102; tid <= 10105; ++tid) dd.mytools.upsert("tid", tid).set("count", 1);
    Widget& screen = open(screen::warehouse);
    for (const auto& [tab, view, more] : {std::tuple{"navi1", "view", 85.0F},
                                          {"navi2", "view2", 95.0F},
                                          {"navi3", "view3", 85.0F},
                                          {"navi4", "view4", 85.0F}}) {
        SCOPED_TRACE(view);
        tap(screen.child(std::string("topNavi3/") + tab));
        wait(0.5F);
        Widget& list = screen.child<Widget>(std::string("lists/") + view);
        const auto between = [&] { return placeAt(list, "#1").bounds().y - placeAt(list, "#2").bounds().top(); };
        const float apart = between();
        tap(placeAt(list, "#1/block1"));
        wait(0.5F);
        Node& pane = placeAt(list, "tips/#1");
        const float lines = placeAt(pane, "tips").size().height;
        EXPECT_FLOAT_EQ(pane.size().height, lines + more);
        expectPlaces(pane, {{"tips/left", {kAny, kAny, 350, kAny}}});
        // The pane is now the second that shows, the next row the third.
        EXPECT_FLOAT_EQ(placeAt(list, "#1").bounds().y - placeAt(list, "#3").bounds().top(),
                        apart + pane.size().height + 20);
    }
    // The pointer stands under the chosen cell's column.
    Widget& list = screen.child<Widget>("lists/view4");
    tap(placeAt(list, "#1/block3"));
    wait(0.5F);
    const Node& pointer = placeAt(list, "tips/#1/arrow/p3");
    EXPECT_EQ(static_cast<const Label&>(pointer).text(), "▲");
    EXPECT_FLOAT_EQ(pointer.screenBounds().centre().x, placeAt(list, "#1/block3").screenBounds().centre().x);
}

// The store-room's content: six rows at least, more for more items, rows of 168 from its top, never less than the
// list's view, and taller by the pane and 20 while a pane shows; a pane on the lowest row of a list scrolled to its
// end slides into view over 0.3 s.
TEST_P(CityGeometry, TheStoreRoomsContentGrowsWithItsRowsAndPane) {
    for (Id tid = 1; tid <= 5; ++tid) dd.myArms.upsert("tid", tid).set("aid", 1015);
    Widget& screen = open(screen::warehouse);
    auto& list = static_cast<ScrollView&>(screen.child("lists/view4"));
    const float view = list.size().height;
    EXPECT_FLOAT_EQ(list.innerSize().height, std::max(6 * 168.0F, view));
    for (Id tid = 6; tid <= 25; ++tid) dd.myArms.upsert("tid", tid).set("aid", 1015);
    tap(screen.child("topNavi3/navi1"));
    wait(0.5F);
    tap(screen.child("topNavi3/navi4"));
    wait(0.5F);
    const float base = std::max(7 * 168.0F, view);
    EXPECT_FLOAT_EQ(list.innerSize().height, base);
    expectPlaces(list, {{"#1", {kAny, base - 158, kAny, 158}}, {"#2", {kAny, base - 168 - 158, kAny, 158}}});
    list.scrollToBottom();
    wait(0.1F);
    tap(placeAt(list, "#7/block1"));
    const Node& pane = placeAt(list, "tips/#1");
    EXPECT_FLOAT_EQ(list.innerSize().height, base + pane.size().height + 20);
    const auto paneFoot = [&] { return placeAt(list, "tips").bounds().y + list.offset().y; };
    if (base > view) {  // at 1280; at 1600 seven rows and the pane fit
        EXPECT_LT(paneFoot(), 0) << "the pane starts under the foot";
        wait(0.3F);
        EXPECT_FLOAT_EQ(paneFoot(), 0);
    } else {
        EXPECT_GE(paneFoot(), 0);
    }
}

// The crystal upgrade takes the whole height; its list takes what the title bar and the upgrade button leave.
TEST_P(CityGeometry, TheCrystalUpgradesListTakesTheSpareHeight) {
    dd.myCrystals.upsert("cid", 1).set("id", 101).set("level", 1);
    Widget& screen = open(screen::crystalUp, Long{1});
    const Node& list = *placeAt(screen, "top").parent()->parent();
    const float bottom = placeAt(screen, "bottom").bounds().top() + 10;
    expectPlacesIn(screen, {{"", {0, 0, 720, float(height())}}});
    expectPlaces(screen, {{"bottom", {kAny, 12, kAny, kAny}}});
    const Rect room = list.bounds();
    EXPECT_FLOAT_EQ(room.y, bottom);
    EXPECT_FLOAT_EQ(room.top(), heightMinus(105 + 12));
    // Its cards fill it, and the ring of slots stands in the middle of what they have to spare.
    EXPECT_FLOAT_EQ(placeAt(screen, "auto").screenBounds().y, list.screenBounds().y);
    const Node& ring = *placeAt(screen, "top/goal").parent()->parent();
    EXPECT_FLOAT_EQ(ring.screenBounds().centre().y, ring.parent()->screenBounds().centre().y);
    EXPECT_GT(ring.parent()->size().height, ring.size().height + float(height() - 1280) / 2);
    // On a taller phone the slots spread out from the crystal in the middle, rather than stand small in a tall
    // room, and all stay inside the card.
    const Node& top = placeAt(screen, "top");
    const float apart = top.child("cry1").screenBounds().centre().y - top.child("cry4").screenBounds().centre().y;
    EXPECT_GT(apart, height() == 1280 ? 340 : 460) << "at height " << height();
    for (int slot = 1; slot <= 6; ++slot) {
        const Rect cell = top.child("cry" + std::to_string(slot)).screenBounds();
        const Rect card = top.screenBounds();
        EXPECT_TRUE(cell.x >= card.x && cell.right() <= card.right() && cell.y >= card.y && cell.top() <= card.top())
            << "slot " << slot << " at height " << height();
    }
}

// The crystal picker's grid: four cells a row, left to right and down, and never fewer than two rows.
TEST_P(CityGeometry, TheCrystalPickersGridHoldsTwoRowsOfFourAtLeast) {
    dd.myCrystals.upsert("cid", 1).set("id", 101).set("level", 1);
    dd.myCrystals.upsert("cid", 2).set("id", 101).set("level", 1);
    Widget& screen = open(screen::crystalUp, Long{1});
    tap(static_cast<Widget&>(placeAt(screen, "top")).child<Widget>("cry1"));
    wait(0.5F);
    ASSERT_TRUE(screen.child("pop").isVisible());
    const Node& cells = placeAt(screen, "pop/clist1/cells");
    int shown = 0;
    for (const auto& cell : cells.content().children()) shown += cell->isVisible();
    EXPECT_EQ(shown, 8);
    const auto at = [&](int k) { return placeAt(cells, "#" + std::to_string(k)).bounds(); };
    for (int k = 2; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(at(k).y, at(1).y);
        EXPECT_GT(at(k).x, at(k - 1).x);
    }
    EXPECT_FLOAT_EQ(at(5).x, at(1).x);
    EXPECT_LT(at(5).top(), at(1).y);
}

// An upgrade's fed crystal flies 0.3 s after the reply, with the experience it brings, from its slot into the
// target's middle in 0.2 s.
TEST_P(CityGeometry, AFedCrystalAndItsExperienceFlyIntoTheTarget) {
    dd.myCrystals.upsert("cid", 1).set("id", 101).set("level", 1);
    dd.myCrystals.upsert("cid", 2).set("id", 109).set("level", 1);
    Widget& screen = open(screen::crystalUp, Long{1});
    Widget& top = static_cast<Widget&>(placeAt(screen, "top"));
    tap(screen.child<Widget>("auto/sums/autobtn"));
    wait(0.1F);
    const Vec2 exp = screen.toLocal(top.child("cry1/exp").screenBounds().centre());
    const Vec2 target = screen.toLocal(top.child("goal").screenBounds().centre());
    receive(Qmb_crystal_upgrade, 0, 1, 101, 3, 10, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0);
    wait(0.32F);
    const Node* flying = screen.findChild<Node>("flyingExp");
    ASSERT_NE(flying, nullptr);
    EXPECT_NEAR(flying->position().x, exp.x, 2);
    EXPECT_NEAR(flying->position().y, exp.y, 2);
    EXPECT_FALSE(top.child("cry1/exp").isVisible());
    wait(0.15F);
    flying = screen.findChild<Node>("flyingExp");
    ASSERT_NE(flying, nullptr);
    const auto away = [&](Vec2 at) { return std::hypot(at.x - target.x, at.y - target.y); };
    EXPECT_LT(away(flying->position()), away(exp) - 1);
    wait(0.1F);
    EXPECT_EQ(screen.findChild<Node>("flyingExp"), nullptr) << "gone on arrival";
}

// The prize wheel: an info line 41 high under the title bar, and the wheel's area, 960 high, lifted by half of what
// the room under the bar has over it. A taller phone gives the ring, and the area with it, up to 210 more.
TEST_P(CityGeometry, ThePrizeWheelStandsInTheMiddleOfItsRoom) {
    Widget& screen = open(screen::lotterypaid, Wheel::Normal);
    const float more = std::clamp(heightMinus(105 + 41 + 444 + 690), 0.0F, 210.0F);
    expectPlaces(screen, {{"", {kAny, kAny, 720, float(height())}},
                          {"bg", {0, 0, 720, heightMinus(105)}},
                          {"bg/info", {0, heightMinus(105 + 41), 720, 41}},
                          {"bg/wheel", {0, (heightMinus(105) - 960 - more) / 2, 720, 960 + more}},
                          {"bg/wheel/ring", {15, kAny, 690, 690 + more}}});
    if (height() > 1280) {
        EXPECT_GT(more, 0);
    }
    // The touch blocker covers the whole screen, the award's text stands in its middle.
    expectPlacesIn(screen, {{"blocker", {0, 0, 720, float(height())}}});
    screen.child("award").setVisible(true);
    screen.setText("award/awardText", "Lucky Coin  X  3");
    wait(0.1F);
    EXPECT_FLOAT_EQ(screen.child("award/awardText").screenBounds().centre().x, 360);
}

// The prize wheel rises from one screen's height under the screen into place in 0.3 s.
TEST_P(CityGeometry, ThePrizeWheelRisesFromUnderTheScreen) {
    pop.onShowPopDialog(screen::lotterypaid, Wheel::Normal);
    step();
    Widget& screen = *pop.getDialog(screen::lotterypaid);
    EXPECT_LT(screen.position().y, 0);
    EXPECT_GE(screen.position().y, -float(height()));
    wait(0.3F);
    EXPECT_EQ(screen.position(), (Vec2{0, 0}));
}

// The item store: cells 690 wide and 225 high, from the top.
TEST_P(CityGeometry, TheStoresCellsAre225High) {
    int sold = 0;
    for (const int id : dd.cfgProp.keys()) {
        if (dd.cfgProp[id].bag == 1 && dd.cfgProp[id].showlevel <= 15 && sold++ < 2) dd.setShopPrice(id, 100);
    }
    Widget& screen = open(screen::propShop, 1);
    auto& table = static_cast<RowTable&>(screen.child("panel_props/list"));
    const auto cell = [&table](int index) {
        const Widget* row = table.findRow(index);
        if (row == nullptr) throw std::runtime_error("the row is not in view");
        return row->parent()->bounds();
    };
    EXPECT_EQ(table.size().width, 690);
    // The list stands under the category bar; the screen ends on the bottom bar.
    const Rect categories = screen.child("panel_top").screenBounds(), list = table.screenBounds();
    EXPECT_LE(list.top(), categories.y);
    EXPECT_EQ(screen.size().height, heightMinus(214));
    EXPECT_EQ(cell(0), (Rect{0, table.innerSize().height - 225, 690, 225}));
    EXPECT_EQ(cell(1), (Rect{0, table.innerSize().height - 2 * 225, 690, 225}));

    // The gold a purchase cost floats from 225 over the middle of the buy button that was tapped.
    Widget& buy = table.findRow(0)->child<Widget>("btn_buy");
    const Vec2 button = buy.screenBounds().centre();
    const int item = int(table.findRow(0)->tag());
    dd.gold(50000);
    tap(buy);
    wait(0.6F);
    ASSERT_TRUE(screen.child("panel_buyItem").isVisible());
    tap(screen.child<Widget>("panel_buyItem/view/sure"));
    receive(Qmb_prop_buy, 0, item, 1, 1, 49900);
    const auto& notices = at("effect").children();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back()->position(), (button + Vec2{0, 225} - Vec2{60, 0}));
}

// A building's own level table: rows 52 high from level 1 at the top; the headquarters' and the joint-operations
// centre's end on a row's empty room; the barracks' rows stand 5 apart.
TEST_P(CityGeometry, LevelTablesStandInRowsOf52) {
    for (const auto& [key, bid, spare] : {std::tuple{screen::embassy_help, building::Embassy, 0},
                                          std::tuple{screen::hospitalHelp, building::Hospital, 0},
                                          std::tuple{screen::mainBaseHelp, building::Headquarters, 1},
                                          std::tuple{screen::warHouseHelp, building::JointOperations, 1}}) {
        Widget& screen = open(key);
        auto& list = static_cast<ScrollView&>(screen.child("table/levels"));
        const int levels = dd.cfgBuilding[bid].maxlevel;
        ASSERT_GT(levels, 1);
        const float content = std::max(list.size().height, 52.0F * float(levels + spare));
        EXPECT_EQ(list.innerSize().height, content) << bid;
        expectPlaces(list, {{"@1", {kAny, content - 52, kAny, 52}}, {"@2", {kAny, content - 2 * 52, kAny, 52}}});
        pop.onClosePopDialog(key);
        wait(1);
    }
    // The barracks' rows stand 5 apart.
    Widget& barracks = open(screen::barrackHelp);
    wait(0.5F);
    auto& rows = static_cast<ScrollView&>(barracks.child("table/levels"));
    expectPlaces(rows, {{"#1", {kAny, kAny, kAny, 52}}});
    EXPECT_EQ(placeAt(rows, "#1").bounds().y - placeAt(rows, "#2").bounds().top(), 5);
}

// Screens over the whole screen: the forge catalogue, the march dispatch, a march's popup, the overview map, an
// incoming march's detail and the thirty-day sign-in.
TEST_P(CityGeometry, WholeScreensTakeTheWholeHeight) {
    const Rect whole{0, 0, 720, float(height())};
    expectPlaces(open(screen::equipforge), {{"", whole}});
    expectPlaces(open(screen::chuzhen, MarchTarget{.kind = MarchKind::Gather, .cid = 2}), {{"", whole}});
    dd.myTroops.append().set("id", 9).set("state", 3);
    expectPlaces(open(screen::armyInfo, std::int64_t{9}), {{"", whole}});
    expectPlaces(open(screen::worldmap), {{"", whole}, {"mapArea", {kAny, kAny, 720, float(height())}}});
    dd.myTower.append().set("army_id", 4).set("type", 1);
    expectPlaces(open(screen::towerinfo, std::int64_t{4}), {{"", whole}});
    expectPlaces(open(screen::Attendance), {{"", whole}});
}

// The march's hero list is as tall as its rows, so that one hero leaves no empty box under it; many scroll in five
// rows, and in the extra height of a taller phone.
TEST_P(CityGeometry, TheMarchsHeroListIsAsTallAsItsRows) {
    Widget& march = open(screen::chuzhen, MarchTarget{.kind = MarchKind::Gather, .cid = 2});
    const auto listHeight = [&] {
        tap(march.child("hero/slot"));
        wait(0.5F);
        const float shown = march.child("heroes/list").size().height;
        tap(march.child("heroes/close"));
        wait(0.5F);
        return shown;
    };
    dd.heros.upsert("hid", 1).set("id", 1).set("level", 5);
    EXPECT_EQ(listHeight(), 128);
    for (Id hid = 2; hid <= 12; ++hid) dd.heros.upsert("hid", hid).set("id", 1).set("level", 5);
    EXPECT_EQ(listHeight(), heightMinus(1280) + 640);
}

// The overview map's picture is 2048 by 1280, in a canvas as wide, seen through a view of the screen's size; it
// stands flush with the screen's top, a taller phone's extra height left under it.
TEST_P(CityGeometry, TheOverviewMapIs2048By1280) {
    Widget& screen = open(screen::worldmap);
    const Node& canvas = screen.child("mapArea/canvas");
    EXPECT_EQ(canvas.size().width, 2048);
    EXPECT_EQ(canvas.child("worldmap").size(), (Size{2048, 1280}));
    EXPECT_EQ(canvas.child("worldmap").screenBounds().top(), height());
    EXPECT_EQ(canvas.child("worldmap").screenBounds().y, heightMinus(1280));
}

// The thirty-day sign-in: from day 10 on, the days open scrolled to today's share of the thirty; up to day 9, at the
// top.
TEST_P(CityGeometry, TheSignInOpensScrolledToToday) {
    for (const auto& [today, share] : {std::pair{9, 0.0F}, {10, 10.0F / 30}, {24, 24.0F / 30}}) {
        dd.mygifts.set("checkDay", today).set("checkDayInfo", 0);
        Widget& screen = open(screen::Attendance);
        wait(0.5F);
        const auto& days = screen.child<ScrollView>("days");
        const float range = days.size().height - days.innerSize().height;
        ASSERT_LT(range, 0) << "the thirty days fit the view at height " << height();
        EXPECT_NEAR(days.offset().y, range * (1 - share), 0.5F) << "day " << today << " at height " << height();
        pop.onClosePopDialog(screen::Attendance);
        wait(0.5F);
    }
}

// The slot machine: each reel a strip of 13 cells 130 high, cell 10 in the middle of the window at rest (the strip
// 390 down from showing cells 11 to 13, so 260 past cell 12); the prizes in 5 rows of 6.
TEST_P(CityGeometry, TheSlotMachinesReelsAreStripsOf130) {
    Widget& screen = open(screen::lottery);
    expectPlacesIn(screen, {{"", {0, 0, 720, float(height())}}});
    // The display's title rests in the middle of the screen.
    EXPECT_FLOAT_EQ(screen.child("machine/display/displayTitle").screenBounds().centre().x, 360);
    for (int reel = 1; reel <= 3; ++reel) {
        const Node& window = screen.child("machine/reel" + std::to_string(reel));
        const Node& strip = window.child("strip");
        EXPECT_EQ(window.size().height, 3 * 130) << "a window of three cells";
        EXPECT_EQ(strip.size().height, 13 * 130);
        for (int cell = 1; cell <= 13; ++cell)
            EXPECT_EQ(strip.children().at(std::size_t(cell - 1))->position().y, 130 * float(13 - cell) + 65)
                << "reel " << reel;
        const float middle = window.toLocal(strip.children().at(9)->screenBounds().centre()).y;
        EXPECT_FLOAT_EQ(middle, window.size().height / 2) << "reel " << reel << " at height " << height();
    }
    const auto& boxes = screen.child("prize/grid").content().children();
    ASSERT_EQ(boxes.size(), 30U);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::size_t row = i / 6, column = i % 6;
        EXPECT_EQ(boxes[i]->bounds().x,
                  boxes[0]->bounds().x + float(column) * (boxes[1]->bounds().x - boxes[0]->bounds().x));
        EXPECT_EQ(boxes[i]->bounds().y, boxes[row * 6]->bounds().y);
        if (column == 0 && row > 0) {
            EXPECT_LT(boxes[i]->bounds().y, boxes[i - 6]->bounds().y);
        }
    }
}

// The slot machine stands in the middle of the room under the chips, 200 shorter than it up to 1,100 high; its pay
// line crosses the reels' middle cells, and its stars keep to the frame of whatever height it has.
TEST_P(CityGeometry, TheSlotMachineTakesATallerScreensRoom) {
    Widget& screen = open(screen::lottery);
    const Rect machine = screen.child("machine").screenBounds();
    EXPECT_FLOAT_EQ(machine.height, height() == 1280 ? 809 : 1100);
    // The row of the chips is 150 high, with the 76 high button in its middle.
    const float under = screen.child("buy").screenBounds().y - 37, above = machine.top();
    EXPECT_NEAR(under - machine.top(), machine.y, 0.5F) << "as much room over the machine as under it";
    EXPECT_LT(above, under);
    const Rect payline = screen.child("machine/payline").screenBounds();
    for (int reel = 1; reel <= 3; ++reel)
        EXPECT_FLOAT_EQ(screen.child("machine/reel" + std::to_string(reel)).screenBounds().centre().y,
                        payline.centre().y);
    int seen = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        step();
        for (const auto& star : screen.child("machine/starLayer").children()) {
            const Vec2 at = star->parent()->toScreen(star->position());
            const float edge =
                std::min({at.x - machine.x, machine.right() - at.x, at.y - machine.y, machine.top() - at.y});
            EXPECT_TRUE(edge >= 0 && edge < 40) << at.x << ", " << at.y << " at height " << height();
            ++seen;
        }
    }
    EXPECT_GT(seen, 0);
}

// A pull shortens the lever's arm by 200 and brings its knob 200 down in 0.2 s, and both are back after 0.33 s.
TEST_P(CityGeometry, TheLeverGoes200Down) {
    Widget& screen = open(screen::lottery);
    const Node& arm = screen.child("machine/lever/arm");
    const Node& knob = screen.child("machine/lever/knob");
    const float length = arm.size().height, rest = knob.position().y;
    ASSERT_EQ(length, 220);
    tap(screen.child("machine/spin1"));
    float shortest = length, lowest = rest;
    for (int frame = 0; frame < 30; ++frame) {
        step();
        shortest = std::min(shortest, arm.size().height);
        lowest = std::min(lowest, knob.position().y);
    }
    EXPECT_NEAR(shortest, length - 200, 0.5F);
    EXPECT_NEAR(lowest, rest - 200, 0.5F);
    EXPECT_EQ(arm.size().height, length);
    EXPECT_EQ(knob.position().y, rest);
}

// The slot machine's chips are bought in a view that rises from its height under its place in 1 s and goes back
// under it; its reels stop on cell 3; won crystals come in cells three times their size that shrink to it in 0.2 s, a
// cell every 0.2 s. The light behind the luck dial stands at 0.8.
TEST_P(CityGeometry, TheSlotMachinesPrizesShrinkIntoTheirCells) {
    dd.mytools.upsert("tid", 1024).set("count", 5);
    Widget& screen = open(screen::lottery);
    EXPECT_FLOAT_EQ(screen.child("turnlight").scale(), 0.8F);
    // The frame's stars come at 0.1 of their size and grow to 1.6 times it.
    float least = 9, most = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        step();
        for (const auto& star : screen.child("machine/starLayer").children()) {
            least = std::min(least, star->scale());
            most = std::max(most, star->scale());
        }
    }
    EXPECT_NEAR(least, 0.1F, 0.03F);
    EXPECT_NEAR(most, 1.6F, 0.03F);
    EXPECT_LE(most, 1.6F);
    Widget& view = screen.child<Widget>("buyView/view");
    const float place = view.position().y;
    tap(screen.child("buy"));
    EXPECT_LT(view.position().y, place - view.size().height / 2);
    EXPECT_GE(view.position().y, place - view.size().height);
    wait(0.5F);
    EXPECT_LT(view.position().y, place);
    wait(0.55F);
    EXPECT_FLOAT_EQ(view.position().y, place);
    tap(screen.child("buyView/view/btn_close"));
    wait(1.05F);
    EXPECT_FALSE(screen.child("buyView").isVisible());
    EXPECT_FLOAT_EQ(view.position().y, place);

    tap(screen.child("machine/spin1"));
    wait(0.5F);
    receive(Qmb_lottery, 0, 0, 1, 1, 4, 0, 3, 3, 1, 101, 1, 1, 102, 1, 1, 103, 1);
    // A reel starts with cells 11 to 13 in its window and stops 5.65 s later with cell 3 on the pay line; they start
    // 0.5 s apart.
    const auto offMiddle = [&](int reel, int cell) {
        const Node& window = screen.child("machine/reel" + std::to_string(reel));
        const Vec2 at =
            window.toLocal(window.child("strip").children().at(std::size_t(cell - 1))->screenBounds().centre());
        return at.y - window.size().height / 2;
    };
    step();
    EXPECT_GE(offMiddle(1, 12), 0);
    EXPECT_LT(offMiddle(1, 12), 30.01F) << "lifted by at most 30 first";
    wait(5.7F - 1.0F / 60);
    EXPECT_NEAR(offMiddle(1, 3), 0, 0.01F);
    EXPECT_GT(std::abs(offMiddle(3, 3)), 1);
    wait(1.0F);
    for (int reel = 1; reel <= 3; ++reel) EXPECT_NEAR(offMiddle(reel, 3), 0, 0.01F) << "reel " << reel;
    wait(8.05F - 6.7F);
    ASSERT_TRUE(screen.child("prize").isVisible());
    const auto& cells = screen.child("prize/grid").content().children();
    ASSERT_GE(cells.size(), 3U);
    EXPECT_TRUE(cells[0]->isVisible());
    EXPECT_GT(cells[0]->scale(), 1);
    EXPECT_LT(cells[0]->scale(), 3);
    EXPECT_FALSE(cells[1]->isVisible());
    wait(0.2F);
    EXPECT_FLOAT_EQ(cells[0]->scale(), 1);
    EXPECT_TRUE(cells[1]->isVisible());
    EXPECT_GT(cells[1]->scale(), 1);
    EXPECT_FALSE(cells[2]->isVisible());
    EXPECT_FLOAT_EQ(cells[2]->scale(), 3);
    // Closed, the reels come back to rest with cell 10 on the pay line.
    close(screen::lottery);
    for (int reel = 1; reel <= 3; ++reel) EXPECT_NEAR(offMiddle(reel, 10), 0, 0.01F) << "reel " << reel;
}

INSTANTIATE_TEST_SUITE_P(Phones, CityGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
