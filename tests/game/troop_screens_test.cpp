#include <cmath>

#include "app/screens/screens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/theme.h"
#include "framework/screens/troops.h"
#include "game/guide/guide_control.h"
#include "game/kit/row_table.h"
#include "message/build/troops.h"
#include "message/build/visitors.h"
#include "message/city/queues.h"
#include "state/config/army_rows.h"
#include "state/lang.h"
#include "tests/game/build_fixture.h"
#include "tests/game/geometry.h"

namespace qelt::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class TroopScreensTest : public BuildFixture {
protected:
    static constexpr int kBarracks = 111, kWall = 301, kEmbassy = 108;
    static constexpr Id kMilitia = 1, kBarricade = 100;

    TroopScreensTest() {
        addBarracksScreens();
        build(kBarracks, building::Barracks, 3);
        build(kWall, building::Wall, 3);
        build(kEmbassy, building::Embassy, 0);
    }

    static Screen& hosted() {
        return *pop.getDialog(pop.isShowing(screen::embassy) ? screen::embassy : screen::barrack);
    }
    static Widget& part(const std::string& path) { return hosted().child<Widget>(path); }
    // The embassy's card of that troop, from 0.
    static Widget& troop(int index) { return *static_cast<RowTable&>(part("troops")).findRow(index); }
    void choose(const std::string& host, Id kind) {
        tap(part(host).child(kind));
        wait(0.6F);
    }
    void reopen(int pos) {
        hud().closeBuildsNow();
        openPlot(pos);
    }
    void refresh() {
        receive(Qmb_Queue_QueueAction, 1);
        wait(0.6F);
    }
};

TEST_F(TroopScreensTest, TheChosenKindOutlastsAnOpeningButNotItsBuilding) {
    openPlot(kWall);
    choose("barricade", kBarricade);
    reopen(kWall);
    EXPECT_FALSE(part("detail").isVisible());
    refresh();
    EXPECT_TRUE(part("detail").isVisible());

    reopen(kBarracks);
    reopen(kWall);
    refresh();
    EXPECT_FALSE(part("detail").isVisible());
}

// The job's time counts on the screen's beat, on the panel and on the card of its kind, and rests at nothing once the
// job is done.
TEST_F(TroopScreensTest, AJobsTimeCountsOnThePanelAndItsCardAndRestsOnceDone) {
    startJob(queue::Training, int(kMilitia), 60).set("param2", 5);
    openPlot(kBarracks);
    const Widget& card = part("kinds/grid").child<Widget>(Tag(kMilitia));
    // The panel's, then the card's.
    const auto times = [&] {
        return part("detail/queue/bar/label").text() + " " + card.child<Widget>("job/bar/label").text();
    };
    EXPECT_EQ(times(), "00:01:00 00:01:00");
    EXPECT_TRUE(card.child("job").isVisible());

    passSeconds(10);
    wait(1);
    EXPECT_EQ(times(), "00:00:50 00:00:50");

    dd.mylists.findRow("type", queue::Training).set("param3", 1);
    wait(1);
    EXPECT_EQ(times(), "00:00:00 00:00:00");
    passSeconds(30);
    wait(2);
    EXPECT_EQ(times(), "00:00:00 00:00:00");
}

// The job's button speeds it up in gold, as every speed-up of the buildings does, and takes the troops in in green.
TEST_F(TroopScreensTest, TheJobsButtonSpeedsUpInGoldAndTakesTheTroopsInInGreen) {
    startJob(queue::Training, int(kMilitia), 60).set("param2", 5);
    openPlot(kBarracks);
    tap(part("kinds/grid").child<Widget>(Tag(kMilitia)));
    wait(0.6F);
    const Widget& button = part("detail/queue/speedup");
    EXPECT_EQ(button.text(), "Speed up");
    EXPECT_EQ(button.skin(), themeSkin("gold"));

    dd.mylists.findRow("type", queue::Training).set("param3", 1);
    wait(1);
    EXPECT_EQ(button.text(), "Enlist");
    EXPECT_EQ(button.skin(), themeSkin("green"));
}

TEST_F(TroopScreensTest, OnlyThoseAtHomeCanBeDismissedAndEachAmountKeepsItsIcon) {
    dd.myTroops.append().set("b1", 5);
    setResource(Resource::Wood, 77);
    setResource(Resource::Food, 88);
    openPlot(kBarracks);
    choose("kinds/grid", kMilitia);
    EXPECT_EQ(part("detail/held").text(), "5");

    tap(part("detail/order/dismiss"));
    EXPECT_EQ(part("detail/order/wood").text(), "0/77");
    EXPECT_EQ(part("detail/order/food").text(), "0/88");
    tap(part("detail/order/suredismiss"));
    EXPECT_THAT(toast(), HasSubstr(langString("数量不能为0")));
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(TroopScreensTest, AKindFromEventsCannotBeOrderedAndTheTutorialOrdersAFullBatch) {
    dd.cfgSoldier.edit(11).canBuild = 0;
    openPlot(kBarracks);
    choose("kinds/grid", 11);
    EXPECT_EQ(part("detail/lock/text").text(), langString("只能从活动中获得"));
    EXPECT_FALSE(part("detail/order").isVisible());

    tap(part("detail/close"));
    guide().resumeAt(620);
    choose("kinds/grid", kMilitia);
    tap(part("detail/order/sure"));
    EXPECT_THAT(sent, ElementsAre(armysActionRequest(TroopAction::Start, kMilitia, 10)));
}

TEST_F(TroopScreensTest, TheLevelTableSkipsALevelWithoutEffectAndEndsWithItsHost) {
    dd.cfgBuildingUp.edit(building::Barracks, 2).param1 = 0;
    openPlot(kBarracks);
    tap(part("info/help"));
    wait(1);
    const Screen& table = *pop.getDialog(screen::barrackHelp);
    const auto& levels = table.child<RowTable>("table/levels");
    std::vector<std::string> first;
    for (int index = 0; index < std::min(levels.rowCount(), 3); ++index) {
        first.push_back(levels.findRow(index)->child<Widget>("level").text());
    }
    EXPECT_THAT(first, Contains("3"));
    EXPECT_THAT(first, Not(Contains("2")));

    hud().closeBuildsNow();
    wait(1);
    EXPECT_FALSE(table.isOpen());
}

TEST_F(TroopScreensTest, TheEmbassyOrdersSquadsByTierAndKeepsATroopThatWasNotSentHome) {
    openPlot(kEmbassy);
    NetTable rows = reinforcementTable();
    rows.append().set("troopID", 5).set("bu_2", 1200).set("tou_1", 30);
    rows.append().set("troopID", 6).set("qi_1", 4);
    pump(Message(Qmb_GetMyReinforceInfo.id, 0).addRows(rows));
    EXPECT_THAT(part("info/limit").text(), HasSubstr("1,234/1,000"));

    tap(troop(0).child("look"));
    EXPECT_EQ(part("detail/squads/grid").children().front()->child<Widget>("count").text(), "30");
    EXPECT_TRUE(hosted().onReturn());

    tap(part("sendall"));
    receive(Qmb_ReinforceSendBack, 1);
    receive(Qmb_ReinforceSendBack, 0, 6);
    EXPECT_THAT(part("info/limit").text(), HasSubstr("1,230/"));
    EXPECT_THAT(toast(), HasSubstr(errorCode(1)));
}

using TroopGeometry = AtPhoneHeights<TroopScreensTest>;

// Kinds stand three to a row in rows of 270: six rows in the barracks; in the hospital as many as the wounded kinds
// need, in an area at least 255 shorter than the building menu; at the wall one, under the barricade.
TEST_P(TroopGeometry, KindsStandInRowsOf270) {
    const auto area = [] { return static_cast<ScrollView&>(part("kinds")).innerSize().height; };
    openPlot(kBarracks);
    EXPECT_EQ(area(), 6 * 270);
    expectPlaces(part("kinds"), {{"grid/#1", {kAny, 5 * 270, kAny, 260}}, {"grid/#4", {kAny, 4 * 270, kAny, 260}}});

    constexpr int kHospital = 112;
    build(kHospital, building::Hospital, 3);
    for (const Id kind : {1, 2, 3, 4}) dd.soliders.upsert("soldierid", kind).set("hurtcount", 5);
    reopen(kHospital);
    EXPECT_EQ(area(), std::max(heightMinus(214 + 255), 2 * 270.0F));
    for (const Id kind : {5, 6, 11, 12, 13, 14, 15, 16, 21}) dd.soliders.upsert("soldierid", kind).set("hurtcount", 5);
    reopen(kHospital);
    EXPECT_EQ(area(), std::max(heightMinus(214 + 255), 5 * 270.0F));

    reopen(kWall);
    // The wall's defences take one row, at the top of the area, with the barricade above it.
    const Node& kinds = part("kinds");
    EXPECT_EQ(placeAt(kinds, "grid").bounds().height, 260);
    EXPECT_EQ(placeAt(kinds, "grid").screenBounds().top(), kinds.screenBounds().top());
    EXPECT_GE(part("barricade").screenBounds().y, kinds.screenBounds().top());
}

// A chosen kind's panel starts one panel height under its place and slides up to it in half a second; the level
// table's second panel comes in from 720 to the right, and the first goes back from 720 to the left.
TEST_P(TroopGeometry, TheKindsPanelSlidesUpFromOneHeightBelow) {
    openPlot(kBarracks);
    tap(part("kinds/grid").child(kMilitia));
    // A tap takes a frame, so the panel has begun its way.
    const auto startedFrom = [](float at, float from) { return at * from > 0 && std::abs(at) > std::abs(from) / 2; };
    const Node& detail = part("detail");
    EXPECT_TRUE(startedFrom(detail.position().y, -detail.size().height)) << detail.position().y;
    wait(0.51F);
    EXPECT_EQ(detail.position(), Vec2(0, 0));

    tap(part("info/help"));
    wait(1);
    Screen& table = *pop.getDialog(screen::barrackHelp);
    tap(table.child("intro/next"));
    EXPECT_TRUE(startedFrom(table.child("lines").position().x, 720)) << table.child("lines").position().x;
    wait(1.01F);
    EXPECT_EQ(table.child("lines").position(), Vec2(0, 0));
    tap(table.child("lines/front"));
    EXPECT_TRUE(startedFrom(table.child("intro").position().x, -720)) << table.child("intro").position().x;
    wait(1.01F);
    EXPECT_EQ(table.child("intro").position(), Vec2(0, 0));
}

// A reinforcing troop's cards: a view one row high for up to three entries, two rows high for more.
TEST_P(TroopGeometry, AReinforcementsCardsTakeOneRowOrTwo) {
    openPlot(kEmbassy);
    NetTable rows = reinforcementTable();
    rows.append().set("troopID", 5).set("bu_1", 10).set("qi_1", 10).set("gong_1", 10);
    rows.append().set("troopID", 6).set("bu_1", 10).set("qi_1", 10).set("gong_1", 10).set("tou_1", 10);
    pump(Message(Qmb_GetMyReinforceInfo.id, 0).addRows(rows));
    for (const auto& [index, high] : {std::pair{0, 196}, {1, 2 * 196 + 12}}) {
        tap(troop(index).child("look"));
        EXPECT_EQ(part("detail/squads").size().height, high) << index;
        EXPECT_TRUE(hosted().onReturn());
    }
}

// The wall's firmness card takes the room that the list leaves under the rules, its walled city the larger for it, so
// that a taller phone's extra height stands in the card rather than empty under the rules.
TEST_P(TroopGeometry, TheWallsCityTakesTheRoomUnderTheRules) {
    openPlot(kWall);
    tap(part("tabs/type2"));
    receive(Qmb_CityFirmnessAction, 0, Long{0}, Long{50000}, Long{0}, Long{1510}, Long{2900});
    wait(0.6F);
    const auto& list = static_cast<RowTable&>(part("list"));
    ASSERT_TRUE(list.findRow(0) && list.findRow(1));
    constexpr float kPadBelow = 12;
    EXPECT_NEAR(list.findRow(1)->screenBounds().y, list.screenBounds().y + kPadBelow, 0.5F);
    const Size city = list.findRow(0)->child("castle").size();
    EXPECT_GT(city.height, 168 + 0.9F * float(height() - 1280)) << "at height " << height();
}

INSTANTIATE_TEST_SUITE_P(Phones, TroopGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
