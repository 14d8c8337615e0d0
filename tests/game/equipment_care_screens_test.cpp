/*
 * Checks how the warehouse, fusion, upgrade and inlay screens follow the player's data. A test
 * first seeds rows in dd, opens a screen through pop, then taps it or feeds it a server reply, and
 * reads the widgets back. The waits belong to the checks: dialogs need time to open, the warehouse
 * fills its grid over ticks, and animations must be caught running or ended. The fixture's helpers
 * look into the open warehouse, so they need that dialog shown first.
 */
#include "app/screens/screens.h"
#include "engine/anim/skeleton.h"
#include "framework/screens/items.h"
#include "message/prop_message.h"
#include "state/icons.h"
#include "tests/game/build_fixture.h"

namespace qelt::test {
namespace {

constexpr Id kWrench = 1013, kOrangeWrench = 1015;
// Both ids follow 10000 + 100 * kind + colour: kind 1, colours 1 and 2. The fusion replies below
// turn the first into the second.
constexpr Id kParts1 = 10101, kParts2 = 10102;

class EquipmentCareTest : public BuildFixture {
protected:
    EquipmentCareTest() { addEquipmentCareScreens(); }

    // The dialog must already be open under this key, as the result of getDialog is used
    // unchecked.
    static Widget& screenAt(ScreenKey<> key, std::string_view path) { return pop.getDialog(key)->child<Widget>(path); }
    // Counts a cell as filled when its row is visible and the cell itself takes touches, so blank
    // cells at the end of a row don't count.
    static int filledCells(std::string_view view) {
        int filled = 0;
        for (const auto& row : screenAt(screen::warehouse, view).content().children()) {
            for (int c = 1; c <= 4; ++c) {
                auto* cell = static_cast<Widget&>(*row).findChild<Widget>(fmt::format("block{}", c));
                if (cell && row->isVisible() && cell->isTouchable()) ++filled;
            }
        }
        return filled;
    }
    // Reads the first row that has a block1, whether or not that row is visible; an empty string
    // means the grid has no such row.
    static std::string firstIcon(std::string_view view) {
        for (const auto& row : screenAt(screen::warehouse, view).content().children()) {
            if (auto* cell = static_cast<Widget&>(*row).findChild<Widget>("block1"))
                return cell->child<Widget>("frame/slot/icon").picture();
        }
        return "";
    }
};

// Beyond the first 24, pieces come one a tick; a tab chosen again fills again from the first cell.
TEST_F(EquipmentCareTest, TheWarehousePlacesTwentyFourPiecesAtOnceAndTheRestByTicks) {
    for (Id tid = 1; tid <= 26; ++tid) dd.myArms.upsert("tid", tid).set("aid", kWrench);
    // Five kinds by five colours give 25 tids, 10101 to 10505, one more than the grid places at
    // once.
    for (int kind = 1; kind <= 5; ++kind) {
        for (int colour = 1; colour <= 5; ++colour)
            dd.mytools.upsert("tid", 10000 + 100 * kind + colour).set("count", 3);
    }
    pop.onShowPopDialog(screen::warehouse);
    wait(0.5F);
    EXPECT_EQ(filledCells("lists/view4"), 26);

    tap(screenAt(screen::warehouse, "topNavi3/navi1"));
    wait(0.1F);
    EXPECT_EQ(filledCells("lists/view"), 25);  // the last one on the first tick

    tap(screenAt(screen::warehouse, "topNavi3/navi4"));
    // Counted with no wait after the tap, while at least one of the 26 pieces is still to come.
    const int atOnce = filledCells("lists/view4");
    EXPECT_GE(atOnce, 24);
    EXPECT_LT(atOnce, 26);
    // At most two pieces are left after the first 24, so two ticks finish the grid.
    step();
    step();
    EXPECT_EQ(filledCells("lists/view4"), 26);
}

// A fresh item list takes the place of the one held, rows and order alike, and the grid follows it.
TEST_F(EquipmentCareTest, TheWarehouseTakesAFreshItemListWhole) {
    dd.mytools.upsert("tid", kParts1).set("count", 8);
    dd.mytools.upsert("tid", 10201).set("count", 2);
    pop.onShowPopDialog(screen::warehouse);
    wait(0.5F);
    tap(screenAt(screen::warehouse, "topNavi3/navi1"));
    wait(0.1F);
    EXPECT_EQ(filledCells("lists/view"), 2);

    // The list holds one row, 4 of kParts2, so both tids seeded above must go.
    pump(Message(0x100a, 0, 1, kParts2, 4));
    wait(0.1F);
    EXPECT_EQ(dd.mytools.rowCount(), 1);
    EXPECT_EQ(dd.mytools.row(1)["tid"], kParts2);
    EXPECT_EQ(filledCells("lists/view"), 1);
}

// A fusion made over the warehouse draws the warehouse again from the bag.
TEST_F(EquipmentCareTest, AFusionOverTheWarehouseRedrawsIt) {
    dd.mytools.upsert("tid", kParts1).set("count", 5);
    pop.onShowPopDialog(screen::warehouse);
    wait(0.5F);
    tap(screenAt(screen::warehouse, "topNavi3/navi1"));
    wait(0.1F);
    pop.onShowPopDialog(screen::equipcompose);
    wait(0.5F);
    // The closing list leaves 0 of kParts1, which empties its stack of 5.
    receive(Qmb_gem_compose, 0, 101, kParts2, 1, 1, 9000, std::vector<Field>{1, kParts1, 0});
    wait(0.1F);
    EXPECT_EQ(filledCells("lists/view"), 1);
    // The count is 1 before and after the fusion, so the icon is what proves the redraw.
    EXPECT_EQ(firstIcon("lists/view"), getToolsIcon(int(kParts2)));
}

// An upgrade cut short by closing leaves no toast, and the next opening finds the slots empty and the icons shown.
TEST_F(EquipmentCareTest, ClosingDuringTheUpgradesAnimationEndsItWithoutItsToast) {
    dd.myCrystals.upsert("cid", 1).set("id", 101).set("level", 1);
    dd.myCrystals.upsert("cid", 2).set("id", 109).set("level", 1);
    pop.onShowPopDialog(screen::crystalUp, 1);
    wait(0.5F);
    // This reference is read again after the close and reopening, so the test relies on the dialog
    // object being kept.
    Widget& upgrade = *pop.getDialog(screen::crystalUp);
    tap(upgrade.child<Widget>("auto/sums/autobtn"));
    wait(0.1F);
    EXPECT_EQ(upgrade.child<Widget>("top/cry1").text(), "");
    EXPECT_EQ(upgrade.child<Widget>("top/cry1/exp").text(), "Exp 150");

    receive(Qmb_crystal_upgrade, 0, 1, 101, 3, 10, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0);
    wait(0.5F);
    pop.onClosePopDialog(screen::crystalUp);
    // Long enough for a toast still pending after the close to show itself.
    wait(1.5F);
    const auto* shown = cityUI().findChild<Widget>("warning_1/toast");
    EXPECT_TRUE(!shown || shown->text() != "Fused!");

    pop.onShowPopDialog(screen::crystalUp, 1);
    wait(0.5F);
    EXPECT_EQ(upgrade.child<Widget>("top/cry1/exp").text(), "");
    EXPECT_TRUE(upgrade.child<Widget>("top/cry1/slot/icon").isVisible());
    EXPECT_EQ(upgrade.child<Widget>("top/level").text(), "Lv.3");
}

// One inlay animation serves every inlay; a removal plays none.
TEST_F(EquipmentCareTest, TheInlayReplaysOneAnimationAndARemovalPlaysNone) {
    dd.myArms.upsert("tid", 5).set("aid", kOrangeWrench);
    pop.onShowPopDialog(screen::equipgem, 1);
    wait(0.5F);
    Widget& holder = pop.getDialog(screen::equipgem)->child<Widget>("equipinfo/sp");
    // This reply carries 0 where the inlays below carry a gem id: it is the removal, and the
    // holder must stay empty.
    receive(Qmv_equip_set_gem, 12, 12, 5, 1, 0, 0, 0, 100, 8011, 1);
    EXPECT_TRUE(holder.content().children().empty());
    receive(Qmv_equip_set_gem, 0, 11, 5, 1, 8011, 0, 0, 100, 8011, 0);
    receive(Qmv_equip_set_gem, 0, 11, 5, 2, 8051, 0, 0, 100, 8051, 0);
    EXPECT_EQ(holder.content().children().size(), 1U);
    // The second inlay names slot 2 and gem 8051, hence gem2.
    EXPECT_EQ(dd.myArms.findRow("tid", 5)["gem2"], 8051);
}

// A second fusion within half a second plays neither the animation nor its sound again.
TEST_F(EquipmentCareTest, TwoFusionsInHalfASecondShowOneAnimation) {
    dd.mytools.upsert("tid", kParts1).set("count", 12);
    pop.onShowPopDialog(screen::equipcompose);
    wait(0.5F);
    Widget& holder = pop.getDialog(screen::equipcompose)->child<Widget>("info/sp");
    // Each reply ends with what is left of kParts1: 12 falls to 7, then to 2.
    receive(Qmb_gem_compose, 0, 101, kParts2, 1, 1, 9000, std::vector<Field>{1, kParts1, 7});
    wait(0.2F);
    receive(Qmb_gem_compose, 0, 101, kParts2, 1, 2, 8000, std::vector<Field>{1, kParts1, 2});
    EXPECT_EQ(holder.content().children().size(), 1U);
    wait(0.5F);
    // By now 0.7 s have passed since the first reply but only 0.5 s since the second.
    EXPECT_TRUE(holder.content().children().empty());
}

}  // namespace
}  // namespace qelt::test
