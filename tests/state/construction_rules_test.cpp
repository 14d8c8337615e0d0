/*
 * Checks construction times, gold prices and research conditions on small tables built in each
 * test, where every edit changes what the next call of the same rule sees.
 */
#include <gtest/gtest.h>

#include "state/config/city_rows.h"
#include "state/config/config.h"
#include "state/config/item_rows.h"
#include "state/rules/construction.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

TEST(ConstructionRules, TimesAreRoundedUpAfterTheSpeedEffect) {
    const BuildingLevelRow hour{.time = 3600};
    NetTable effects = tables::myeffect();
    EXPECT_EQ(constructionTime(hour, effects), 3600);
    EXPECT_EQ(demolitionTime(hour, effects), 2160);
    // The effect counts in thousandths and divides the time: 3600 / 1.1 = 3272.7, which rounds up
    // to 3273.
    effects.upsert("id", 41).set("param", 100);
    EXPECT_EQ(constructionTime(hour, effects), 3273);
    EXPECT_EQ(constructionTime({.time = 1100}, effects), 1000);
    EXPECT_EQ(demolitionTime(hour, effects), 1964);
}

TEST(ConstructionRules, PricesCountOnlyWhatIsMissingAndNotTheFreeTime) {
    Config config;
    config.cfgProp.edit(9).value = 50;
    NetTable city = tables::withRow(tables::mycity()), items = tables::mytools();
    city.set("stone", 100).set("food", 999);
    items.upsert("tid", 9).set("count", 1);
    // 100 stone and 100 wood missing cost 1 gold, and two missing items cost 2 × 50; the surplus
    // food lowers nothing.
    EXPECT_EQ(shortfallPrice(config, {.stone = 200, .wood = 100, .food = 5, .tid = 9, .tcount = 3}, city, items), 101);
    // Only the 3300 seconds beyond the free 300 are paid, at 15 per gold: 220 on top of the 7.
    EXPECT_EQ(finishNowPrice(7, 3600, 300), 227);
    EXPECT_EQ(finishNowPrice(7, 200, 300), 7);
    EXPECT_EQ(finishPrice(queue::Research, 5140, 300), 303);
    EXPECT_EQ(finishPrice(queue::Training, 3599, 300), 240);
}

TEST(ConstructionRules, EveryResearchMeansThoseBegunThatHaveSeveralLevels) {
    Config config;
    config.cfgTec.edit(1).lv_limit = 1;
    config.cfgTec.edit(2).lv_limit = 10;
    NetTable known = tables::myTec();
    const BuildingLevelRow every{.tec = kEveryResearch, .teclevel = 3}, one{.tec = 2, .teclevel = 3};
    const auto met = [&] {
        return std::pair{hasRequiredResearch(config, every, known), hasRequiredResearch(config, one, known)};
    };
    known.upsert("tec_id", 1).set("lv", 1);
    // Research 1 has a single level, so it is not held to level 3, and nothing else has begun yet.
    EXPECT_EQ(met(), std::pair(true, false));
    known.upsert("tec_id", 2).set("lv", 2);
    EXPECT_EQ(met(), std::pair(false, false));
    known.upsert("tec_id", 2).set("lv", 3);
    EXPECT_EQ(met(), std::pair(true, true));
}

}  // namespace
}  // namespace qelt
