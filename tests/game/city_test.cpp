#include "engine/gfx/pictures.h"
#include "framework/upward/guide_control.h"
#include "game/city/city_soldiers.h"
#include "game/city/city_tick.h"
#include "game/city/city_tiles.h"
#include "game/city/city_tutorial.h"
#include "game/city/plot_markers.h"
#include "game/city/store_prices.h"
#include "state/config/item_rows.h"
#include "state/time_units.h"
#include "tests/support/complaints.h"
#include "tests/support/reader_fixture.h"

namespace qelt {
namespace {

using City = test::ReaderFixture;

TEST(StorePrices, ReadDecimalMarksAndGrouping) {
    const std::pair<const char*, std::optional<LocalPrice>> cases[] = {
        {"US$4.99", {{"US$", 499}}},     {"€4,99", {{"€", 499}}},
        {"$1,299.00", {{"$", 129'900}}}, {"1.299,5", {{"", 129'950}}},
        {"₩12,000", {{"₩", 1'200'000}}}, {"free", std::nullopt},
        {"4.99 or so", std::nullopt},    {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, price] : cases) EXPECT_EQ(readLocalPrice(text), price) << text;
}

TEST_F(City, LocalPricesScaleTheListPriceOnce) {
    const ChargeRow& pack = dd.cfgCharge[1106];
    const Count listPrice = pack.yuanjia;
    for (int entry = 0; entry < 2; ++entry) applyLocalPrices("cv_ql_product1106,€3,98;nothing;x,1");
    EXPECT_EQ(pack.fuhao, "€");
    EXPECT_EQ(pack.goldforshow, 2 * pack.gold);
    EXPECT_EQ(pack.yuanjia, 2 * listPrice);
}

TEST_F(City, UpkeepIsChargedInStepsAndNeverBelowNothing) {
    dd.myResOut = tables::withRow(tables::myResOut());
    dd.myResOut.set("keepfood", 3600);
    dd.mycity.set("food", 100).set("localupdate", getServerTime());
    dd.mainUI.reset();
    for (const auto& [passes, food] : {std::pair(9, 100), std::pair(3, 88), std::pair(200, 0)}) {
        clock.advance(passes * 1000);
        chargeFoodUpkeep();
        EXPECT_EQ(dd.food(), food);
    }
}

TEST_F(City, TheLoginStreakCountsWholeDaysAndStartsOverAfterAMissedOne) {
    const std::pair<int, Long> hoursAndDays[] = {{0, 1}, {30, 2}, {10, 2}, {10, 3}, {50, 1}};
    for (const auto& [hours, days] : hoursAndDays) {
        clock.advance(hours * kHour * 1000);
        dd.ContinuityLogn = false;
        checkContinuityLogn();
        EXPECT_EQ(preferences().getInteger("continuity_logn_day"), days);
    }
    EXPECT_EQ(preferences().getInteger("showbox"), 2000);
}

TEST_F(City, ABuildingActionMovesTheTutorialOn) {
    struct Case {
        int step, headquarters, gold, pos, next;
    };
    const Case cases[] = {{770, 2, 0, 101, 785}, {770, 2, 0, 111, 795},   {800, 1, 8, 101, 770},
                          {800, 1, 7, 101, 800}, {1350, 4, 0, 101, 1400}, {5000, 5, 0, 101, 5060}};
    for (const auto& [step, headquarters, gold, pos, next] : cases) {
        guide().curId = step;
        dd.mybuilds.upsert("pos", 101).set("bid", 1).set("level", headquarters);
        dd.gold(gold);
        followBuildingAction(pos);
        EXPECT_EQ(guide().curId, next) << step;
    }
}

TEST_F(City, MarkersOfAPlotNumberFromTheEdgeOfAnIntStayApart) {
    const auto markers = makeNode<PlotMarkers>();
    const test::Complaints noSuchPlot;
    for (const int pos : {INT32_MAX, INT32_MIN, 101}) markers->addResTag(pos, building::Farm, {});
    EXPECT_EQ(noSuchPlot.diagnostics.size(), 2U);
    markers->removeResTag(INT32_MAX);
    EXPECT_FALSE(markers->hasResTag(INT32_MAX));
    EXPECT_TRUE(markers->hasResTag(INT32_MIN));
    EXPECT_TRUE(markers->hasResTag(101));
}

TEST(CitySoldiers, FiguresGrowByThresholdsUpToAZeroOrTheListsEnd) {
    const std::vector<Count> steps{10, 200, 500, 0, 900};
    for (const auto& [soldiers, figures] : {std::pair(0, 0), {1, 1}, {200, 2}, {499, 2}, {9000, 3}}) {
        EXPECT_EQ(figuresFor(soldiers, steps), figures) << soldiers;
    }
    EXPECT_EQ(figuresFor(9000, {1, 2}), 2);
}

TEST_F(City, AFigureThatIsFadingOutComesBack) {
    pictures().addSheet("images/city/city_armys.plist");
    auto& soldiers = scene().add<CitySoldiers>();
    for (const Count count : {1, 0, 1}) {
        dd.soliders.upsert("soldierid", 1).set("count", count);
        soldiers.updateCityArmys();
        wait(0.2F);
    }
    wait(1);
    EXPECT_EQ(soldiers.child("standing").opacity(), 255);
}

TEST(CityTiles, FillFromTheMiddleOutwards) {
    const auto places = CityTiles::outerTiles();
    ASSERT_EQ(places.size(), 116u);
    using Place = CityTiles::Place;
    EXPECT_THAT((std::vector{places[0], places[1], places[8], places[9], places[115]}),
                testing::ElementsAre(Place{0, 6}, Place{8, 6}, Place{4, 5}, Place{4, 10}, Place{8, 15}));
}

}  // namespace
}  // namespace qelt
