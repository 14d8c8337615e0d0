#include <algorithm>
#include <tuple>

#include "app/screens/screens.h"
#include "engine/ui/label.h"
#include "engine/ui/progress.h"
#include "engine/ui/scroll_view.h"
#include "framework/screens/heroes.h"
#include "game/kit/row_table.h"
#include "game/view/heroes/warcollege_layer.h"
#include "message/city/affairs.h"
#include "state/icons.h"
#include "tests/game/build_fixture.h"
#include "tests/game/geometry.h"

namespace qelt::test {
namespace {

class HeroScreensTest : public BuildFixture {
protected:
    static constexpr int kCollege = 106;
    static constexpr Id kWrench = 1013;

    HeroScreensTest() {
        addHeroScreens();
        build(kCollege, building::WarCollege, 5);
    }

    static TableRow hero(Id hid, int kind) {
        return dd.heros.upsert("hid", hid).set("id", kind).set("level", 5).set("PVEHpTime", getServerTime());
    }
    static Widget& college(std::string_view path) { return pop.getDialog(screen::warcollege)->child<Widget>(path); }
    static Widget& offices(std::string_view path) { return pop.getDialog(screen::selectHero)->child<Widget>(path); }
};

// A piece that the bag no longer knows is not the last hero's piece, and a hero without health is at 0 percent.
TEST_F(HeroScreensTest, TheWarCollegeDrawsAnUnknownPieceAsAnEmptySlotAndNoHealthAsNone) {
    hero(1, 1).set("arms1", 77).set("PVEHpMax", 200).set("PVEHpNow", 40);
    hero(2, 2).set("arms1", 99).set("PVEHpMax", 0).set("PVEHpNow", 0);
    dd.myArms.upsert("tid", 77).set("aid", kWrench).set("heroid", 1);
    openPlot(kCollege);
    EXPECT_EQ(college("arm1/icon").picture(), getArmIcon(kWrench));
    EXPECT_EQ(college("hpRow/hp/label").text(), "40/200");

    tap(college("hero2"));
    wait(0.1F);
    EXPECT_EQ(college("arm1/icon").picture(), getArmGreyIcon(1));
    EXPECT_EQ(static_cast<ProgressBar&>(college("hpRow/hp")).percent(), 0);
    EXPECT_EQ(college("hpRow/hp/label").text(), "0/0");
}

// When a holder makes way, only the appointment's own answer closes the screen as a success.
TEST_F(HeroScreensTest, AReplacementSucceedsOnlyWithTheAppointmentsAnswer) {
    hero(1, 1).set("type", 4);
    hero(2, 2);
    pop.onShowPopDialog(screen::selectHero, 4);
    wait(0.5F);
    sent.clear();
    tap(static_cast<RowTable&>(offices("list")).findRow(1)->child("appoint"));
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].getCmd(), 0x15d);

    receive(Qmb_hero_office, 0, 1, 0);
    wait(0.1F);
    EXPECT_TRUE(pop.isShowing(screen::selectHero)) << "the dismissal alone is no appointment";
    receive(Qmb_hero_office, 7);
    wait(0.1F);
    EXPECT_TRUE(pop.isShowing(screen::selectHero));
    wait(1);
    EXPECT_EQ(dd.heros.findRow("hid", 1)["type"], 0);

    sent.clear();
    tap(static_cast<RowTable&>(offices("list")).findRow(1)->child("appoint"));
    ASSERT_EQ(sent.size(), 1U) << "the holder has gone";
    receive(Qmb_hero_office, 0, 2, 4);
    wait(0.5F);
    EXPECT_FALSE(pop.isShowing(screen::selectHero));
    EXPECT_EQ(toast(), "Appointed");
}

// A bonus against players takes its whole line, its value at the line's end under the zombie figures' right column,
// so that a long name keeps its size and the values stand in one column.
TEST_F(HeroScreensTest, TheSheetsBonusesTakeTheirWholeLine) {
    hero(1, 1).set("arms1", 1);
    dd.myArms.upsert("tid", 1).set("aid", kWrench);
    pop.onShowPopDialog(screen::heroInfo, std::int64_t{1});
    wait(1);
    Widget& sheet = *pop.getDialog(screen::heroInfo);
    Widget& bonus = static_cast<Widget&>(placeAt(sheet, "pvp/#1"));
    ASSERT_FALSE(bonus.child<Label>("value1").text().empty());
    EXPECT_FALSE(bonus.child("half2").isVisible());
    const Rect value = bonus.child("value1").screenBounds();
    const Rect zombies = placeAt(sheet, "pve/#1/half2/value2").screenBounds();
    EXPECT_NEAR(value.x + value.width, zombies.x + zombies.width, 0.5F);
}

// The well of bonuses against players is as tall as they are, with as much room under the last as over the first,
// rather than keeping empty lines at its foot.
TEST_F(HeroScreensTest, TheSheetsWellFitsItsBonuses) {
    hero(1, 1).set("arms1", 1);
    dd.myArms.upsert("tid", 1).set("aid", kWrench);
    pop.onShowPopDialog(screen::heroInfo, std::int64_t{1});
    wait(1);
    Widget& sheet = *pop.getDialog(screen::heroInfo);
    const Node& well = sheet.child("pvp");
    std::size_t shown = 0;
    for (const auto& line : well.content().children()) shown += line->isVisible() ? 1 : 0;
    ASSERT_GT(shown, 0U);
    const Rect box = well.screenBounds(), first = placeAt(sheet, "pvp/#1").screenBounds();
    const Rect last = placeAt(sheet, "pvp/#" + std::to_string(shown)).screenBounds();
    EXPECT_NEAR(last.y - box.y, box.top() - first.top(), 0.5F) << shown << " bonuses";
}

using HeroGeometryTest = AtPhoneHeights<HeroScreensTest>;

// The tree is 305 shorter than the screen; a tree of three rows is as high as it, with its top row 154 below the top.
// Bars 9 wide rise from a cell's top: straight to the cell above it, or by an elbow to one in another column.
TEST_P(HeroGeometryTest, TheSkillTreeKeepsItsViewAndCells) {
    hero(1, 1);
    pop.onShowPopDialog(screen::heroskill, 1);
    wait(0.5F);
    const float tree = heightMinus(305);
    const float column1 = 54 + 60 - 4.5F, column4 = column1 + 3 * 82;     // a bar's left, in the middle of its cells
    const float row1 = tree - 154, row2 = row1 - 198, row3 = row2 - 198;  // their feet
    expectPlaces(*pop.getDialog(screen::heroskill), {{"tree", {16, 112, 688, tree}},
                                                     {"tree/@11", {54, row1, 120, 120}},
                                                     {"tree/@15", {54 + 3 * 82, row2, 120, 120}},
                                                     {"tree/@16", {54 + 3 * 82, row3, 120, 120}},
                                                     {"tree/bars/#1", {column1, row2 + 120, 9, row1 - row2 - 120}},
                                                     {"tree/bars/#2", {column4, row2 + 120, 9, row1 - row2 - 120}},
                                                     {"tree/bars/#3", {column4, row3 + 120, 9, kAny}},
                                                     {"tree/bars/#4", {column1, kAny, column4 - column1 + 9, 9}},
                                                     {"tree/bars/#5", {column1, kAny, 9, kAny}}});
    const Node& bars = pop.getDialog(screen::heroskill)->child("tree/bars");
    EXPECT_FLOAT_EQ(placeAt(bars, "#5").bounds().top(), row2) << "the elbow reaches the cell above";
    EXPECT_FLOAT_EQ(placeAt(bars, "#4").bounds().y, placeAt(bars, "#3").bounds().top());
}

// Five cells a row, 140 apart from 13, in rows 147 high; the seventh's tip opens under the second row, as tall as its
// taller column and 85, 20 below the row, and pushes the rows after it down by that.
TEST_P(HeroGeometryTest, ThePickersTipOpensUnderTheChosenRow) {
    ArmChoice choice;
    for (Id tid = 1; tid <= 17; ++tid) {
        dd.myArms.upsert("tid", tid).set("aid", kWrench);
        choice.tids.push_back(tid);
    }
    pop.onShowPopDialog(screen::arms, choice);
    wait(0.5F);
    Widget& screen = *pop.getDialog(screen::arms);
    tap(placeAt(screen, "list/#2/#2"));
    wait(0.5F);
    Widget& card = screen.child<Widget>("list/card");
    const float space = std::max(card.child("own").size().height, card.child("gems").size().height) + 85 + 20;
    const float content = std::max(screen.child("list").size().height, 4 * 147 + space);
    EXPECT_EQ(static_cast<ScrollView&>(screen.child("list")).innerSize().height, content);
    expectPlaces(screen, {{"list/#1", {0, content - 147, 720, 147}},
                          {"list/#2", {0, content - 2 * 147, 720, 147}},
                          {"list/#2/#2", {13 + 140, 0, 118, 118}},
                          {"list/#3", {0, content - 2 * 147 - space, 720, space}},
                          {"list/#3/pointers", {0, kAny, kAny, kAny}},
                          {"list/#3/pointers/p2", {71 + 140 - 59, kAny, 118, kAny}},
                          {"list/#4", {0, content - 3 * 147 - space, 720, 147}},
                          {"list/#4/#1", {13, 0, 118, 118}},
                          {"list/#4/#5", {13 + 4 * 140, 0, 118, 118}},
                          {"list/card/own", {kAny, kAny, 310, kAny}},
                          {"list/card/gems", {kAny, kAny, 310, kAny}}});
}

// A tip that would reach under the list's foot scrolls the list up by what it overhangs, in 0.3 s.
TEST_P(HeroGeometryTest, APickersTipUnderTheFootScrollsIntoView) {
    ArmChoice choice;
    for (Id tid = 1; tid <= 60; ++tid) {
        dd.myArms.upsert("tid", tid).set("aid", kWrench);
        choice.tids.push_back(tid);
    }
    pop.onShowPopDialog(screen::arms, choice);
    wait(0.5F);
    Widget& screen = *pop.getDialog(screen::arms);
    auto& list = static_cast<ScrollView&>(screen.child("list"));
    const Rect view = list.screenBounds();
    // The last row whose cells show whole.
    int row = 1;
    while (placeAt(screen, "list/#" + std::to_string(row + 1)).screenBounds().y >= view.y) ++row;
    tap(placeAt(screen, "list/#" + std::to_string(row) + "/#1"));
    wait(0.1F);
    const Node& card = screen.child("list/card");
    ASSERT_TRUE(card.isVisible());
    EXPECT_LT(card.screenBounds().y, view.y - 1) << "still on its way";
    wait(0.25F);
    EXPECT_NEAR(card.screenBounds().y, view.y, 0.5F) << "the tip's foot on the list's foot";
}

// An office's heroes stand 130 apart from the top of a content at least as high as the list.
TEST_P(HeroGeometryTest, AnOfficesHeroesStand130Apart) {
    for (Id hid = 1; hid <= 3; ++hid) hero(hid, int(hid));
    pop.onShowPopDialog(screen::selectHero, 1);
    wait(1);
    auto& list = static_cast<ScrollView&>(offices("list"));
    const float content = std::max(list.size().height, 3 * 130.0F);
    EXPECT_EQ(list.innerSize().height, content);
    expectPlaces(list, {{"#1", {kAny, content - 120, kAny, 120}},
                        {"#2", {kAny, content - 130 - 120, kAny, 120}},
                        {"#3", {kAny, content - 2 * 130 - 120, kAny, 120}}});
}

// An office's picture is a banner (688 by 284) that spans its card in its own shape, where the defence office's
// stood squeezed into a small square; the holder's seat stands on its left, clear of the glyph on its right, and
// under it the list has room for all five heroes that a player can have.
TEST_P(HeroGeometryTest, AnOfficesBannerSpansItsCardOverTheHeroes) {
    for (Id hid = 1; hid <= 5; ++hid) hero(hid, int(hid));
    for (const int office : {2, 4}) {
        pop.onShowPopDialog(screen::selectHero, office);
        wait(1);
        const Rect banner = offices("office/picture").screenBounds();
        const Rect card = offices("office").screenBounds();
        EXPECT_GE(banner.width, card.width - 40) << "office " << office;
        EXPECT_NEAR(banner.height / banner.width, 284.0F / 688, 0.005F) << "office " << office;
        const Rect seat = offices("office/empty").parent()->screenBounds();
        EXPECT_GE(seat.y, banner.y);
        EXPECT_LE(seat.top(), banner.top());
        EXPECT_LE(seat.right(), banner.centre().x) << "office " << office;
        EXPECT_GE(offices("list").screenBounds().height, 5 * 130 - 10) << "office " << office;
        pop.onClosePopDialog(screen::selectHero);
        wait(1);
    }
}

// The attribute sheet, the points screen, the picker, the offices and the portraits take the whole screen; the points
// screen's shade leaves its title bar of 92 to its back and gold buttons. The sheet's list of few bonuses is as high as
// its view.
TEST_P(HeroGeometryTest, TheHeroScreensTakeTheWholeScreen) {
    hero(1, 1);
    const Rect whole{0, 0, 720, float(height())};
    const auto shown = [&](auto key, auto argument) -> Widget& {
        pop.onShowPopDialog(key, argument);
        wait(1);
        Widget* screen = pop.getDialog(key);
        if (screen == nullptr) throw std::runtime_error(std::string(key.name) + " did not open");
        return *screen;
    };
    Widget& sheet = shown(screen::heroInfo, std::int64_t{1});
    expectPlacesIn(sheet, {{"", whole}});
    // The zombie figures: two lines, each with an attribute on the left and one on the right.
    const Rect line1 = placeAt(sheet, "pve/#1").bounds(), line2 = placeAt(sheet, "pve/#2").bounds();
    EXPECT_LE(line2.top(), line1.y);
    for (const char* line : {"pve/#1", "pve/#2"}) {
        const Rect left = placeAt(sheet, std::string(line) + "/name1").screenBounds();
        const Rect right = placeAt(sheet, std::string(line) + "/half2/name2").screenBounds();
        EXPECT_LT(left.right(), right.x) << line;
        EXPECT_FLOAT_EQ(left.centre().y, right.centre().y) << line;
    }
    const auto& bonuses = sheet.child<ScrollView>("pvp");
    EXPECT_EQ(bonuses.innerSize().height, bonuses.size().height) << "a short list keeps the view's height";
    Widget& points = shown(screen::heroskillEx, 1);
    tap(points.child<Widget>("attack"));
    wait(0.5F);
    ASSERT_TRUE(points.child("mask").isVisible());
    expectPlacesIn(points, {{"", whole}, {"mask", {0, 0, 720, heightMinus(92)}}});
    expectPlacesIn(shown(screen::arms, ArmChoice{}), {{"", whole}});
    expectPlacesIn(shown(screen::selectHero, 4), {{"", whole}});
    pop.onShowPopDialog(screen::changeHead);
    wait(1);
    ASSERT_NE(pop.getDialog(screen::changeHead), nullptr);
    expectPlacesIn(*pop.getDialog(screen::changeHead), {{"", whole}});
}

// The points page fills what the bar and the reset button leave, at either height: the card, and the hero in it, take
// their share, and the attributes stand as high as one another down to the reset button.
TEST_P(HeroGeometryTest, ThePointsPageFillsTheScreen) {
    hero(1, 1);
    pop.onShowPopDialog(screen::heroskillEx, 1);
    wait(1);
    Widget& points = *pop.getDialog(screen::heroskillEx);
    const Rect hero = points.child("hero").screenBounds(), reset = points.child("reset").screenBounds();
    const Rect attack = points.child("attack").screenBounds(), defence = points.child("defence").screenBounds();
    const Rect health = points.child("health").screenBounds();
    EXPECT_GE(hero.height, height() > 1280 ? 420 : 380);
    EXPECT_FLOAT_EQ(attack.height, defence.height);
    EXPECT_FLOAT_EQ(attack.height, health.height);
    EXPECT_LE(health.y - reset.top(), 100) << "room is left empty over the reset button";
}

// The headquarters and the war college fill the building menu's room less its 190 of title and tabs; a prisoner's
// picture stands at 80 %, a free hero's whole.
TEST_P(HeroGeometryTest, TheHeadquartersAndTheCollegeFillTheMenusRoom) {
    const float room = heightMinus(214) - 190;
    openPlot(kHeadquartersPlot);
    ASSERT_NE(pop.getDialog(screen::mainbase), nullptr);
    Widget& headquarters = *pop.getDialog(screen::mainbase);
    expectPlaces(headquarters, {{"", {0, 0, 720, room}}});
    // Its shade covers it while the rename is up.
    tap(headquarters.child("cityName/rename"));
    wait(0.5F);
    ASSERT_NE(pop.getDialog(screen::changeName), nullptr);
    expectPlaces(headquarters, {{"masking", {0, 0, 720, room}}});
    EXPECT_TRUE(headquarters.child("masking").isVisible());
    pop.onClosePopDialog(screen::changeName);
    wait(0.5F);
    EXPECT_FALSE(headquarters.child("masking").isVisible());
    hero(1, 1).set("status", 2);
    hero(2, 2);
    openPlot(kCollege);
    Widget& college = *pop.getDialog(screen::warcollege);
    expectPlaces(college, {{"", {0, 0, 720, room}}});
    const Node& big = college.child("big");
    EXPECT_FLOAT_EQ(big.bounds().width, big.size().width * 0.8F);
    EXPECT_FLOAT_EQ(big.bounds().height, big.size().height * 0.8F);
    tap(college.child("hero2"));
    wait(0.1F);
    EXPECT_EQ(big.bounds().size(), big.size());
    // A locked slot's picture, after a prisoner's, whole too.
    tap(college.child("hero1"));
    tap(college.child("hero5"));
    wait(0.1F);
    EXPECT_EQ(big.bounds().size(), big.size());
}

// The college's equipment, experience and health panels rise from one panel's height under their place in 0.3 s; the
// quantity view from one view's height under it in 0.5 s, and back to the same place when it was closed on its way up.
TEST_P(HeroGeometryTest, TheCollegesPanelsRiseIntoTheirPlaces) {
    hero(1, 1);
    dd.mytools.upsert("tid", 1083).set("count", 5);
    build(101, building::Headquarters, 9);
    dd.myArms.upsert("tid", 1).set("aid", kWrench);
    openPlot(kCollege);
    for (const auto& [control, shown, close] : {std::tuple{"arm1", "show", "show/close"},
                                                {"hpRow/hpAdd", "heroehp", "heroehp/close"},
                                                {"expRow/expAdd", "heroexp", ""}}) {
        Widget& panel = college(shown);
        tap(college(control));
        ASSERT_TRUE(panel.isVisible()) << shown;
        EXPECT_LT(panel.position().y, 0) << shown;
        EXPECT_GE(panel.position().y, -panel.size().height) << shown;
        wait(0.35F);
        EXPECT_EQ(panel.position(), (Vec2{0, 0})) << shown;
        if (*close) tap(college(close));
    }
    Widget& panel = college("heroexp");
    // The experience items stand in one line, left to right in the table's order.
    const auto& cells = panel.child("tools").content().children();
    ASSERT_GE(cells.size(), 2U);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->bounds().y, cells[0]->bounds().y);
        EXPECT_GT(cells[i]->bounds().x, cells[i - 1]->bounds().right());
        EXPECT_GT(cells[i]->tag(), cells[i - 1]->tag());
    }
    tap(placeAt(panel, "tools/@1083"));
    Widget& box = college("panel_buyItem/box");
    const float place = box.position().y;
    for (const float closedAfter : {0.6F, 0.1F, 0.6F}) {
        tap(college("heroexp/use"));
        ASSERT_TRUE(box.isVisible());
        EXPECT_LT(box.position().y, place - box.size().height / 2) << "from one view's height under its place";
        EXPECT_GE(box.position().y, place - box.size().height);
        wait(closedAfter);
        if (closedAfter > 0.5F) {
            EXPECT_FLOAT_EQ(box.position().y, place);
        }
        tap(college("panel_buyItem/box/close"));
        tap(college("expRow/expAdd"));
        wait(0.35F);
    }
}

// The points screen's and the skill tree's detail pops rise from their height under their place in 0.3 s over their
// shade; the rename's name box stands over its well.
TEST_P(HeroGeometryTest, PopsRiseAndTheNameBoxStandsInItsWell) {
    hero(1, 1);
    const auto rises = [&](Widget& screen, std::string_view control) {
        Widget& popup = screen.child<Widget>("pop");
        tap(placeAt(screen, control));
        ASSERT_TRUE(popup.isVisible());
        EXPECT_TRUE(screen.child("mask").isVisible());
        EXPECT_LT(popup.position().y, 0);
        EXPECT_GE(popup.position().y, -popup.size().height);
        wait(0.3F);
        EXPECT_EQ(popup.position(), (Vec2{0, 0}));
    };
    pop.onShowPopDialog(screen::heroskillEx, 1);
    wait(1);
    rises(*pop.getDialog(screen::heroskillEx), "attack");
    pop.onShowPopDialog(screen::heroskill, 1);
    wait(1);
    rises(*pop.getDialog(screen::heroskill), "tree/@11");
    // Its effects' names wrap at 300.
    for (int line = 1; line <= 4; ++line) {
        const Node& name = pop.getDialog(screen::heroskill)->child("pop/box/effects/name" + std::to_string(line));
        EXPECT_EQ(name.size().width, 300) << line;
    }

    pop.onShowPopDialog(screen::changeName, NameKind::City);
    wait(1);
    const Node& name = pop.getDialog(screen::changeName)->child("name");
    const Rect well = name.parent()->screenBounds(), box = name.screenBounds();
    EXPECT_EQ(box.centre(), well.centre());
    EXPECT_LE(box.width, well.width);
    EXPECT_LE(box.height, well.height);
}

// The level-up effect stands on the hero's picture, over the panels and their shade, so that it shows with the
// experience panel open.
TEST_P(HeroGeometryTest, TheLevelUpEffectStandsOverThePanels) {
    hero(1, 1).set("status", 2);  // a prisoner's picture stands at 80 %
    dd.mytools.upsert("tid", 1083).set("count", 5);
    openPlot(kCollege);
    tap(college("expRow/expAdd"));
    wait(0.35F);
    auto& screen = *pop.getDialog<warcollegeLayer>(screen::warcollege);
    screen.playAnimation(1);
    step();
    const Node& sprite = screen.child("sprite");
    ASSERT_TRUE(sprite.isVisible());
    EXPECT_EQ(sprite.screenBounds().centre(), screen.child("big").screenBounds().centre());
    const auto drawnAfter = [&](const Node& node) {
        // The child of the screen that holds the node.
        const Node* holder = &node;
        while (holder->parent() != sprite.parent()) holder = holder->parent();
        const auto& order = sprite.parent()->children();
        const auto at = [&](const Node* n) {
            return std::find_if(order.begin(), order.end(), [n](const auto& c) { return c.get() == n; });
        };
        return at(&sprite) > at(holder);
    };
    for (const char* over : {"masking", "heroexp", "panel_buyItem", "show", "big"})
        EXPECT_TRUE(drawnAfter(screen.child(over))) << over;
}

// A tree higher than its view has a content of 198 a row less 40, its top row 154 under the content's top.
TEST_P(HeroGeometryTest, ATallTreesContentIs198ARowLess40) {
    qz.dbmanager.runScript(R"(
        create temp table tall as select * from cfg_skill_show where id = 16;
        update tall set id = 17, "index" = 8, pos = 7, preid1 = 0;
        insert into cfg_skill_show select * from tall;
        create temp table tallLevels as select * from cfg_hero_skill_levelup where skillid = 16;
        update tallLevels set id = id + 100, skillid = 17, preid1 = 0, preid2 = 0, preid3 = 0;
        insert into cfg_hero_skill_levelup select * from tallLevels;)");
    hero(1, 1);
    pop.onShowPopDialog(screen::heroskill, 1);
    wait(0.5F);
    const Widget& screen = *pop.getDialog(screen::heroskill);
    const auto& tree = screen.child<ScrollView>("tree");
    const float content = 8 * 198 - 40;
    ASSERT_GT(content + 40, tree.size().height);
    EXPECT_EQ(tree.innerSize().height, content);
    expectPlaces(screen, {{"tree/@11", {54, content - 154, 120, 120}},
                          {"tree/@16", {54 + 3 * 82, content - 154 - 2 * 198, 120, 120}},
                          {"tree/@17", {54 + 6 * 82, content - 154 - 7 * 198, 120, 120}}});
}

INSTANTIATE_TEST_SUITE_P(Phones, HeroGeometryTest, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
