// The forge's tables: a recipe for every piece the catalogue lists, and odds for every choice of materials.
#include <gmock/gmock.h>

#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/rules/forge.h"
#include "tests/support/game_config.h"

namespace qelt {
namespace {

struct ForgeConfigTest : testing::Test {
    Database database = test::gameDatabase();
    const Config& config = test::gameConfig();
    std::map<int, ForgeRecipe> recipes = readRecipes(database.sql_fetch_rows("select * from cfg_equipment_make"));
    std::map<Long, ForgeOdds> odds = readOdds(database.sql_fetch_rows("select * from cfg_equipment_present"));
};

// Odds that add up to a whole and offer nothing above the best material: the cap lowers the materials' colours for
// the odds, so a capped piece that "can't come out better than" its cap is never shown a chance above it.
TEST_F(ForgeConfigTest, EveryKeyThatUpToFourSlotsGiveHasOddsThatAddUpToAWholeUpToItsBestMaterial) {
    std::vector<int> colours;
    const std::function<void(int)> choose = [&](int from) {
        if (!colours.empty()) {
            const auto row = odds.find(*oddsKey(colours));
            ASSERT_NE(row, odds.end()) << requestKey(colours);
            Long total = 0;
            for (const Long chance : row->second) total += chance;
            EXPECT_EQ(total, 10000) << row->first;
            const int best = *std::max_element(colours.begin(), colours.end());
            for (int colour = best + 1; colour <= kColours; ++colour)
                EXPECT_EQ(row->second[colour - 1], 0) << row->first;
        }
        if (colours.size() == kForgeSlots) return;
        for (int colour = from; colour <= kColours; ++colour) {
            colours.push_back(colour);
            choose(colour);
            colours.pop_back();
        }
    };
    choose(1);
    EXPECT_EQ(odds.size(), 125U);
}

TEST_F(ForgeConfigTest, EveryPieceHasARecipeOfForgeMaterialsAndItsLowerPieceExists) {
    for (const ArmRow& arm : config.cfgArms) {
        const auto recipe = recipes.find(arm.type);
        ASSERT_NE(recipe, recipes.end()) << arm.id;
        EXPECT_EQ(recipe->second.place, arm.place) << arm.id;
        EXPECT_EQ(recipe->second.level, arm.level) << arm.id;
        EXPECT_GT(recipe->second.material[0], 0) << arm.id;
        for (const int kind : recipe->second.material) {
            if (kind == 0) continue;
            const bool found = std::any_of(config.cfgProp.begin(), config.cfgProp.end(), [&](const PropRow& item) {
                return item.type == kind && item.showtype == kind;
            });
            EXPECT_TRUE(found) << arm.id << " " << kind;
        }
        if (!recipe->second.needsPrerequisite()) continue;
        const bool lower = std::any_of(config.cfgArms.begin(), config.cfgArms.end(), [&](const ArmRow& other) {
            return other.place == arm.place && other.level == recipe->second.lowlevel;
        });
        EXPECT_TRUE(lower) << arm.id;
    }
}

}  // namespace
}  // namespace qelt
