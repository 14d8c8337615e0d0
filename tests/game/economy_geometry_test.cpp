// Where the economy buildings' screens stand, at both phone heights: the numbers they keep whatever their look.
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/screens/screens.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/screens/buildings.h"
#include "framework/screens/city.h"
#include "framework/screens/economy.h"
#include "game/kit/row_table.h"
#include "message/build/economy.h"
#include "message/city_message.h"
#include "tests/game/build_fixture.h"
#include "tests/game/geometry.h"

namespace qelt::test {
namespace {

class EconomyGeometry : public AtPhoneHeights<BuildFixture> {
protected:
    static constexpr int kPlot = 104;

    EconomyGeometry() { registerScreens(); }

    // The room of the building menu's panel, over the bottom bar.
    float menuRoom() const { return heightMinus(214); }

    template <class Arguments>
    static Widget& shown(ScreenKey<Arguments> key) {
        Widget* screen = pop.getDialog(key);
        if (screen == nullptr) throw std::runtime_error("the screen did not open");
        return *screen;
    }
    Widget& openBuilding(int bid, ScreenKey<PlotArgs> key) {
        build(kPlot, bid, 10);
        openPlot(kPlot);
        return shown(key);
    }
    Widget& open(ScreenKey<> key) {
        pop.onShowPopDialog(key);
        wait(1);
        return shown(key);
    }
};

// The research centre: 190 under the menu's top, the top bar down to 242 and the tabs to 330 under it, the tree below
// them; nodes 240 apart from 16 in rows of 285, the first row's top at 285 a row less 50, and the last row at the foot
// of the content even when the tab is shorter than the view.
TEST_P(EconomyGeometry, TheResearchTreeStandsUnderItsTabs) {
    Widget& screen = openBuilding(building::Research, screen::tec);
    const float menu = menuRoom(), tree = menu - 330;
    auto& view = static_cast<ScrollView&>(screen.child("view"));
    const float content = view.innerSize().height;
    EXPECT_EQ(screen.size(), (Size{720, menu - 190}));
    EXPECT_EQ(content, std::max(tree, 4 * 285.0F - 50));
    expectPlacesIn(screen, {{"view", {0, 0, 720, tree}},
                            {"nav", {kAny, menu - 330, kAny, kAny}},
                            {"top", {kAny, menu - 242, kAny, kAny}}});
    expectPlaces(view.innerContainer(),
                 {{"tec101", {16, 4 * 285 - 50 - 235, 204, 235}}, {"tec102", {256, 4 * 285 - 50 - 235, 204, 235}}});

    for (const int id : dd.cfgTecShow.keys()) {
        if (dd.cfgTecShow[id].type == 3 && dd.cfgTecShow[id].index > 2) dd.cfgTecShow.edit(id).type = 2;
    }
    tap(screen.child<Widget>("nav/group3"));
    wait(0.5F);
    EXPECT_EQ(view.innerSize().height, tree);
    expectPlaces(view.innerContainer(), {{"tec3101", {16, 285, 204, 235}}, {"tec3201", {16, 0, 204, 235}}});
}

// A topic's detail dims 720 by the menu's room less 105 from the screen's foot, the tabs above the tree too.
TEST_P(EconomyGeometry, ATopicsDetailDimsTheTreeAndItsTabs) {
    Widget& screen = openBuilding(building::Research, screen::tec);
    auto& view = static_cast<ScrollView&>(screen.child("view"));
    tap(view.innerContainer().child<Widget>("tec101"));
    wait(0.5F);
    ASSERT_TRUE(screen.child("pop").isVisible());
    expectPlacesIn(screen, {{"pop/masking", {0, 0, 720, menuRoom() - 105}}});
}

// A topic's study buttons are the pair of a building's upgrade: 300 by 80, the finish-now one with its gold coin by
// the price.
TEST_P(EconomyGeometry, ATopicsStudyButtonsAreABuildingsPair) {
    Widget& screen = openBuilding(building::Research, screen::tec);
    auto& view = static_cast<ScrollView&>(screen.child("view"));
    tap(view.innerContainer().child<Widget>("tec101"));
    wait(0.5F);
    Widget& study = screen.child<Widget>("pop/view/lentec");
    EXPECT_EQ(study.child<Widget>("gold/icon").picture(), "💰");
    EXPECT_TRUE(study.child("gold/icon").isVisible());
    EXPECT_TRUE(study.child("gold/count").isVisible());
    EXPECT_FALSE(study.child<Widget>("sure/time").text().empty());
    for (const char* button : {"gold", "sure"}) EXPECT_EQ(study.child(button).size(), (Size{300, 80})) << button;
}

// Opened for a topic of the lowest row, the tree shows its tab from the top, then rises just enough for the node's
// foot to meet the view's foot when it stood under it.
TEST_P(EconomyGeometry, OpenedForAFarTopicTheTreeRisesToIt) {
    int far = 0;
    for (const int id : dd.cfgTecShow.keys()) {
        if (dd.cfgTecShow[id].type == 1 && (far == 0 || dd.cfgTecShow[id].index > dd.cfgTecShow[far].index)) far = id;
    }
    ASSERT_NE(far, 0);
    build(kPlot, building::Research, 10);
    openPlot(kPlot, false, far);
    Widget& screen = shown(screen::tec);
    auto& view = static_cast<ScrollView&>(screen.child("view"));
    const Widget& node = view.innerContainer().child<Widget>(fmt::format("tec{}", far));
    const float top = view.size().height - view.innerSize().height;  // the offset that shows the top
    if (node.position().y + top < 0) {
        EXPECT_FLOAT_EQ(node.position().y + view.offset().y, 0);
    } else {
        EXPECT_FLOAT_EQ(view.offset().y, top) << "still at the top";
    }
}

// A prerequisite's lines, 9 thick, from the node at (x, y): straight up one row in its column; from another column a
// stub of 23.8, a bar 22 over the node's top reaching 4.5 past both middles and a riser ending 3 inside the node above;
// in the same row one bar at 132.5. Topic 301 (row 3, column 1) is made to need 102 (row 1, column 2) and 103 (row 1,
// column 3) to need 101.
TEST_P(EconomyGeometry, APrerequisitesLinesJoinTheNodes) {
    dd.cfgTecShow.edit(301).preid1 = 102;
    dd.cfgTecShow.edit(103).preid1 = 101;
    Widget& screen = openBuilding(building::Research, screen::tec);
    auto& view = static_cast<ScrollView&>(screen.child("view"));
    const Node& content = view.innerContainer();
    std::vector<Rect> lines;
    for (const auto& line : content.child("cross").content().children())
        if (line->isVisible()) lines.push_back(line->bounds());
    const Rect n301 = content.child("tec301").bounds(), n201 = content.child("tec201").bounds(),
               n103 = content.child("tec103").bounds();
    const float x = n301.x, y = n301.y;
    const auto has = [&](Rect want) {
        return std::ranges::any_of(lines, [&](Rect got) {
            return std::abs(got.x - want.x) < 0.01F && std::abs(got.y - want.y) < 0.01F &&
                   std::abs(got.width - want.width) < 0.01F && std::abs(got.height - want.height) < 0.01F;
        });
    };
    for (const Rect want :
         {Rect{x + 97.5F, y + 235, 9, 23.8F}, Rect{x + 97.5F, y + 252.5F, 249, 9}, Rect{x + 337.5F, y + 253, 9, 320},
          Rect{n103.x - 382.5F, n103.y + 128, 489, 9}, Rect{n201.x + 97.5F, n201.y + 120, 9, 285}})
        EXPECT_TRUE(has(want)) << "no line at (" << want.x << ", " << want.y << ") " << want.width << " by "
                               << want.height << " at height " << height();
    EXPECT_FLOAT_EQ(y + 573, content.child("tec102").bounds().y + 3);
}

// The treasury: the room between the menu's head and the bottom bar, its list 60 shorter over the bar, in rows of 143.
TEST_P(EconomyGeometry, TheTreasurysRowsStand143Apart) {
    Widget& screen = openBuilding(building::Treasury, screen::baoKu);
    const float room = menuRoom() - 190;
    EXPECT_EQ(screen.size(), (Size{720, room}));
    expectPlacesIn(screen, {{"mainArea", {0, 60, 720, room - 60}}, {"bar", {0, 0, 720, 60}}});
    auto& list = static_cast<ScrollView&>(screen.child("mainArea"));
    expectPlaces(list.innerContainer(), {{"wood", {kAny, kAny, 720, 143}}, {"food", {kAny, kAny, 720, 143}}});
    EXPECT_EQ(placeAt(list.innerContainer(), "wood").bounds().y - placeAt(list.innerContainer(), "food").bounds().y,
              143);
}

// A store's marker points at the end of its bar's fill, never closer than 13 to the bar's left end: full, empty.
TEST_P(EconomyGeometry, TheTreasurysMarkerPointsAtTheFill) {
    setResource(Resource::Food, 0);
    Widget& screen = openBuilding(building::Treasury, screen::baoKu);
    for (const auto& [store, point] : {std::pair{"wood", 520.0F}, std::pair{"food", 13.0F}}) {
        const Widget& row = screen.child<Widget>(std::string("mainArea/") + store);
        const Rect bar = row.child("pg/bar_icon").screenBounds();
        EXPECT_EQ(bar.width, 520);
        EXPECT_FLOAT_EQ(row.child("pg/bar_panel/arrow").screenBounds().centre().x - bar.x, point) << store;
    }
}

// The bank: 184 under the menu's top, a header of 313, the tabs' area under it and both lists under its 85 of tabs.
TEST_P(EconomyGeometry, TheBanksListsFillTheRoomUnderItsTabs) {
    Widget& screen = openBuilding(building::Bank, screen::bank);
    const float room = menuRoom() - 184, area = room - 313;
    EXPECT_EQ(screen.size(), (Size{720, room}));
    expectPlacesIn(screen, {{"types", {kAny, 0, kAny, area}}, {"types/list", {kAny, 0, kAny, area - 85}}});
    tap(screen.child("types/type/type2"));
    wait(0.5F);
    expectPlacesIn(screen, {{"types/list2", {kAny, 0, kAny, area - 85}}});
}

// Every fund's name keeps the type size of the list: none is shrunk to fit beside its offer.
TEST_P(EconomyGeometry, TheBanksFundNamesKeepTheirTypeSize) {
    dd.myGrowthFund.upsert("type", 1).set("state", 1);
    dd.myGrowthFund.upsert("type", 2).set("state", 0);
    dd.myGrowthFund.upsert("type", 3).set("state", 0);
    Widget& screen = openBuilding(building::Bank, screen::bank);
    const auto& list = screen.child<RowTable>("types/list");
    std::vector<float> heights;
    for (int index = 0; index < list.rowCount(); ++index) {
        const auto* row = list.findRow(index);
        if (row == nullptr) continue;
        const auto& name = row->child<Label>("name");
        EXPECT_FALSE(name.spills()) << name.text();
        heights.push_back(name.textSize().height);
    }
    ASSERT_GE(heights.size(), 2U);
    for (const float height : heights) EXPECT_FLOAT_EQ(height, heights.front());
}

// The funds share the list's room: two of them leave little of it empty at either height, and their pictures stay
// square however tall the rows grow.
TEST_P(EconomyGeometry, TheBanksFundsTakeTheListsRoom) {
    dd.myGrowthFund.upsert("type", 1).set("state", 0);
    dd.myGrowthFund.upsert("type", 2).set("state", 0);
    Widget& screen = openBuilding(building::Bank, screen::bank);
    const auto& list = screen.child<RowTable>("types/list");
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_LE(emptyShare(list), 0.3F) << "at height " << height();
    for (int index = 0; index < list.rowCount(); ++index) {
        const Widget* row = list.findRow(index);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->child<Label>("name").spills()) << row->child<Label>("name").text();
        EXPECT_GE(row->child("icon").screenBounds().height, 200) << "at height " << height();
    }
}

// The bank's fund detail rises into the margins of its layout, 40 from either side, and stays there.
TEST_P(EconomyGeometry, TheBanksFundDetailKeepsItsMargins) {
    dd.myGrowthFund.upsert("type", 2).set("state", 0);
    Widget& screen = openBuilding(building::Bank, screen::bank);
    tap(screen.child<RowTable>("types/list").findRow(0)->child("get"));
    wait(1);
    ASSERT_TRUE(screen.child("pop").isVisible());
    expectPlacesIn(screen, {{"pop/view", {40, kAny, 640, kAny}}});
}

// The fund offer covers the screen, its panel in the middle, where one of 720 would stand from H / 2 − 360.
TEST_P(EconomyGeometry, TheFundOffersPanelStandsInTheMiddle) {
    Widget& popup = open(screen::bankpop);
    expectPlacesIn(popup, {{"", {0, 0, 720, float(height())}}, {"mask", {0, 0, 720, float(height())}}});
    const Rect panel = popup.child("pop/view").screenBounds();
    EXPECT_FLOAT_EQ(panel.centre().y - popup.screenBounds().y, float(height()) / 2);
}

// The alchemist: the whole height, 105 of title, 80 of tabs, the lists below; her dialogs cover all but the title.
TEST_P(EconomyGeometry, TheAlchemistsListsLeaveTitleAndTabs) {
    Widget& screen = open(screen::Alchemist);
    const float full = float(height());
    expectPlacesIn(screen, {{"", {0, 0, 720, full}},
                            {"type", {0, full - 185, 720, 80}},
                            {"list", {0, 0, 720, full - 185}},
                            {"list2", {0, 0, 720, full - 185}},
                            {"tupo", {0, 0, 720, full - 105}},
                            {"shuxing", {0, 0, 720, full - 105}},
                            {"haogan", {0, 0, 720, full - 105}},
                            {"zhanbo", {0, 0, 720, full - 105}},
                            {"help", {0, 0, 720, full - 105}}});
}

// A skill's tip stands 50 right of and 50 above the icon's middle for the first three, 230 left of it for the others.
TEST_P(EconomyGeometry, TheAlchemistsSkillTipsStandBesideTheirIcons) {
    Widget& screen = open(screen::Alchemist);
    for (const auto& [skill, offset] : {std::pair{1, Vec2{50, 50}}, {3, Vec2{50, 50}}, {4, Vec2{-230, 50}}}) {
        auto& icon = static_cast<Widget&>(placeAt(screen, "list/#1/shengji/skill" + std::to_string(skill)));
        tap(icon);
        const Vec2 at = screen.toLocal(icon.toScreen(icon.size().centre())) + offset;
        expectPlaces(screen, {{"tips", {at.x, at.y, kAny, kAny}}});
    }
}

// The trading post: the whole height, the list between the 105 of title and the 160 of its bar.
TEST_P(EconomyGeometry, TheTradingPostsListLeavesItsBar) {
    Widget& screen = open(screen::ExchangeItem);
    const float full = float(height());
    expectPlacesIn(screen,
                   {{"", {0, 0, 720, full}}, {"oper", {0, 0, 720, 160}}, {"list", {kAny, 160, kAny, full - 265}}});
}

// An offer's tip on the trading post: 360 wide and 60 higher than its description, which is 330 wide, with its name
// 40 over the description; it stands 30 over the middle of its icon frame, held at a fifth of its width left of 300
// and at four fifths right of 550, where its pointer stands.
TEST_P(EconomyGeometry, TheTradingPostsTipStandsOverItsOffer) {
    Widget& screen = open(screen::ExchangeItem);
    std::vector<Field> offers;
    for (const Long slot : {1, 2}) {
        for (const Long field :
             {slot, Long(0), Long(1), Long(20101), Long(1), Long(7), Long(0), Long(100), Long(100), Long(900)})
            offers.push_back(Field(field));
    }
    receive(Qmb_ExchangeItemAction, 0, 0, 0, 0, 5, 10, 1, 20101, 0, 1, 0, 0, 0, 100, 0, 0, 0, 0, 2, offers);
    wait(0.5F);
    auto& frame = static_cast<Widget&>(placeAt(screen, "list/@1/item/ico"));
    tap(frame);
    const Widget& tip = screen.child<Widget>("tips");
    ASSERT_TRUE(tip.isVisible());
    const Vec2 point = screen.toLocal(frame.toScreen(frame.size().centre() + Vec2{0, 30}));
    const float lean = point.x < 300 ? 0.2F : point.x > 550 ? 0.8F : 0.5F;
    const float text = tip.child("text").size().height;
    expectPlaces(screen,
                 {{"tips", {point.x - lean * 360, point.y, 360, text + 60}}, {"tips/text", {kAny, kAny, 330, kAny}}});
    // The name's middle stands 40 over the text's height, the pointer at the bubble's anchoring fraction.
    EXPECT_FLOAT_EQ(tip.child("name").bounds().centre().y, text + 40);
    EXPECT_FLOAT_EQ(tip.child("flag").position().x, lean * 360);
}

// The training room: the whole height, 105 of title, a bar of 38, the area below; its two panels cover all but the
// title.
TEST_P(EconomyGeometry, TheTrainingRoomsAreaLeavesTitleAndBar) {
    Widget& screen = open(screen::TrainingRoom);
    const float full = float(height());
    expectPlacesIn(screen, {{"", {0, 0, 720, full}},
                            {"bar", {0, full - 143, 720, 38}},
                            {"area", {0, 0, 720, full - 143}},
                            {"pop", {0, 0, 720, full - 105}},
                            {"besure", {0, 0, 720, full - 105}}});
    // Its four cards fill the area, 12 in from its top and its foot, at either height.
    expectPlacesIn(screen, {{"area/block", {16, kAny, 688, kAny}}, {"area/cd", {16, 12, 688, kAny}}});
    EXPECT_FLOAT_EQ(placeAt(screen, "area/block").screenBounds().top() - screen.screenBounds().y, full - 143 - 12);
}

// The donations take the room of a tall phone, their pictures growing with them: under three tenths of the area is
// left bare at either height (a third and a half when the cards spread apart with bands between them).
TEST_P(EconomyGeometry, TheTrainingRoomsCardsTakeItsRoom) {
    Widget& screen = open(screen::TrainingRoom);
    receive(Qmb_TrainingRoomAction, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 2, 0, 1, 0, 100, 0, 0, 0, 2000, 5000, 1000, 5000,
            3000, 20, 901, 1, 2, 902, 2, 4);
    EXPECT_LE(emptyShare(screen.child("area")), 0.3F) << "at height " << height();
}

// A donation's count floats from 100 under the screen's middle up to it in 0.5 s, stays 0.2 s, and rises another 100
// as it fades.
TEST_P(EconomyGeometry, ADonationsCountRisesThroughTheMiddle) {
    Widget& screen = open(screen::TrainingRoom);
    const Vec2 middle = screen.size().centre();
    receive(Qmb_TrainingRoomAction, 0, 1, 0, 0, 0, 0, 0, 0, 100, 0, 0, 10, 1, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0);
    const Node& count = screen.child("crit");
    EXPECT_LT(count.position().y, middle.y - 50) << "it starts near 100 under the middle";
    wait(0.55F);
    EXPECT_EQ(count.position(), middle);
    wait(0.15F);
    EXPECT_EQ(count.position(), middle);
    wait(0.45F);
    EXPECT_GT(count.position().y, middle.y + 80);
}

// The blacksmith: the building menu's room, its entries 5 apart at one height, standing 710 high over the panel's
// foot at every screen height (the tutorial frames the first by that), with the building's picture over them in what
// a taller screen has more; a running forging takes its panel's room from the picture first, then from the list, and
// gives it back when it ends.
TEST_P(EconomyGeometry, TheBlacksmithsEntriesStandOverTheFootAndGiveRoomToTheForging) {
    constexpr float kGap = 10;       // between the panels of the column
    constexpr float kEntries = 710;  // the list's height, with room for four entries and their gaps
    Widget& screen = openBuilding(building::Blacksmith, screen::equipbuild);
    EXPECT_EQ(screen.size(), (Size{720, menuRoom() - 190}));
    Widget& list = screen.child<Widget>("mainarea");
    const Widget& picture = screen.child<Widget>("info/building");
    EXPECT_FLOAT_EQ(list.size().height, kEntries);
    EXPECT_FLOAT_EQ(list.screenBounds().y, screen.screenBounds().y + 16);
    EXPECT_FLOAT_EQ(picture.size().height, float(height()) - 1280);
    auto& entries = static_cast<ScrollView&>(list).innerContainer();
    EXPECT_FLOAT_EQ(placeAt(entries, "#1").bounds().y - placeAt(entries, "#2").bounds().top(), 5);
    EXPECT_FLOAT_EQ(placeAt(entries, "#1").screenBounds().top(), list.screenBounds().top());
    for (const char* entry : {"#1", "#4"}) EXPECT_FLOAT_EQ(placeAt(entries, entry).size().height, 173) << entry;

    const float room = picture.size().height;
    const Seconds now = getServerTime();
    dd.mylists.upsert("type", 8).set("param1", 101).set("start", now).set("end", now + 600);
    wait(1.1F);
    const Widget& forging = screen.child<Widget>("forgeinfo");
    ASSERT_TRUE(forging.isVisible());
    const float needed = forging.size().height + kGap;
    EXPECT_FLOAT_EQ(picture.size().height, std::max(room - needed, 0.0F));
    EXPECT_FLOAT_EQ(list.size().height, kEntries - std::max(needed - room, 0.0F));
    EXPECT_LE(list.screenBounds().top(), forging.screenBounds().y);
    dd.mylists.delRows();
    wait(1.1F);
    EXPECT_FLOAT_EQ(list.size().height, kEntries);
    EXPECT_FLOAT_EQ(picture.size().height, room);
}

// A field's screen kept open while its building went (torn down under another screen) has no level table to show:
// its "?" opens none, rather than one for building 0.
TEST_P(EconomyGeometry, AFieldsLevelTableNeedsItsBuilding) {
    Widget& screen = openBuilding(building::Farm, screen::res);
    tap(screen.child("help"));
    wait(0.5F);
    EXPECT_TRUE(pop.isShowing(screen::buildHelp));
    pop.onClosePopDialog(screen::buildHelp);
    wait(0.5F);
    dd.mybuilds.delRows();
    pop.onShowPopDialog(screen::res, {.pos = kPlot});
    wait(1);
    tap(screen.child("help"));
    wait(0.5F);
    EXPECT_FALSE(pop.isShowing(screen::buildHelp));
}

// A field's screen takes the building menu's room under its head; its collection floats its gain from the middle of
// the screen: the notice 60 left of (360, H / 2).
TEST_P(EconomyGeometry, AFieldsGainFloatsFromTheMiddle) {
    EXPECT_EQ(openBuilding(building::Farm, screen::res).size(), (Size{720, menuRoom() - 190}));
    at("effect").removeAllChildren();
    receive(Qmb_ResourceGain, 0, kPlot, building::Farm, 500, 0, 0, 0);
    const auto& floating = at("effect").children();
    EXPECT_TRUE(std::any_of(floating.begin(), floating.end(), [&](const Ref<Node>& notice) {
        return notice->position() == Vec2{300, float(height()) / 2};
    }));
}

// A residence's screen takes the building menu's room under its head, as a field's does; its silver floats from
// (360, H / 2) too.
TEST_P(EconomyGeometry, AResidencesScreenTakesTheMenusRoom) {
    const Widget& home = openBuilding(building::Residence, screen::home);
    EXPECT_EQ(home.size(), (Size{720, menuRoom() - 190}));
    at("effect").removeAllChildren();
    receive(Qmb_ResourceGain, 0, kPlot, building::Residence, 500, 0, 0, 0);
    const auto& floating = at("effect").children();
    EXPECT_TRUE(std::any_of(floating.begin(), floating.end(), [&](const Ref<Node>& notice) {
        return notice->position() == Vec2{300, float(height()) / 2};
    }));
}

INSTANTIATE_TEST_SUITE_P(Phones, EconomyGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
