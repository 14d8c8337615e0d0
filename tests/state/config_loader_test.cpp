/*
 * Checks how database tables become the rows, display orders and lookup maps of a Config. The
 * fixture swaps one table for a few handmade rows and then runs the whole load, so the result
 * mixes those rows with the game's other tables. Each expectation is worked out from the inserted
 * cells, which include text in number columns, blanks and repeated keys. The last test has no
 * fixture and asks the game's own config for rows that don't exist.
 */
#include <gmock/gmock.h>

#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/config/ids.h"
#include "state/config/item_rows.h"
#include "state/config/world_rows.h"
#include "tests/support/complaints.h"
#include "tests/support/game_config.h"

namespace qelt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each test puts a small table of its own in place of the game's.
struct ConfigLoaderTest : testing::Test {
    Database database = test::gameDatabase();
    Config config;

    // Replaces one table in this test's database and loads everything again. Earlier replacements
    // stay in place, so calls can be stacked. The columns carry no types, which lets a row hold
    // text where a number is expected.
    void loadWith(const std::string& table, const std::string& columns, const std::string& rows) {
        database.runScript(
            fmt::format("drop table {0}; create table {0} ({1}); insert into {0} values {2}", table, columns, rows));
        loadConfig(config, database);
    }
};

// Sorting by showorder gives 9, 7, 7, and the repeated id stays in the list twice. For the row
// itself the higher showorder wins: 7 keeps maxlevel 30 from showorder 3, although that row was
// inserted first. The text 'many' reads as 0.
TEST_F(ConfigLoaderTest, KeepsDisplayOrderAndTheLaterOfTwoRowsAlsoWhenLoadedAgain) {
    loadWith("cfg_build", "bid, showorder, maxlevel", "(7, 3, 30), (9, 1, 'many'), (7, 2, 10)");
    const auto items = config.cfgPropOrder;
    // Loading into a filled config must replace the lists; appending would double them.
    loadConfig(config, database);

    EXPECT_THAT(config.cfgBuildingOrder, ElementsAre(9, 7, 7));
    EXPECT_EQ(config.cfgPropOrder, items);
    EXPECT_EQ(config.cfgBuilding[7].maxlevel, 30);
    EXPECT_EQ(config.cfgBuilding[9].maxlevel, 0);
}

TEST_F(ConfigLoaderTest, SkipsAMissingTableAndRowsWithoutAKey) {
    // Has to exist before the load, since that is when the diagnostics are raised.
    test::Complaints complaints;
    database.runScript("drop table cfg_nob");
    loadWith("cfg_build_upgrade", "bid, level, wood", "('x', 1, 5), (1, null, 6), (1, 2, 5000000000), (1, 10003, 7)");

    // One diagnostic for the missing table, then one for each rejected row in order. The columns
    // left out of the small table raise none.
    EXPECT_THAT(complaints.diagnostics,
                ElementsAre(HasSubstr("cfg_nob"), HasSubstr("bid \"x\""), HasSubstr("level"), HasSubstr("10003")));
    EXPECT_EQ(config.cfgBuildingUp.size(), 1u);
    // Needs more than 32 bits.
    EXPECT_EQ(config.cfgBuildingUp[1][2].wood, 5'000'000'000);
    EXPECT_FALSE(config.Cfg_Alchemist_Lv.empty());
}

TEST_F(ConfigLoaderTest, PlotListsFollowTheirColumnsUpToTheFirstGap) {
    loadWith("cfg_build_pos", "pos, buildorder, wood, farm, barracks, Hospital, residence",
             "(10, 2, 1, 0, 1, 0, 0), (11, 1, 1, 0, 3, 1, 0), (12, 0, 0, 0, 0, 0, ''), (13, 3, 0, 1, 0, 0, 0)");

    // Plot 12 has buildorder 0 and is left out; the others follow 1, 2, 3.
    EXPECT_THAT(config.plotOrder(building::OilWell), ElementsAre(11, 10, 13));
    // Plots 10 and 11 both have 1 under wood, and only 11 is kept.
    EXPECT_THAT(config.plotOrder(building::LumberMill), ElementsAre(11));
    EXPECT_THAT(config.plotOrder(building::Farm), ElementsAre(13));
    // Plot 10 has 1 and plot 11 has 3, so the list ends at the missing 2.
    EXPECT_THAT(config.plotOrder(building::Barracks), ElementsAre(10));
    EXPECT_THAT(config.plotOrder(building::Hospital), ElementsAre(11));
    EXPECT_THAT(config.plotOrder(building::Residence), IsEmpty());
}

TEST_F(ConfigLoaderTest, ItemNameAndTipNumbersAreGroupedExceptForGems) {
    loadWith("cfg_props", "id, showorder, type, name1_lan, tips1_lan",
             "(1, 1, 1, 10000, 1500), (2, 2, 1, '', ''), (3, 3, 8, 1500, 1500), (4, 4, 8, '', '')");

    std::vector<std::string> names, tips;
    for (const PropRow& item : config.cfgProp) {
        names.push_back(item.name1_lan);
        tips.push_back(item.tips1_lan);
    }
    // Type 8 keeps 1500 without a comma. A blank name turns into 0 for both types, but a blank tip
    // stays blank for type 8.
    EXPECT_THAT(names, ElementsAre("10,000", "0", "1500", "0"));
    EXPECT_THAT(tips, ElementsAre("1,500", "0", "1500", ""));
}

TEST_F(ConfigLoaderTest, MallPricesCanBeTakenBack) {
    loadWith("cfg_props", "id, showorder, value", "(5, 1, 40)");
    config.setShopPrice(5, 25);
    // Item 2 has no row in the table: it gets a shop entry but must not join the display order.
    config.setShopPrice(2, 99);
    EXPECT_EQ(config.cfgProp[5].value, 25);
    EXPECT_EQ(config.cfgProp[2].shop, 1);
    EXPECT_THAT(config.cfgPropOrder, ElementsAre(5));

    config.resetShopPrices();
    EXPECT_EQ(config.cfgProp[5].value, 40);
    EXPECT_EQ(config.cfgProp[5].shop + config.cfgProp[2].shop, 0);
}

TEST_F(ConfigLoaderTest, SoldierCodesAreKeptEvenWithoutARow) {
    loadWith("cfg_soldier", "soldierid, tip2, lron", "(0, 'w6', 1), (3, 'b3', 12), (100, '', 2)");

    // Id 0 gets no row, yet its code is indexed; id 100 gets a row, but its blank code is not
    // indexed.
    EXPECT_THAT(config.cfgSoldier.keys(), ElementsAre(3, 100));
    EXPECT_EQ(config.cfgSoldier[3].needIron, 12);
    EXPECT_EQ(config.cfgSoldierIndex, (std::map<int, std::string>{{0, "w6"}, {3, "b3"}}));
    EXPECT_EQ(config.cfgSoldierIndex2.at("b3"), 3);
}

TEST_F(ConfigLoaderTest, StrongholdsAreKeyedByPlaceAndOffersShowDollars) {
    loadWith("cfg_stronghold", "id, showorder", "(201, 1)");
    loadWith("cfg_charge", "id, gold", "(901, 499)");

    // The row with id 201 and showorder 1 is found under 1. It also survives the second load, as
    // its table is still in the database.
    EXPECT_EQ(config.cfgStrongHold[1].id, 201);
    EXPECT_EQ(config.cfgCharge[901].fuhao, "$");
    EXPECT_EQ(config.cfgCharge[901].goldforshow, 499);
}

TEST(ConfigTableTest, AMissingRowIsEmptyAndLoudUnlessItIsOnlyLookedFor) {
    const Config& config = test::gameConfig();
    // Cut to 32 bits, this id would become 1, so the lookup must compare the full width.
    EXPECT_EQ(config.cfgBuilding.find(1 + (1LL << 32)), nullptr);
    EXPECT_EQ(config.cfgBuildingUp.find(1, 10'001), nullptr);

    test::Complaints complaints;
    EXPECT_EQ(config.cfgBuilding[999].maxlevel, 0);
    EXPECT_EQ(config.cfgBuildingUp[1][31].time, 0);
    EXPECT_THAT(complaints.diagnostics,
                ElementsAre("cfg_build has no row 999", "cfg_build_upgrade has no row 1 at level 31"));
}

}  // namespace
}  // namespace qelt
