#include <tuple>

#include <fmt/format.h>

#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "framework/screens/city.h"
#include "framework/screens/items.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "game/view/build_help/build_help_layer.h"
#include "game/view/buildings/equip/equipbuild_layer.h"
#include "game/view/buildings/equip/equipforge_layer.h"
#include "game/view/buildings/equip/equipmake_layer.h"
#include "state/config/army_rows.h"
#include "tests/game/build_fixture.h"
#include "tests/game/geometry.h"

namespace qelt::test {
namespace {

constexpr int kSmithy = 105;

class ForgeScreensTest : public BuildFixture {
protected:
    ForgeScreensTest() {
        pop.add(screen::equipbuild, &equipbuildLayer::onShowEquipBuild, {.level = Level::Building});
        pop.add(screen::equipforge, &equipforgeLayer::onShowEquipForge, {.effect = Effect::ShortWait});
        pop.add(screen::equipmake, &equipmakeLayer::onShowEquipMake, {.effect = Effect::ShortWait});
        pop.add(screen::buildHelp, &buildHelpLayer::onShowBuildHelp);
        build(kSmithy, building::Blacksmith, 5);
    }

    // From 1.
    static Widget& catalogueRow(int number) {
        return *pop.getDialog(screen::equipforge)->child<RowTable>("list").findRow(number - 1);
    }
};

TEST_F(ForgeScreensTest, ThePanelTakesItsLevelTableAlongWhenItCloses) {
    openPlot(kSmithy);
    ASSERT_TRUE(pop.isShowing(screen::equipbuild));
    pop.onShowPopDialog(screen::buildHelp, {.bid = building::Blacksmith, .level = 5});
    wait(0.5F);
    ASSERT_TRUE(pop.isShowing(screen::buildHelp));
    hud().closeBuildsNow();
    EXPECT_EQ(pop.showState(screen::equipbuild), ShowState::Closed);
    // Closed by the manager, with its end, not only hidden.
    EXPECT_EQ(pop.showState(screen::buildHelp), ShowState::Closed);
    EXPECT_FALSE(pop.getDialog(screen::buildHelp)->isOpen());
}

TEST_F(ForgeScreensTest, APieceWithoutARecipeOrAWhiteRowIsNotReady) {
    qz.dbmanager.sql_query("delete from cfg_equipment_make where id = 102");
    // A level-30 piece of which the config knows only the orange row.
    qz.dbmanager.sql_query(
        "insert into cfg_equipment (id, type, level, place, color, param1) values (1075, 107, 30, 1, 5, 407)");
    qz.dbmanager.sql_query(
        "insert into cfg_equipment_make (id, material1, material2, material3, material4, place, level) "
        "values (107, 101, 0, 0, 0, 1, 30)");
    for (const Id material : {10105, 10305, 10405}) dd.mytools.upsert("tid", material).set("count", 9);
    pop.onShowPopDialog(screen::equipforge);
    wait(0.2F);
    EXPECT_EQ(catalogueRow(1).child<Widget>("chu_can").text(), "Materials ready");
    EXPECT_EQ(catalogueRow(2).child<Widget>("chu_can").text(), "Not enough materials!");
    EXPECT_EQ(catalogueRow(4).child<Widget>("chu_can").text(), "Not enough materials!");
    EXPECT_EQ(catalogueRow(4).child<Widget>("info").text(), "");
    EXPECT_NE(catalogueRow(1).child<Widget>("info").text(), "");
    // The refresh says the same, and ends with the screen.
    wait(1.1F);
    EXPECT_EQ(catalogueRow(4).child<Widget>("chu_can").text(), "Not enough materials!");
    pop.onClosePopDialog(screen::equipforge);
    wait(0.5F);
    const Screen& catalogue = *pop.getDialog(screen::equipforge);
    EXPECT_FALSE(catalogue.isOpen());
    EXPECT_EQ(catalogue.actionCount(), 0U);
    pop.onShowPopDialog(screen::equipforge);
    wait(0.2F);
    EXPECT_EQ(catalogue.actionCount(), 1U);  // one refresh, however often it opens
}

TEST_F(ForgeScreensTest, AForgeClosedBeforeItsStartNeverStarts) {
    pop.onShowPopDialog(screen::equipmake, 1015);
    pop.onClosePopDialog(screen::equipmake);
    wait(0.2F);
    const Screen& forge = *pop.getDialog(screen::equipmake);
    EXPECT_FALSE(forge.isOpen());
    EXPECT_EQ(forge.actionCount(), 0U);
    // Opened and left to start, it fills its slots.
    pop.onShowPopDialog(screen::equipmake, 1015);
    for (const Id material : {10105, 10305}) dd.mytools.upsert("tid", material).set("count", 3);
    wait(0.2F);
    EXPECT_EQ(forge.child<Widget>("main/block/count1").text(), "1/3");
}

using ForgeGeometry = AtPhoneHeights<ForgeScreensTest>;

// A level table's headers are drawn at the table's type size, the residence's three long ones too.
TEST_P(ForgeGeometry, ALevelTablesHeadersKeepTheirTypeSize) {
    for (const int bid : {building::Residence, building::Treasury, building::Farm}) {
        pop.onShowPopDialog(screen::buildHelp, {.bid = bid, .level = 5});
        wait(0.5F);
        const Widget& header = pop.getDialog(screen::buildHelp)->child<Widget>("table/header");
        const float line = header.child<Label>("level").textSize().height;
        for (const char* column : {"value1", "value2", "value3"}) {
            const auto& label = header.child<Label>(column);
            if (label.text().empty()) continue;
            // Whole lines of the level's size: a header too long for its column takes two, never a smaller type.
            const float lines = label.textSize().height / line;
            EXPECT_TRUE(lines == 1 || lines == 2) << bid << " " << label.text() << " " << lines;
            EXPECT_FALSE(label.spills()) << bid << " " << label.text();
        }
        pop.onClosePopDialog(screen::buildHelp);
        wait(0.5F);
    }
}

// A missing material's tip hangs over its mark, its foot on the mark's centre: slots 1 and 2 reach right from it, slots
// 3 and 4 left.
TEST_P(ForgeGeometry, AMissingMaterialsTipStandsOnItsMark) {
    pop.onShowPopDialog(screen::equipmake, 1045);  // four materials, none held
    wait(0.2F);
    Widget& forge = *pop.getDialog(screen::equipmake);
    for (const auto& [slot, bubble, reach] :
         {std::tuple{1, "tips1", 0.0F}, {2, "tips1", 0.0F}, {3, "tips3", 1.0F}, {4, "tips3", 1.0F}}) {
        SCOPED_TRACE(slot);
        Widget& mark = forge.child<Widget>(fmt::format("main/block/block{}/have", slot));
        ASSERT_TRUE(mark.isVisible());
        tap(mark);
        const Vec2 centre = mark.screenBounds().centre();
        const Rect tip = forge.child(bubble).screenBounds();
        EXPECT_TRUE(forge.child(bubble).isVisible());
        EXPECT_FLOAT_EQ(tip.x + reach * tip.width, centre.x);
        EXPECT_FLOAT_EQ(tip.y + tip.height, centre.y);
    }
}

// The forge fills the height, its list of sections the room under the piece's stage within the screen's margins of
// 16; the sections stand 8 apart and the stage takes what they leave, its piece larger where there is room; the help
// panel rests on the bottom edge and slides up from its height and 20 below it, and back.
TEST_P(ForgeGeometry, TheForgesSectionsFillTheRoomAndItsHelpRisesFromBelow) {
    pop.onShowPopDialog(screen::equipmake, 1045);
    wait(0.2F);
    Widget& forge = *pop.getDialog(screen::equipmake);
    const Rect info = forge.child("info").screenBounds(), main = forge.child("main").screenBounds();
    expectPlacesIn(forge, {{"", {0, 0, 720, float(height())}}, {"main", {16, 16, 688, kAny}}});
    EXPECT_LE(main.top(), info.y);
    EXPECT_GE(main.top(), info.y - 8);
    // The sections fill it: the first at its top, the prerequisite's at its foot, each 8 under the one before.
    const char* const sections[]{"main/operate", "main/pro", "main/block", "main/equip"};
    EXPECT_FLOAT_EQ(forge.child(sections[0]).screenBounds().top(), main.top());
    EXPECT_FLOAT_EQ(forge.child(sections[3]).screenBounds().y, main.y);
    for (int i = 1; i < 4; ++i) {
        EXPECT_FLOAT_EQ(forge.child(sections[i - 1]).screenBounds().y - forge.child(sections[i]).screenBounds().top(),
                        8)
            << sections[i];
    }
    // The piece stands in the stage with its name above it and its materials under it, never smaller than 150.
    const Rect piece = forge.child("info/icon").screenBounds(), name = forge.child("info/equipname").screenBounds();
    const Rect materials = forge.child("info/ico1").parent()->screenBounds();
    EXPECT_GE(piece.width, 150);
    EXPECT_LE(piece.width, 255);
    EXPECT_GE(name.y, piece.top());
    EXPECT_LE(materials.top(), piece.y);
    EXPECT_LE(name.top(), info.top());
    EXPECT_GE(materials.y, info.y);
    Widget& panel = forge.child<Widget>("pop2");
    const float below = -(panel.size().height + 20);
    tap(forge.child<Widget>("main/equip/help"));
    wait(0.01F);
    EXPECT_LT(panel.position().y, 0);
    EXPECT_GT(panel.position().y, below);
    wait(0.6F);
    expectPlaces(forge, {{"pop2", {0, 0, 720, kAny}}});
    EXPECT_TRUE(forge.child("show").isVisible());
    // As tall as its rule: the text's box holds its lines and stands 16 over the button.
    const auto& rule = forge.child<Label>("pop2/text");
    EXPECT_GT(rule.textSize().height, 0);
    EXPECT_NEAR(rule.size().height, rule.textSize().height, 1);
    EXPECT_FLOAT_EQ(rule.screenBounds().y - forge.child("pop2/close2").screenBounds().top(), 16);
    tap(forge.child<Widget>("pop2/close2"));
    wait(0.6F);
    EXPECT_FLOAT_EQ(panel.position().y, below);
    EXPECT_FALSE(panel.isVisible());
}

// A slot's material picker rises from just under the screen's bottom edge to its lowered place, with the list in
// view; a touched material raises it onto the bottom edge, so that the detail is in view too.
TEST_P(ForgeGeometry, TheMaterialPickerRisesFromUnderTheBottomEdge) {
    dd.mytools.upsert("tid", 10105).set("count", 3);
    pop.onShowPopDialog(screen::equipmake, 1045);
    wait(0.2F);
    Widget& forge = *pop.getDialog(screen::equipmake);
    Widget& view = forge.child<Widget>("multools/view");
    tap(forge.child<Widget>("main/block/block1"));
    ASSERT_TRUE(forge.child("multools").isVisible());
    const float first = view.position().y;  // a frame into the slide
    EXPECT_GE(first, -view.size().height);
    wait(0.6F);
    const float lowered = view.position().y;
    EXPECT_LT(first, lowered - 50);
    EXPECT_LT(lowered, 0);
    EXPECT_GE(view.child("lists").screenBounds().y, forge.screenBounds().y);
    auto& list = view.child<ListView>("lists");
    tap(list.content().children().front()->child<Widget>("select"));
    wait(0.6F);
    expectPlaces(forge, {{"multools/view", {0, 0, 720, kAny}}});
    EXPECT_GE(view.child("detail").screenBounds().y, forge.screenBounds().y);
}

INSTANTIATE_TEST_SUITE_P(Phones, ForgeGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
