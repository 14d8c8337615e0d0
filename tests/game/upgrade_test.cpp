/*
 * Opens the upgrade screen of a building plot in a simulated game and checks what it demands,
 * offers, refuses, sends and how it is laid out. A test first changes the configuration or the
 * player's state in the shared dd, then opens or reopens the plot, taps a button and reads
 * widgets, the toast or the list of sent requests. Rules that need no screen, such as requirements
 * and rewards, are called directly. The geometry tests repeat the layout checks at each phone
 * height.
 */
#include <algorithm>
#include <stdexcept>

#include "app/screens/screens.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_view.h"
#include "framework/screens/city.h"
#include "game/kit/row_table.h"
#include "game/view/build_help/build_help_layer.h"
#include "game/view/buildings/requirements.h"
#include "message/build_message.h"
#include "state/config/item_rows.h"
#include "state/lang.h"
#include "state/rules/construction.h"
#include "tests/game/build_fixture.h"
#include "tests/game/geometry.h"
#include "tests/support/raw_request.h"

namespace qelt::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every test starts with a level 4 farm on kField, so the upgrade under test is the one to level
// 5. The helpers rely on that: next() edits the level 5 row and rowOf() looks rows up by its
// requirements.
class UpgradeTest : public BuildFixture {
protected:
    UpgradeTest() { build(kField, building::Farm, 4); }

    // Hands out the configuration row itself, not a copy, so assigning to its fields changes what
    // the rules and the screen read. Tests usually follow an edit with openPlot or reopen.
    static BuildingLevelRow& next() { return dd.cfgBuildingUp.edit(building::Farm, 5); }
    static Widget& area(const std::string& path) { return at("builds/upgrade/mainArea/" + path); }
    // The row of what the next level needs of that kind, under the heading of the table.
    static Widget& rowOf(RowKind kind) {
        // The table is searched by position: the requirements are worked out again from the same
        // row, and their order must match the table's. The heading takes row 0, so the requirement
        // at index 2 is row 3.
        const auto needs = requirementsOf(next());
        const auto need = std::ranges::find(needs, kind, &Requirement::kind);
        // A failed expectation does not stop the helper, which would then ask for the row one past
        // the last requirement.
        EXPECT_NE(need, needs.end());
        Widget* row = dynamic_cast<RowTable&>(area("needs")).findRow(int(need - needs.begin()) + 1);
        // An exception ends the test here, where an expectation would let the null row be
        // dereferenced.
        if (!row) throw std::runtime_error("the row is not in view");
        return *row;
    }

    // Closes the building screens before opening the plot, so that the screen is built up again
    // from the present state rather than left as it was.
    void reopen(int pos = kField) {
        hud().closeBuildsNow();
        openPlot(pos);
    }
};

TEST_F(UpgradeTest, JudgesBuildingsByTheFirstThatSufficesAndResearchOnlyWhileUnmet) {
    using enum RowKind;
    // The player now has farms of level 4 and 9. A need of 3 reports the 4, as that already
    // suffices; a need of 10 is met by neither, so the better one, 9, is reported as unmet.
    build(402, building::Farm, 9);
    dd.myTec.upsert("tec_id", dd.cfgTec.begin()->tec_id).set("lv", 2);
    const int known = dd.cfgTec.begin()->tec_id;
    // This topic gets no row in myTec, which stands for research never begun.
    const int unknown = std::next(dd.cfgTec.begin())->tec_id;
    BuildingLevelRow level;

    level.bid1 = level.bid2 = building::Farm;
    level.level1 = 3;
    level.level2 = 10;
    EXPECT_THAT(requirementsOf(level),
                ElementsAre(Requirement{Building, 26, 3, 4, true}, Requirement{Building, 26, 10, 9, false}));

    // Clearing the building needs leaves research as the only possible requirement, so an empty
    // list means that it is met.
    level = {};
    const auto unmet = [&](int tec, int needed) {
        level.tec = tec;
        level.teclevel = needed;
        return !requirementsOf(level).empty();
    };
    EXPECT_FALSE(unmet(known, 2));
    EXPECT_TRUE(unmet(known, 3));
    EXPECT_TRUE(unmet(unknown, 1));
    // The one topic begun is at level 2, so asking 2 of every topic passes although others have no
    // level at all, while asking 3 fails.
    EXPECT_FALSE(unmet(kEveryResearch, 2)) << "topics never begun are not compared";
    EXPECT_TRUE(unmet(kEveryResearch, 3));
}

TEST_F(UpgradeTest, RewardsAreExperiencePowerItemsAndCityResources) {
    BuildingLevelRow level;
    level.power = 7;
    // Entries are parted by bars and their fields by carets. The first becomes two of item 1009
    // and the second 300 food; the last two add nothing to the list. Power comes from its own
    // field and stands ahead of them.
    level.rews = "1^1009^2|5^0^300|7^0^50|3^1";
    EXPECT_THAT(rewardsOf(level), ElementsAre(LevelReward{RowKind::Power, 0, 7}, LevelReward{RowKind::Item, 1009, 2},
                                              LevelReward{RowKind::Food, 0, 300}));
}

TEST_F(UpgradeTest, AResourceChangeRejudgesItsRowAndThePrice) {
    // The free time is added on top, so that 3300 seconds remain beyond it whatever its length.
    next().time = 3300 + getRealFreeTick();
    next().stone = 5000;
    openPlot(kField);
    EXPECT_EQ(area("btns/goldsure/count").text(), "220");
    // The screen stays open here: the change in stone alone must update it. With 500 of the 5000
    // needed, the missing stone raises the price by 20, from 220 to 240.
    dd.stone(500);
    EXPECT_EQ(area("btns/goldsure/count").text(), "240");
    EXPECT_TRUE(rowOf(RowKind::Stone).child("change").isVisible());
    // Holding exactly the amount needed counts as enough, so the row's button goes away.
    dd.stone(5000);
    EXPECT_FALSE(rowOf(RowKind::Stone).child("change").isVisible());

    next().time = 3600;
    // The effect counts in thousandths and divides the time rather than cutting it: 3600 / 1.1 is
    // about 3273 seconds, or 00:54:33. A cut of a tenth would show 00:54:00.
    dd.myeffect.upsert("id", 41).set("param", 100);
    reopen();
    EXPECT_EQ(area("btns/sure/time").text(), "00:54:33");
}

TEST_F(UpgradeTest, LocalRefusalsSendNothingButFinishNowSkipsThem) {
    // Each attempt reopens the screen, so that the button is judged by the state just set, and
    // returns the toast that the tap left.
    const auto refusal = [&](const char* button) {
        reopen();
        tap(area(button));
        return toast();
    };
    next().tec = dd.cfgTec.begin()->tec_id;
    EXPECT_EQ(refusal("btns/sure"), langString("前提科技尚未研究完成"));
    // The research is still unmet, so this also shows that a missing building is reported ahead of
    // missing research.
    next().level1 = 16;
    EXPECT_EQ(refusal("btns/sure"), langString("前提建筑尚未修建完成"));
    build(kField, building::Farm, 30);
    EXPECT_EQ(refusal("btns/goldsure"), langString("已经是最高等级"));
    dd.cfgBuilding.edit(building::Farm).removeable = 0;
    EXPECT_EQ(refusal("btns/remove"), langString("您不能拆除该建筑"));
    // Level 0 with a running job is a building still being put up for the first time, and that job
    // cannot be cancelled.
    build(kField, building::Farm, 0);
    startJob(queue::Build, kField);
    EXPECT_EQ(refusal("actions/stop"), langString("不能取消本次升级"));
    EXPECT_THAT(sent, IsEmpty());

    // The level 5 row still asks for the unmet research and for a level 16 building, and the
    // builder is at work on the headquarters. Finishing now passes over all of that and sends its
    // request; the helper is called only for its tap.
    build(kField, building::Farm, 4);
    startJob(queue::Build, kHeadquartersPlot);
    refusal("btns/goldsure");
    EXPECT_THAT(sent, ElementsAre(request(0x103, 22, kField, 26)));
}

TEST_F(UpgradeTest, TheSecondBuilderWorksOnlyUnderVip) {
    // Tells whether a tap on the upgrade button sent anything. Taking the list out and leaving an
    // empty one keeps a request of one attempt from counting in the next, and dialogs left open
    // are closed first.
    const auto sends = [&] {
        dialogs().closePublic(true);
        reopen();
        tap(area("btns/sure"));
        return !std::exchange(sent, {}).empty();
    };
    startJob(queue::Build, kHeadquartersPlot);
    EXPECT_FALSE(sends());
    startJob(queue::Vip, 0);
    // With VIP running, a job on another farm occupies the second builder, so both are busy and
    // the upgrade is still refused. Removing that job frees the second builder, and the upgrade
    // goes through while the first is still at work.
    build(402, building::Farm, 1);
    startJob(queue::SecondBuild, 402);
    EXPECT_FALSE(sends());
    dd.mylists.removeRow("type", queue::SecondBuild);
    EXPECT_TRUE(sends());
}

// A long description wraps before the help button that stands over its first lines.
TEST_F(UpgradeTest, TheDescriptionKeepsClearOfTheHelpButton) {
    openPlot(kField);
    Widget& info = at("builds/upgrade/detail/info");
    info.setText("tips", "Trains soldiers. Each barracks makes training faster, and more of them faster still.");
    wait(0.1F);
    const Rect help = at("builds/upgrade/detail/showinfo").screenBounds();
    const auto textOf = [&](const char* name) {
        const Widget& label = info.child<Widget>(name);
        Rect text = label.screenBounds();
        // The label's box includes its padding and may reach under the button; only the part where
        // text can stand has to keep clear, so the right padding is taken off.
        text.width -= label.flow().padding.right;
        return text;
    };
    EXPECT_FALSE(textOf("label").intersects(help));
    EXPECT_FALSE(textOf("tips").intersects(help));
}

TEST_F(UpgradeTest, TheBankAsksForGoldBarsAndCode111ForVipTime) {
    build(202, building::Bank, 1);
    openPlot(202);
    EXPECT_FALSE(at("builds/upgrade/detail/showinfo").isVisible());
    tap(area("btns/goldsure"));
    EXPECT_EQ(textAt("besure/warning/title"), langString("金条不足"));
    EXPECT_THAT(sent, IsEmpty());
    // The server's refusal is fed in directly, with no request before it, and changes the
    // warning's title.
    receive(Qmb_rpc_BuildingAction, 111);
    EXPECT_EQ(textAt("besure/warning/title"), langString("VIP时间不足"));
}

TEST_F(UpgradeTest, TheRunningAreaOffersOneWayToGoFasterAndGivesWayWhenTheJobIsGone) {
    // Waits a little over a second so that the screen's regular update can take in the new state.
    // The names are joined, so two buttons shown together would give a string such as
    // "speedupunionhelp" and fail.
    const auto offered = [&] {
        wait(1.05F);
        std::string names;
        for (const char* name : {"speedup", "unionhelp", "free"}) {
            if (area("actions").child(name).isShown()) names += name;
        }
        return names;
    };
    // The job runs 1000 seconds longer than the free time, so once those have passed the rest can
    // be finished for free.
    startJob(queue::SecondBuild, kField, 1000 + getRealFreeTick());
    openPlot(kField);
    EXPECT_EQ(offered(), "speedup");
    dd.myUnion.set("unionid", 5);
    EXPECT_EQ(offered(), "unionhelp");
    // An entry for this queue among the helpers means that help was already asked for, so the
    // button falls back to the paid speed-up.
    dd.myHelper.set(queue::SecondBuild, 0);
    EXPECT_EQ(offered(), "speedup");
    passSeconds(1000);
    EXPECT_EQ(offered(), "free");
    dd.mylists.delRows();
    EXPECT_EQ(offered(), "");
    EXPECT_TRUE(area("btns").isShown());
}

TEST_F(UpgradeTest, TheLevelTableShowsItsColumnsAndStopsAtTheHighestLevel) {
    // The dialog's handler has to be registered before cells() can show it.
    pop.add(screen::buildHelp, &buildHelpLayer::onShowBuildHelp);
    // Returns the texts of the visible value columns only, so the size of the result is the number
    // of columns the building uses. Level 1 is row 0 in this table.
    const auto cells = [](int bid, int level) {
        pop.onShowPopDialog(screen::buildHelp, {.bid = bid, .level = level});
        std::vector<std::string> shown;
        const Node& row = *pop.getDialog(screen::buildHelp)->child<RowTable>("table/levels").findRow(level - 1);
        for (const char* name : {"value1", "value2", "value3"}) {
            if (row.child(name).isVisible()) shown.push_back(row.child<Widget>(name).text());
        }
        return shown;
    };
    // The amount 1250 is shortened to 1.2K, while 125 is in tenths of a percent and reads 12.5%.
    // Likewise 10'500 below is 1050 percent, shortened to 1.0K%.
    dd.cfgBuildingUp.edit(building::Treasury, 2).value1 = 1250;
    dd.cfgBuildingUp.edit(building::Treasury, 2).value2 = 125;
    dd.cfgBuilding.edit(building::Treasury).maxlevel = 3;
    EXPECT_EQ(cells(building::Residence, 1).size(), 3U);
    EXPECT_THAT(cells(building::Treasury, 2), ElementsAre("1.2K", "12.5%"));
    EXPECT_EQ(pop.getDialog(screen::buildHelp)->child<RowTable>("table/levels").rowCount(), 3);
    EXPECT_EQ(tenthsAsPercent(50), "5%");
    EXPECT_EQ(tenthsAsPercent(10'500), "1.0K%");
}

using UpgradeGeometry = AtPhoneHeights<UpgradeTest>;

// The building's texts: 400 wide, and 30 + its effects + 8 + 28 + the next level's effects high, at least 220; both
// kinds of effect wrap at 360.
TEST_P(UpgradeGeometry, TheTextsAreaGrowsWithItsTexts) {
    // Copying the first effect into the second and third places gives level 5 three effects, which
    // lengthens the text on the next level.
    next().param2 = next().param1;
    next().value2 = next().value1;
    next().param3 = next().param1;
    next().value3 = next().value1;
    for (const bool tall : {false, true}) {
        // The second pass gives level 4 the same row, so the text on the present level grows too.
        // The fixed parts take 66, so the minimum of 220 holds until the two texts together exceed
        // 154.
        if (tall) dd.cfgBuildingUp.edit(building::Farm, 4) = next();
        reopen();
        auto& info = static_cast<ScrollView&>(at("builds/upgrade/detail/info"));
        const float texts = 30 + info.child("tips").size().height + 8 + 28 + info.child("nexttip").size().height;
        EXPECT_EQ(info.size().width, 400);
        EXPECT_EQ(info.innerSize().height, std::max(220.0F, texts)) << tall;
        EXPECT_EQ(info.child("label").size().height, 30);
        EXPECT_EQ(info.child("next").size().height, 28);
        for (const char* texts : {"tips", "nexttip"}) {
            const Widget& label = info.child<Widget>(texts);
            EXPECT_EQ(inside(label.localBounds(), label.flow().padding).width, 360) << texts << " wraps at 360";
        }
    }
}

// The building's picture is 220 wide, 30 over its holder's middle; the watchtower's 278 high, 40 over it.
TEST_P(UpgradeGeometry, ThePictureIs220Wide) {
    reopen();
    const Node& holder = at("builds/upgrade/detail/item");
    const Node& picture = holder.child(Tag(10));
    // The picture is drawn scaled, so its size on screen is its own size times the scale.
    EXPECT_FLOAT_EQ(picture.size().width * picture.scale(), 220);
    EXPECT_EQ(picture.position(), (holder.size().centre() + Vec2{0, 30}));

    // A looping watchtower, which is tall, is 278 high and raised 40.
    constexpr int kTowerPlot = 103;
    build(kTowerPlot, building::Watchtower, 3);
    // The tall case applies to skeletal pictures only, so the test stops if the row after the
    // built level has none.
    ASSERT_TRUE(dd.cfgBuildingUp[building::Watchtower][4].isSkeletal());
    reopen(kTowerPlot);
    const Node& tower = at("builds/upgrade/detail/item").child(Tag(10));
    EXPECT_FLOAT_EQ(tower.size().height * tower.scale(), 278);
    EXPECT_EQ(tower.position(), (holder.size().centre() + Vec2{0, 40}));
}

// The screen is the menu's room under its title and tabs, L high (and the tabs' 85 more for a new building, which has
// none); its main area is L - 205 and the requirements 698 by L - 305 over the buttons, whichever form it takes.
TEST_P(UpgradeGeometry, TheRequirementsAre698ByTheRoomLess305) {
    constexpr int kEmptyField = 402;
    registerScreens();  // so that the buildings have screens of their own, and the menu its tabs
    for (const auto& [pos, room] : {std::pair{kHeadquartersPlot, 214 + 105 + 85}, std::pair{kField, 214 + 105 + 85},
                                    std::pair{kEmptyField, 214 + 105}}) {
        hud().closeBuildsNow();
        openPlot(pos, true);
        // An empty plot has no building to upgrade, so the same screen is reached by choosing a
        // farm in the menu, and the wait lets it come in.
        if (pos == kEmptyField) {
            menu().showUpgrade(building::Farm);
            wait(1.1F);
        }
        const Node& upgrade = at("builds/upgrade");
        ASSERT_TRUE(upgrade.isVisible()) << pos;
        SCOPED_TRACE(pos);
        const float l = heightMinus(float(room));
        expectPlaces(upgrade, {{"mainArea", {0, 0, 720, l - 205}}});
        // The requirements fill the main area above the lowest 100, which are left to the buttons:
        // 100 + (L - 305) is L - 205. Across, 11 + 698 leaves another 11 of the 720.
        expectPlacesIn(upgrade, {{"", {0, 0, 720, l}}, {"mainArea/needs", {11, 100, 698, l - 305}}});
    }
}

// A new building's finish-now and build buttons stand side by side in the middle of their row; an upgrade's
// demolish, finish-now and upgrade buttons stand in a row, in that order, as well centred.
TEST_P(UpgradeGeometry, TheButtonsStandInTheMiddleOfTheirRow) {
    constexpr int kEmptyField = 402;
    for (const auto& [pos, buttons] : {std::pair{kEmptyField, std::vector<const char*>{"goldsure", "sure"}},
                                       std::pair{kField, std::vector<const char*>{"remove", "goldsure", "sure"}}}) {
        hud().closeBuildsNow();
        openPlot(pos, true);
        if (pos == kEmptyField) {
            menu().showUpgrade(building::Farm);
            wait(1.1F);
        }
        SCOPED_TRACE(pos);
        const Node& row = at("builds/upgrade/mainArea/btns");
        EXPECT_EQ(row.child("remove").isVisible(), pos == kField);
        const Rect first = row.child(buttons.front()).bounds(), last = row.child(buttons.back()).bounds();
        // Centred means that the gap before the first button equals the gap after the last: in a
        // row 720 wide, buttons from 100 to 620 leave 100 on both sides.
        EXPECT_NEAR(first.x, row.size().width - last.right(), 0.5F);
        for (std::size_t i = 1; i < buttons.size(); ++i) {
            const Rect before = row.child(buttons[i - 1]).bounds(), button = row.child(buttons[i]).bounds();
            EXPECT_GT(button.x, before.right()) << buttons[i];
            // Middles are compared rather than edges, so buttons of different heights may share
            // the row.
            EXPECT_EQ(button.centre().y, before.centre().y) << buttons[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, UpgradeGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
