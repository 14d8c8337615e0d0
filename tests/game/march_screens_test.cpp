/*
 * Drives the watchtower, march detail, troop and roll screens with state rows, taps and received
 * messages, then reads back the widgets' texts and places. Two tests of plain rules come first. A
 * tower test puts marches into dd.myTower with sight(), opens the plot or a detail, and then calls
 * describe(), whose reply counts only for the march being asked about. The geometry tests run on
 * the same fixture once for each phone height. The screens read the shared dd, so most tests fill
 * its rows before they open anything.
 */
#include <cmath>

#include "app/screens/screens.h"
#include "engine/ui/progress.h"
#include "engine/ui/scroll_view.h"
#include "framework/screens/alliance.h"
#include "framework/screens/troops.h"
#include "game/kit/amount_slider.h"
#include "game/kit/row_table.h"
#include "message/build/visitors.h"
#include "message/global_message.h"
#include "state/config/army_rows.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/rules/training.h"
#include "state/rules/watchtower.h"
#include "tests/game/build_fixture.h"
#include "tests/game/geometry.h"

namespace qelt::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

TEST(WatchtowerRules, TheGaugeRisesFasterFromLevelTwelve) {
    // Five a level up to 12, which gives 60, then ten a level: 15 gives 60 + 3 * 10 = 90, and 16
    // reaches the cap of 100. Level 31 lies past the 30 passed in and reads 0.
    constexpr std::pair<int, int> kCases[]{{0, 0}, {1, 5}, {11, 55}, {12, 60}, {15, 90}, {16, 100}, {30, 100}, {31, 0}};
    for (const auto& [level, percent] : kCases) EXPECT_EQ(watchtowerPercent(level, 30), percent) << level;
}

TEST(UpkeepRule, IsReducedAndThenRoundedUp) {
    // Upkeep counts per hundred soldiers: 4 * 250 / 100 = 10, which the reduction of 100 brings
    // down to 9.
    EXPECT_EQ(foodUpkeep({.keepFood = 4}, 250, 100), 9);
    // 6 * 1234 / 100 = 74.04, and any fraction counts as a whole unit, hence 75.
    EXPECT_EQ(foodUpkeep({.keepFood = 6}, 1234, 0), 75);
}

class MarchScreensTest : public BuildFixture {
protected:
    static constexpr int kTower = 103;
    static constexpr Long kAttack = 2, kTransport = 11;

    MarchScreensTest() {
        addMarchScreens();
        build(kTower, building::Watchtower, 3);
    }

    static Widget& part(ScreenName key, const std::string& path) { return pop.getDialog(key)->child<Widget>(path); }
    // The label of that name in each child of a list.
    static Texts textsIn(const Widget& list, const char* name) {
        // The texts keep the order of the children, so a comparison checks the list's order as
        // well.
        Texts texts;
        for (const auto& item : list.children()) texts.push_back(item->child<Widget>(name).text());
        return texts;
    }
    static RowTable& marches() { return static_cast<RowTable&>(part(screen::tower, "marches")); }
    // The watchtower's row at that place, from 1.
    static Widget& listed(int place) { return *marches().findRow(place - 1); }
    // The new row is returned so that a test can chain further columns onto it; those it leaves
    // out stay unset.
    static TableRow sight(Id march, Long kind) { return dd.myTower.append().set("army_id", march).set("type", kind); }
    // Each map is one party of the march and becomes one row, with its keys as column names.
    static NetTable parties(std::initializer_list<std::map<std::string, Count>> rows) {
        NetTable table = marchMemberTable();
        for (const auto& counts : rows) {
            const TableRow row = table.append();
            for (const auto& [column, count] : counts) row.set(column, count);
        }
        return table;
    }
    void describe(Id march, Long kind, const NetTable& members) {
        // The 7 and 8 are the march's ends, which a transport's goods show again as "from" and
        // "to". The parties' rows close the message.
        receive(Qmb_GetWatchTowerDetail, 0, march, kind, 7, 8, 0, 0, FixedText{"", 3}, 0, FixedText{"", 15}, 0,
                FixedText{"", 15}, 0, 0, 0, Message().addRows(members).fields());
    }
    template <class Key, class... Args>
    void open(Key key, Args... args) {
        pop.onShowPopDialog(key, args...);
        // Gives the opening a second to finish before the test reads or taps the screen.
        wait(1);
    }
};

TEST_F(MarchScreensTest, AnUnlistedKindHidesOnlyItselfAndAHiddenTagIsNotAnEmptyOne) {
    sight(1, 6);
    sight(2, kAttack);
    sight(3, kAttack).set("playerID", 1002).set("loginName", "Pip");
    sight(4, kAttack).set("playerID", -1);
    openPlot(kTower);
    // Added with the tower already open, so it also checks that the list takes up a new march; the
    // wait below gives it time to do so.
    sight(5, 0).set("loginName", "Varga").set("allyFlag", "IRN");
    wait(1.1F);

    ASSERT_EQ(marches().rowCount(), 4) << "all but the first";
    const auto who = [](int place) {
        return listed(place).child<Widget>("tag").text() + listed(place).child<Widget>("name").text();
    };
    // March 2 names nobody and reads as question marks. March 3 has a name but no tag, so its tag
    // is empty and not hidden. March 4, of player -1, has no name and wears the boss's face.
    EXPECT_EQ((Texts{who(1), who(2), who(3), who(4)}), (Texts{"[??]??", "Pip", "", "[IRN]Varga"}));
    EXPECT_EQ(listed(3).child<Widget>("face").picture(), getBossImg());
}

TEST_F(MarchScreensTest, TheDetailSumsThePartiesOfItsOwnMarchOnly) {
    open(screen::towerinfo, 1);
    describe(1, kAttack, parties({{{"qi_1", 5}, {"bu_2", 10}, {"che_5", 9}}, {{"bu_2", 20}, {"qi_1", -3}}}));
    // Foot soldiers add up over both parties, 10 + 20 = 30. The -3 is not taken from the 5, and
    // che_5 gets no card at all.
    EXPECT_THAT(textsIn(part(screen::towerinfo, "list/squads"), "count"), ElementsAre("30", "5"));

    pop.onClosePopDialog(screen::towerinfo);
    wait(1);
    open(screen::towerinfo, 2);
    // The open detail is that of march 2, so this reply for march 1 must leave its list unfilled.
    describe(1, kAttack, parties({{{"bu_1", 1}}}));
    EXPECT_EQ(part(screen::towerinfo, "list").findChild("march"), nullptr);
}

class TransportView : public Screen {
public:
    // Keeps the goods it was opened with, for the test to read through getDialog. The pointer is
    // followed unchecked, so viewOnly has to be set.
    void show(const TransportInfoArgs& args) { goods = *args.viewOnly; }
    NetTable goods;
};

TEST_F(MarchScreensTest, ATransportOpensWithItsGoodsAlsoAfterADetail) {
    pop.add(screen::transportInfo, &TransportView::show, {.layout = "towerinfo"});
    sight(1, kAttack);
    sight(2, kTransport);
    openPlot(kTower);
    open(screen::towerinfo, 1);
    pop.onClosePopDialog(screen::towerinfo);
    wait(1);
    // A reply that comes after the detail was closed, and for an attack, must not bring up the
    // transport's screen.
    describe(1, kAttack, parties({}));
    EXPECT_FALSE(pop.isShowing(screen::transportInfo));

    tap(listed(2));
    describe(2, kTransport, parties({{{"bu_1", -1}, {"bu_2", 2}, {"bu_3", 3}, {"bu_4", 4}, {"bu_5", 5}}}));
    ASSERT_TRUE(pop.isShowing(screen::transportInfo));
    const NetTable& goods = pop.getDialog<TransportView>(screen::transportInfo)->goods;
    std::vector<Long> values;
    for (const char* column : {"from", "to", "res1", "res2", "res3", "res4", "res5"}) values.push_back(goods[column]);
    // The first two are the ends from describe(). A count of -1 shows as 0, and the third and
    // fourth goods change places: bu_4 fills res3 and bu_3 fills res4.
    EXPECT_THAT(values, ElementsAre(7, 8, 0, 2, 4, 3, 5));
}

TEST_F(MarchScreensTest, ATroopListsItsStrongestFirstAndIsNotRecalledTwice) {
    dd.myTroops.append().set("id", 9).set("state", 3).set("hid", 77).set("b1", 1000).set("q2", 2).set("w5", 50);
    open(screen::armyInfo, 9);
    // The two of q2 stand before the thousand of b1, so strength orders the cards and not number.
    // The w5 count has no card and is left out of the total too, 1,000 + 2.
    EXPECT_THAT(textsIn(part(screen::armyInfo, "squads/grid"), "count"), ElementsAre("2", "1,000"));
    EXPECT_EQ(part(screen::armyInfo, "total").text(), "1,002");

    // The troop turns back while its screen is open, so the recall button has to look at the
    // present state and not at that of the opening.
    dd.myTroops.set("state", 2);
    tap(part(screen::armyInfo, "recall"));
    EXPECT_THAT(toast(), HasSubstr(langString("部队正在返回中")));
    // With the troop gone the tap finds nothing to recall, and neither tap may send a message.
    dd.myTroops.delRows();
    tap(part(screen::armyInfo, "recall"));
    EXPECT_THAT(sent, IsEmpty());
}

TEST_F(MarchScreensTest, AnEmptyRollShowsItsNoticeAndNoSection) {
    dd.myResOut.append();
    open(screen::gatherd);
    EXPECT_TRUE(part(screen::gatherd, "roll/empty").isVisible());
    EXPECT_FALSE(part(screen::gatherd, "roll/armys").isVisible());
    EXPECT_EQ(part(screen::gatherd, "roll/summary/defences/value").text(), "0/10");
}

using MarchGeometry = AtPhoneHeights<MarchScreensTest>;

// The roll: 270 for the summary at the top, then each shown section's title of 55 and its lines of 145, in a content
// at least as high as the view.
TEST_P(MarchGeometry, TheRollTakes145ALine) {
    dd.myResOut.append();
    std::vector<Id> kinds;
    for (const SoldierRow& kind : dd.cfgSoldier) {
        if (kinds.size() < 8) kinds.push_back(kind.soldierid);
    }
    ASSERT_EQ(kinds.size(), 8U);
    for (const Id kind : kinds) dd.soliders.upsert("soldierid", kind).set("count", 10);
    // One wounded kind opens the second section with a single line, the ninth of the roll.
    dd.soliders.upsert("soldierid", kinds.front()).set("hurtcount", 3);
    open(screen::gatherd);
    auto& roll = static_cast<ScrollView&>(part(screen::gatherd, "roll"));
    // That is 270 + 110 + 1305 = 1685 for two titles and nine lines.
    const float content = std::max(roll.size().height, 270 + 2 * 55 + 9 * 145.0F);
    EXPECT_EQ(roll.innerSize().height, content);
    // Places count up from the foot, so the second of eight lines starts 6 * 145 above its
    // section's foot, and the wounded, who come last, start at 0.
    expectPlaces(roll, {{"summary", {0, 10, kAny, 260}},
                        {"armys", {kAny, content - 270 - 55 - 8 * 145, kAny, 55 + 8 * 145}},
                        {"armys/rows/#2", {kAny, 6 * 145, kAny, 145}},
                        {"hurts", {kAny, 0, kAny, 55 + 145}}});
}

TEST_P(MarchGeometry, AnEmptyRollsNoticeStands200UnderTheSummary) {
    dd.myResOut.append();
    open(screen::gatherd);
    auto& roll = static_cast<ScrollView&>(part(screen::gatherd, "roll"));
    const Rect notice = part(screen::gatherd, "roll/empty").bounds();
    // The notice's top is measured down from the content's top: 270 for the summary, then the gap.
    EXPECT_EQ(roll.innerSize().height - notice.top(), 270 + 200);
}

// The dismiss popup's count rides over the slider's knob: 148 across the popup at none, 2.97 further a whole percent.
TEST_P(MarchGeometry, TheDismissCountFollowsTheKnob) {
    dd.myResOut.append();
    const Id kind = dd.cfgSoldier.begin()->soldierid;
    dd.soliders.upsert("soldierid", kind).set("count", 450);
    open(screen::gatherd);
    tap(placeAt(part(screen::gatherd, "roll"), "armys/rows/#1"));
    wait(0.1F);
    auto& popup = static_cast<Widget&>(part(screen::gatherd, "dismiss"));
    ASSERT_TRUE(popup.isVisible());
    auto& amount = popup.child<AmountSlider>("amount");
    // Reads the slider's value at each call, so one check serves every step below.
    const auto expectOverKnob = [&](const char* when) {
        const auto& count = popup.child<Widget>("chosen");
        EXPECT_EQ(count.text(), getFormatMoney(amount.value())) << when;
        // Only whole percents move the count: 270 of 450 is 60 %, which puts it at 148 + 178.2 =
        // 326.2, and 271 leaves it there.
        const float percent = std::floor(100.0F * float(amount.value()) / 450);
        EXPECT_NEAR(count.screenBounds().centre().x - popup.screenBounds().x, 148 + 2.97F * percent, 0.01F)
            << when << " at height " << height();
    };
    expectOverKnob("at none");
    const Rect slider = amount.child("slider").screenBounds();
    tap(Vec2{slider.x + slider.width * 0.6F, slider.centre().y});
    EXPECT_GT(amount.value(), 200);
    expectOverKnob("slid");
    tap(amount.child("plus"));
    expectOverKnob("one more");
    // The drag ends 40 past the slider's right end, and the amount must stop at all 450.
    drag(slider.centre(), {slider.right() + 40, slider.centre().y});
    EXPECT_EQ(amount.value(), 450);
    expectOverKnob("at the most");

    // Of three, a slide to 60 % dismisses one and puts the knob back at a third.
    dd.soliders.upsert("soldierid", kind).set("count", 3);
    // Hidden and tapped open again, so that the popup takes up the new count of 3.
    popup.setVisible(false);
    tap(placeAt(part(screen::gatherd, "roll"), "armys/rows/#1"));
    wait(0.1F);
    tap(Vec2{slider.x + slider.width * 0.6F, slider.centre().y});
    // 60 % of three is 1.8, which is cut to 1. The knob then goes back to 33.3 %, while the count
    // uses the whole 33.
    EXPECT_EQ(amount.value(), 1);
    EXPECT_NEAR(amount.child<Slider>("slider").percent(), 100.0 / 3, 1e-9);
    EXPECT_NEAR(popup.child<Widget>("chosen").screenBounds().centre().x - popup.screenBounds().x, 148 + 2.97F * 33,
                0.01F);
}

// The watchtower's marches stand 5 apart; the parts of a march's detail 8.
TEST_P(MarchGeometry, TheWatchtowersRowsStand5Apart) {
    sight(1, kAttack);
    sight(2, kAttack);
    openPlot(kTower);
    wait(1.1F);
    // The y axis points up: a row's y is its foot, and the next row's top lies below it.
    EXPECT_EQ(marches().findCell(1)->bounds().top() + 5, marches().findCell(0)->bounds().y);
    open(screen::towerinfo, 1);
    describe(1, kAttack, parties({{{"bu_2", 10}}}));
    const auto& parts = part(screen::towerinfo, "list").content().children();
    ASSERT_GE(parts.size(), 2U);
    EXPECT_EQ(parts[1]->bounds().top() + 8, parts[0]->bounds().y);
}

// A troop's cards stand three to a row, in a view one row high for up to three cards and two rows high for more,
// which scrolls past two rows.
TEST_P(MarchGeometry, ATroopsCardsTakeOneRowOrTwo) {
    // Shows troop 9 afresh with ten soldiers in each column given. The screen is closed before its
    // rows are replaced, so that each call tests a new opening and not a refill.
    const auto squads = [&](std::initializer_list<const char*> columns) {
        if (pop.isShowing(screen::armyInfo)) {
            pop.onClosePopDialog(screen::armyInfo);
            wait(1);
        }
        dd.myTroops.delRows();
        TableRow troop = dd.myTroops.append().set("id", 9).set("state", 3);
        for (const char* column : columns) troop.set(column, 10);
        open(screen::armyInfo, 9);
        return &static_cast<ScrollView&>(part(screen::armyInfo, "squads"));
    };
    ScrollView* view = squads({"b1", "q1", "g1"});
    EXPECT_EQ(view->size().height, 196);
    view = squads({"b1", "q1", "g1", "b2"});
    // Two rows of 196 and the gap of 12 between them make 404.
    EXPECT_EQ(view->size().height, 2 * 196 + 12);
    view = squads({"b1", "q1", "g1", "b2", "q2", "g2", "b3"});
    EXPECT_EQ(view->size().height, 2 * 196 + 12);
    const Node& grid = view->child("grid");
    ASSERT_EQ(grid.children().size(), 7U);
    const auto& cards = grid.children();
    // The fourth card starts the second row, straight under the first.
    EXPECT_EQ(cards[3]->bounds().x, cards[0]->bounds().x);
    EXPECT_EQ(cards[0]->bounds().y - cards[3]->bounds().y, 196 + 12);
    EXPECT_EQ(cards[1]->bounds().y, cards[0]->bounds().y);
    // Seven cards need three rows, more than the two in view, so the rest is reached by scrolling.
    EXPECT_GT(view->innerSize().height, view->size().height);
}

INSTANTIATE_TEST_SUITE_P(Phones, MarchGeometry, testing::ValuesIn(kPhoneHeights));

}  // namespace
}  // namespace qelt::test
