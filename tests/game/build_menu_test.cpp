/*
 * Plays the building menu over the fake city, checking what a plot offers and how the menu opens,
 * steps back and closes. A plot opens through openPlot, which also waits out the slides; the tests
 * then tap, press back or feed in server messages, and look at the widgets, the sent requests and
 * dd.onCallBack. A probe stands in for the barracks' screen, so that the tests can see what the
 * menu hands to a hosted screen and when it closes it. State goes into dd before a plot is opened,
 * since that is when the menu reads it.
 */
#include "engine/ui/list_view.h"
#include "framework/back_key.h"
#include "framework/screens/items.h"
#include "framework/screens/tasks.h"
#include "game/view/buildings/building_list.h"
#include "message/build_message.h"
#include "state/lang.h"
#include "tests/game/build_fixture.h"
#include "tests/support/raw_request.h"

namespace qelt::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the arguments of its latest showing and counts queue answers, with a subscription that
// lasts only while it is open. Setting hasPopup makes onReturn claim one back press: the exchange
// clears the flag, so the next press goes on to the menu.
struct HostedProbe : Screen {
    void onShow(const PlotArgs& given) {
        args = given;
        whileOpen(qz.net->registerEvent(Qmb_Queue_QueueAction, [this] { ++answers; }));
    }
    bool onBefore() override { return false; }
    bool onReturn() override { return std::exchange(hasPopup, false); }

    PlotArgs args;
    int answers = 0;
    bool hasPopup = false;
};

struct PlainProbe : Screen {
    void onShow() {}
};

class BuildMenuTest : public BuildFixture {
protected:
    BuildMenuTest() {
        pop.add(screen::barrack, &HostedProbe::onShow, {.layout = kProbeLayout, .level = Level::Building});
        build(kTownPlot, building::Barracks, 3);
    }

    // Also used after the menu has closed the screen, to see isOpen() turn false.
    static HostedProbe& hosted() { return *pop.getDialog<HostedProbe>(screen::barrack); }
    static bool hasTabs() { return at("builds/tabRoom").isVisible(); }
    // The probe covers the whole menu.
    void tapTab(const std::string& name) {
        hosted().setTouchable(false);
        tap(at("builds/tabRoom/btns/" + name));
    }
};

TEST_F(BuildMenuTest, OffersWhatThePlotTheLevelAndTheCountAllow) {
    using namespace building;
    EXPECT_THAT(buildingsOffered(dd.cfgPos[kField], 0), ElementsAre(LumberMill, Farm, OilWell, SteelMill));
    EXPECT_THAT(buildingsOffered(dd.cfgPos[102], 0), ElementsAre(Treasury));
    // At level 11 the steel mill drops out, and naming the farm puts it first.
    dd.myinfo.set("level", 11);
    EXPECT_THAT(buildingsOffered(dd.cfgPos[kField], Farm), ElementsAre(Farm, LumberMill, OilWell));
    // Six farms, on plots 402 to 407, use up the farm's count, so it is left out even when named.
    for (int pos = 402; pos < 408; ++pos) build(pos, Farm, 1);
    EXPECT_THAT(buildingsOffered(dd.cfgPos[kField], Farm), ElementsAre(LumberMill, OilWell));
}

TEST_F(BuildMenuTest, AShorterListDropsRowsAndBackReturnsFromThePickToTheList) {
    openPlot(kField);
    const auto& list = cityUI().child<ListView>("builds/lists");
    EXPECT_EQ(list.itemCount(), 4U);
    // Opened over the four-row list without closing it, so one old row has to go.
    onShowBuildsListNewbie(112, building::Hospital);
    wait(1);
    ASSERT_EQ(list.itemCount(), 3U);
    EXPECT_EQ(list.item(0).look(), Look::Highlight);
    // The hand points from (400, 180) of the row, dipping by (-20, -40) and back each second.
    const Node& hand = list.item(0).child(Tag(77));
    const Vec2 start = hand.position();
    EXPECT_NEAR(start.x, 400, 1);
    EXPECT_NEAR(start.y, 180, 2);
    // Half of the one-second cycle, when the hand is at the far end of its dip.
    wait(0.5F);
    EXPECT_NEAR(hand.position().x - start.x, -20, 1);
    EXPECT_NEAR(hand.position().y - start.y, -40, 2);

    tap(list.item(0));
    EXPECT_EQ(menu().bid(), building::Hospital);
    EXPECT_TRUE(menu().isUpgradeShowing());
    // The first press leaves the pick for the list, the second closes the menu and takes its back
    // handler along.
    onReleasKey();
    EXPECT_TRUE(list.isShown());
    EXPECT_FALSE(menu().isUpgradeShowing());
    onReleasKey();
    EXPECT_FALSE(menu().isVisible());
    EXPECT_THAT(dd.onCallBack, IsEmpty());
}

TEST_F(BuildMenuTest, APlotThatIsNotReadyOnlyTellsOrAsksToBeUnlocked) {
    openPlot(424);
    EXPECT_EQ(toast(), langString("司令部等级达{0}级开放", 22));
    // A required level of 99 gives the "not open yet" text instead of naming a level.
    dd.cfgPos.edit(424).lv = 99;
    openPlot(424);
    EXPECT_EQ(toast(), langString("该功能尚未开放，敬请期待！"));
    openPlot(9999);
    EXPECT_THAT(sent, IsEmpty());
    openPlot(405);
    EXPECT_THAT(sent, ElementsAre(request(0x16c, 405)));
    EXPECT_FALSE(menu().isVisible());

    // A row in myLocks marks the plot as unlocked: the same opening now shows the menu.
    dd.myLocks.append().set("pos", 405);
    openPlot(405);
    EXPECT_TRUE(menu().isVisible());
}

TEST_F(BuildMenuTest, SomePlotsOpenAScreenOfTheirOwn) {
    pop.add(screen::club, &PlainProbe::onShow, {.layout = kProbeLayout});
    pop.add(screen::TaskNewbie, &PlainProbe::onShow, {.layout = kProbeLayout});
    dd.myinfo.set("level", 3).set("TaskNewbieId", 1);
    openPlot(203);
    EXPECT_FALSE(pop.isShowing(screen::club));
    // Plot 203 needs level 4 for its screen; at 3 nothing opened.
    dd.myinfo.set("level", 4);
    openPlot(203);
    openPlot(118);
    EXPECT_TRUE(pop.isShowing(screen::club));
    EXPECT_TRUE(pop.isShowing(screen::TaskNewbie));
    EXPECT_FALSE(menu().isVisible());
}

TEST_F(BuildMenuTest, TabsSwitchAndTheHostedScreenKeepsItsCallbackOfTheSameTag) {
    openPlot(kTownPlot, false, 42);
    EXPECT_TRUE(hosted().isShown());
    EXPECT_EQ(hosted().args.param, 42);
    tapTab("upgrade");
    EXPECT_FALSE(hosted().isOpen());
    EXPECT_TRUE(menu().isUpgradeShowing());
    tapTab("option");
    // The 42 belonged to the opening only; coming back by the tab passes 0 but keeps the plot.
    EXPECT_EQ(hosted().args.param, 0);
    EXPECT_EQ(hosted().args.lastPos, kTownPlot);
    EXPECT_FALSE(menu().isUpgradeShowing());
    receive(Qmb_Queue_QueueAction, 1);
    // Shown twice by now, the probe still counts one answer, because its first subscription ended
    // when the upgrade tab closed it.
    EXPECT_EQ(hosted().answers, 1);

    hosted().hasPopup = true;
    onReleasKey();
    EXPECT_TRUE(menu().isVisible());
    onReleasKey();
    EXPECT_FALSE(menu().isVisible());
    EXPECT_FALSE(hosted().isOpen());
}

// The HUD wires the menu's ‹ as a screen's is wired, so it steps back exactly as the key does.
TEST_F(BuildMenuTest, TheTitleBarsBackButtonGoesWhereTheBackKeyGoes) {
    openPlot(kTownPlot);
    // Otherwise the probe, lying over the menu, would take the tap meant for the button.
    hosted().setTouchable(false);
    hosted().hasPopup = true;
    tap(at("builds/return"));
    EXPECT_TRUE(menu().isVisible()) << "the hosted screen used the press";
    EXPECT_FALSE(hosted().hasPopup);
    tap(at("builds/return"));
    wait(1.1F);
    EXPECT_FALSE(menu().isVisible());
    EXPECT_THAT(dd.onCallBack, IsEmpty()) << "its back key went with it";
}

TEST_F(BuildMenuTest, OpensOnTheUpgradeScreenWhenHandedOffOrWhenThereIsNothingElse) {
    dd._saveparam = {.pos = kTownPlot, .upgrade = true};
    openPlot(kTownPlot);
    EXPECT_TRUE(menu().isUpgradeShowing() && hasTabs());

    // The hand-off names plot 111 but 101 is opened: the headquarters shows its upgrade anyway,
    // without tabs, and the hand-off must be gone when 111 opens next.
    dd._saveparam = {.pos = kTownPlot, .upgrade = true};
    openPlot(kHeadquartersPlot);
    EXPECT_TRUE(menu().isUpgradeShowing() && !hasTabs());
    openPlot(kTownPlot);
    EXPECT_FALSE(menu().isUpgradeShowing()) << "the hand-off outlived another plot's opening";

    // Barracks at level 0 with a job running have no screen to host yet, so the upgrade screen
    // stands alone.
    build(112, building::Barracks, 0);
    startJob(queue::SecondBuild, 112).set("param4", 1);
    openPlot(112);
    EXPECT_TRUE(menu().isUpgradeShowing() && !hasTabs());
}

TEST_F(BuildMenuTest, ClosingAtOnceLeavesNoBackHandlerCallbackOrTimer) {
    startJob(queue::Build, kTownPlot);
    openPlot(kTownPlot, true);
    // The job runs for an hour, so a timer still ticking after the close would change this text
    // within the ten seconds below.
    const std::string time = textAt("builds/upgrade/mainArea/actions/progress/back/time");
    hud().closeBuildsNow();
    EXPECT_THAT(dd.onCallBack, IsEmpty());

    passSeconds(10);
    wait(2);
    EXPECT_EQ(textAt("builds/upgrade/mainArea/actions/progress/back/time"), time);
    // A callback left behind would answer this message with the "besure" prompt.
    receive(Qmb_rpc_BuildingAction, 111);
    EXPECT_FALSE(cityUI().findChild("besure"));
}

}  // namespace
}  // namespace qelt::test
