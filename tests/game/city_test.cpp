/*
 * Checks the city's rules against rows of input and expected result, from price texts and food
 * upkeep to tutorial steps, kept pictures and tile order. Tests on the City fixture fill the
 * tables in dd, advance the clock or set guide() to a step, then call the code under test and read
 * the outcome back from dd, the guide, the preferences or the scene. Such state carries over from
 * one row of a loop to the next, so some tests rely on the order of their rows while others reset
 * what the previous row left.
 */
#include <functional>

#include "engine/base/preferences.h"
#include "engine/gfx/pictures.h"
#include "game/city/building_sprite.h"
#include "game/city/city_layer.h"
#include "game/city/city_soldiers.h"
#include "game/city/city_tick.h"
#include "game/city/city_tiles.h"
#include "game/city/plot_markers.h"
#include "game/city/store_prices.h"
#include "game/guide/guide_control.h"
#include "game/guide/lessons.h"
#include "state/config/ids.h"
#include "state/config/item_rows.h"
#include "state/split.h"
#include "state/tables/tables.h"
#include "state/time_units.h"
#include "tests/support/complaints.h"
#include "tests/support/reader_fixture.h"

namespace qelt {
namespace {

using City = test::ReaderFixture;

TEST(StorePrices, ReadDecimalMarksAndGrouping) {
    // Amounts are in hundredths, and a single digit after the decimal mark counts as tenths, so
    // 1.299,5 gives 129,950. A mark followed by three digits groups thousands: ₩12,000 is
    // 1,200,000 hundredths, not 12. The text before the digits becomes the symbol and may be
    // empty; trailing words, a lack of digits or a number too large to hold give no price.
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
    // Copied before the call, because pack refers to the live row whose yuanjia the call rewrites.
    const Count listPrice = pack.yuanjia;
    // The second pass must leave the doubled values as they are, so scaling has to start from the
    // list price and not from the first pass's result. The entries after the first semicolon must
    // not disturb the first one.
    for (int entry = 0; entry < 2; ++entry) applyLocalPrices("cv_ql_product1106,€3,98;nothing;x,1");
    EXPECT_EQ(pack.fuhao, "€");
    EXPECT_EQ(pack.goldforshow, 2 * pack.gold);
    EXPECT_EQ(pack.yuanjia, 2 * listPrice);
}

TEST_F(City, UpkeepIsChargedInStepsAndNeverBelowNothing) {
    dd.myResOut = tables::withRow(tables::myResOut());
    dd.myResOut.set("keepfood", 3600);
    // The last charge is set to the present, so only the seconds that the loop adds are owed.
    dd.mycity.set("food", 100).set("localupdate", getServerTime());
    dd.mainUI.reset();
    // Seconds add up across the rows. At 3600 an hour one food is due each second: 9 seconds are
    // too few for a charge, 3 more make 12 and take 100 down to 88, and the 200 due after that
    // exceed the 88 left, so the stock stops at 0.
    for (const auto& [passes, food] : {std::pair(9, 100), std::pair(3, 88), std::pair(200, 0)}) {
        clock.advance(passes * 1000);
        chargeFoodUpkeep();
        EXPECT_EQ(dd.food(), food);
    }
}

TEST_F(City, TheLoginStreakCountsWholeDaysAndStartsOverAfterAMissedOne) {
    // The hours are gaps between checks. Counted from the first login the checks fall at 0, 30,
    // 40, 50 and 100 hours, which is after 0, 1, 1, 2 and 4 whole days. The third check adds
    // nothing because its day is already counted, and the last skips a day, so the streak is 1
    // again.
    const std::pair<int, Long> hoursAndDays[] = {{0, 1}, {30, 2}, {10, 2}, {10, 3}, {50, 1}};
    for (const auto& [hours, days] : hoursAndDays) {
        clock.advance(hours * kHour * 1000);
        // Cleared on every pass so that the check treats each one as a new login.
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
    // The plot, the headquarters' level and the gold all play a part. From step 770 with level 3,
    // plot 101 leads to 785 but plot 111 to 795. From step 800 with level 2, 8 gold lead back to
    // 770, while 7 leave the step alone.
    const Case cases[] = {{770, 3, 0, 101, 785}, {770, 3, 0, 111, 795},   {800, 2, 8, 101, 770},
                          {800, 2, 7, 101, 800}, {1350, 4, 0, 101, 1400}, {5000, 5, 0, 101, 5060}};
    for (const auto& [step, headquarters, gold, pos, next] : cases) {
        guide().resumeAt(step);
        // Keyed by plot, so each case rewrites the one headquarters row instead of adding another.
        dd.mybuilds.upsert("pos", 101).set("bid", 1).set("level", headquarters);
        dd.gold(gold);
        Lessons::buildingActionDone(pos);
        EXPECT_EQ(guide().step(), next) << step;
    }
}

// The moves that screens report and the lessons make: only their own steps move, and the rest stay.
TEST_F(City, WhatScreensReportMovesOnlyTheLessonsOwnSteps) {
    struct Case {
        const char* what;
        std::function<bool()> report;  // whether the lesson took the moment
        int step, next;
        bool taken;
    };
    // Wraps upgradeSent in the signature that the table needs. The wrapper itself returns true, so
    // for these rows only the resulting step tells whether the lesson reacted. The builder is
    // captured by value because the inner lambda outlives this call.
    const auto sent = [](int builder) {
        return [builder] {
            Lessons::upgradeSent(builder);
            return true;
        };
    };
    // Step numbers are labels and not a running order: a confirmed level-up leads from 800 down to
    // 795 and from 5060 down to 5045. The "elsewhere" rows use a step that the report must not
    // move.
    const Case cases[] = {
        {"upgrade", sent(queue::Build), 1230, 1355, true},
        {"upgrade on the second builder", sent(queue::SecondBuild), 1230, 1230, true},
        {"upgrade elsewhere", sent(queue::Build), 1200, 1200, true},
        {"level-up", Lessons::levelUpConfirmed, 800, 795, true},
        {"level-up with no menu", Lessons::levelUpConfirmed, 5060, 5045, true},
        {"level-up elsewhere", Lessons::levelUpConfirmed, 785, 785, false},
        {"soldiers", Lessons::soldiersCollected, 660, 680, true},
        {"soldiers after training", Lessons::soldiersCollected, 700, 700, false},
    };
    for (const Case& c : cases) {
        guide().restart();
        guide().resumeAt(c.step);
        EXPECT_EQ(c.report(), c.taken) << c.what;
        EXPECT_EQ(guide().step(), c.next) << c.what;
    }
    // Once the tutorial is over, the report is refused and the step stays where it was set.
    guide().GuideIsOver();
    guide().resumeAt(600);
    EXPECT_FALSE(Lessons::soldiersCollected());
    EXPECT_EQ(guide().step(), 600);
}

// What a screen shows depends on how far the tutorial has come, and the lessons alone know the steps.
TEST_F(City, ScreensAskTheLessonsHowFarTheTutorialHasCome) {
    struct Case {
        int step;
        bool taskBar, goldBox, plane, zombiesPlaced;
        std::optional<int> resources, items, speedUps;
    };
    // Neighbouring rows pin the limits: the task bar is hidden at 119 and shown at 120, and
    // zombies are absent at 2005, placed from 2010 to 2080 and gone again at 2110. An empty
    // optional means that the picker puts no item first.
    const Case cases[] = {
        {119, false, false, false, false, {}, {}, {}},  {120, true, false, false, false, {}, {}, {}},
        {1230, true, true, false, false, 2013, {}, {}}, {1360, true, true, false, false, {}, {}, 3111},
        {2005, true, true, true, false, {}, {}, {}},    {2010, true, true, true, true, {}, {}, {}},
        {2050, true, true, true, true, {}, {}, {}},     {2080, true, true, true, true, {}, {}, {}},
        {2110, true, true, true, false, {}, {}, {}},    {5020, true, true, true, false, {}, {}, 3112},
        {6050, true, true, true, false, {}, 11105, {}},
    };
    guide().restart();
    for (const Case& c : cases) {
        guide().resumeAt(c.step);
        EXPECT_EQ(Lessons::showsTaskBar(), c.taskBar) << c.step;
        EXPECT_EQ(Lessons::showsGoldBox(), c.goldBox) << c.step;
        EXPECT_EQ(Lessons::showsPlane(), c.plane) << c.step;
        EXPECT_EQ(Lessons::placesZombies(), c.zombiesPlaced) << c.step;
        EXPECT_EQ(Lessons::itemFirst(Lessons::Picker::Resources), c.resources) << c.step;
        EXPECT_EQ(Lessons::itemFirst(Lessons::Picker::Items), c.items) << c.step;
        EXPECT_EQ(Lessons::itemFirst(Lessons::Picker::SpeedUps), c.speedUps) << c.step;
    }
    // Past the tutorial everything shows, and nothing is picked first.
    guide().GuideIsOver();
    guide().resumeAt(GuideControl::kSkipped);
    EXPECT_TRUE(Lessons::showsTaskBar() && Lessons::showsGoldBox() && Lessons::showsPlane() && Lessons::showsEvents());
    EXPECT_FALSE(Lessons::placesZombies() || Lessons::mayPointAtTask());
    EXPECT_EQ(Lessons::itemFirst(Lessons::Picker::Resources), std::nullopt);
}

// The jump depends on its two arguments alone, so no fixture is needed. Step 5030 appears twice
// because the list decides its target, 5050 when shown and 5045 when not. A step that has no jump,
// such as 330, gives an empty result.
TEST(Lessons, WaitingStepsJumpToTheEndOfTheirStage) {
    struct Case {
        int step;
        bool listShown;
        std::optional<int> next;
    };
    for (const auto [step, listShown, next] :
         {Case{632, false, 640}, Case{780, false, 785}, Case{1370, false, 1400}, Case{1440, false, 2000},
          Case{5030, true, 5050}, Case{5030, false, 5045}, Case{330, false, std::nullopt}}) {
        EXPECT_EQ(Lessons::waitingJump(step, listShown), next) << step;
    }
}

// The lesson of training chooses the whole count once the panel has settled, and only on its own step, while the
// screen is open.
TEST_F(City, TheTrainingLessonChoosesTheWholeCountOnItsOwnStep) {
    struct Case {
        int step;
        bool open;
        std::optional<Count> chosen;
    };
    guide().restart();
    for (const Case& c : {Case{620, true, 999}, Case{620, false, std::nullopt}, Case{610, true, std::nullopt},
                          Case{635, true, std::nullopt}}) {
        const auto screen = makeNode();
        scene().addChild(screen);
        std::optional<Count> chosen;
        guide().resumeAt(c.step);
        // The callback stands in for the screen: it takes the count only while open and reports
        // whether it did. It holds chosen by reference, so it must not run after this pass of the
        // loop has ended.
        Lessons::trainingPanelShown(*screen, [&chosen, open = c.open](Count count) {
            if (open) chosen = count;
            return open;
        });
        // The choice must fall between the two checks: still nothing after 0.2 seconds, made by
        // 0.4.
        wait(0.2F);
        EXPECT_EQ(chosen, std::nullopt) << c.step;
        wait(0.2F);
        EXPECT_EQ(chosen, c.chosen) << c.step;
        screen->removeFromParent();
    }
}

// A new start resumes from what the city shows: a step never points at a button that the state has replaced.
TEST_F(City, AnEntryResumesTheTutorialFromTheCitysState) {
    struct Case {
        int saved;
        Long queue, queuePlot, finished;  // a queue row of that type on that plot; 0 none
        int wall, headquarters;
        int resumed;
    };
    constexpr Long kTraining = 3, kBuild = 1, kBarracks = 111, kWall = 301, kHeadquarters = 101;
    // An unfinished queue row leads to the waiting step and a finished one to the collecting step.
    // With no row the building's level decides: at 756 a wall of level 2 moves on to 766, and at
    // 766 a headquarters of level 3 moves on to 800, while level 2 stays.
    const Case cases[] = {
        {600, kTraining, kBarracks, 0, 1, 2, 638},  // still training: its countdown, not the train button
        {600, kTraining, kBarracks, 1, 1, 2, 660},  // trained: the recruits to take in
        {600, 0, 0, 0, 1, 2, 600},
        {756, kBuild, kWall, 0, 1, 2, 762},  // the wall going up: its wait
        {756, 0, 0, 0, 2, 2, 766},           // the wall done: on to the headquarters
        {766, kBuild, kHeadquarters, 0, 2, 2, 780},
        {766, 0, 0, 0, 2, 3, 800},
        {785, 0, 0, 0, 2, 3, 800},  // the celebration missed
        {766, 0, 0, 0, 2, 2, 766},
    };
    for (const Case& c : cases) {
        // Fresh tables for each case, since append only adds: the training row of the first case
        // would otherwise still be there in the third, which expects no queue.
        dd.mylists = tables::mylists();
        dd.mybuilds = tables::mybuilds();
        dd.mybuilds.append().set("pos", kHeadquarters).set("bid", 1).set("level", c.headquarters);
        dd.mybuilds.append().set("pos", kWall).set("bid", 5).set("level", c.wall);
        dd.mybuilds.append().set("pos", kBarracks).set("bid", 21).set("level", 1);
        if (c.queue != 0) {
            dd.mylists.append().set("type", c.queue).set("param1", c.queuePlot).set("param3", c.finished);
        }
        guide().restart();
        guide().resumeAt(c.saved);
        // Runs after resumeAt, because it corrects the saved step and needs that step in place.
        Lessons::catchUp(false);
        EXPECT_EQ(guide().step(), c.resumed) << c.saved << " " << c.queue;
    }
}

// A start decodes the buildings that the last one showed: kept as this install's paths, they would find nothing once
// it moves, as a phone's app folder does with an update.
TEST_F(City, TheLastEntrysBuildingsAreKeptByNamesThatAMovedInstallStillFinds) {
    dd.mybuilds = tables::mybuilds();
    dd.mybuilds.append().set("pos", 101).set("bid", building::Headquarters).set("level", 5);
    dd.mybuilds.append().set("pos", 111).set("bid", building::Farm).set("level", 3);
    rememberBuildings();
    const auto kept = Split(preferences().getString("city_pictures"), "\n");
    std::vector<Ref<Texture>> shown;
    // Slots without a texture are left out here, and their names may be empty in the kept text,
    // which is why the check below accepts an empty name.
    for (const auto& texture : BuildingSprite::builtPictures()) {
        if (texture) shown.push_back(texture);
    }
    // Stops the test here if nothing was built: two empty lists would compare equal, and front()
    // below needs an element.
    ASSERT_FALSE(shown.empty());
    for (const std::string& name : kept) EXPECT_TRUE(name.empty() || Path(name).is_relative()) << name;
    EXPECT_EQ(lastEntrysBuildings(), shown);

    // What an older start kept still serves, until the next entry keeps it anew.
    preferences().setString("city_pictures", shown.front()->file()->string() + "\n");
    EXPECT_EQ(lastEntrysBuildings(), std::vector{shown.front()});
}

TEST_F(City, MarkersOfAPlotNumberFromTheEdgeOfAnIntStayApart) {
    const auto markers = makeNode<PlotMarkers>();
    // Created before the markers are added, so that it collects the complaints about the two plots
    // at the edges. The markers are kept all the same, as the checks below show.
    const test::Complaints noSuchPlot;
    for (const int pos : {INT32_MAX, INT32_MIN, 101}) markers->addResTag(pos, building::Farm, {});
    EXPECT_EQ(noSuchPlot.diagnostics.size(), 2U);
    // If both edges ended up under one key, this removal would take the marker of INT32_MIN along
    // with it.
    markers->removeResTag(INT32_MAX);
    EXPECT_FALSE(markers->hasResTag(INT32_MAX));
    EXPECT_TRUE(markers->hasResTag(INT32_MIN));
    EXPECT_TRUE(markers->hasResTag(101));
}

TEST(CitySoldiers, FiguresGrowByThresholdsUpToAZeroOrTheListsEnd) {
    // The figures are the thresholds reached, but at least one for any soldiers: 1 soldier is
    // below 10 and still shows one, 499 has passed 10 and 200 and shows two. The 0 ends the list,
    // so 9000 soldiers show three and the 900 behind it is not counted.
    const std::vector<Count> steps{10, 200, 500, 0, 900};
    for (const auto& [soldiers, figures] : {std::pair(0, 0), {1, 1}, {200, 2}, {499, 2}, {9000, 3}}) {
        EXPECT_EQ(figuresFor(soldiers, steps), figures) << soldiers;
    }
    EXPECT_EQ(figuresFor(9000, {1, 2}), 2);
}

TEST_F(City, AFigureThatIsFadingOutComesBack) {
    pictures().addSheet("images/city/city_armys.plist");
    auto& soldiers = scene().add<CitySoldiers>();
    // The short wait lets the fade begin before the soldier returns. The longer wait after the
    // loop gives any fade still running time to show in the opacity.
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
    // Must stop the test on a mismatch, since index 115 below would lie outside a shorter list.
    ASSERT_EQ(places.size(), 116u);
    using Place = CityTiles::Place;
    // Samples the start, the change from the eighth place to the ninth, and the end. The second
    // coordinate starts at 6, spreads to 5 and 10, and finishes at 15. The extra parentheses keep
    // the commas inside the braces from splitting the macro's arguments.
    EXPECT_THAT((std::vector{places[0], places[1], places[8], places[9], places[115]}),
                testing::ElementsAre(Place{0, 6}, Place{8, 6}, Place{4, 5}, Place{4, 10}, Place{8, 15}));
}

}  // namespace
}  // namespace qelt
