#include "state/rules/forge.h"

#include <gmock/gmock.h>

namespace qelt {
namespace {

using testing::ElementsAre;

TEST(Forge, KeysCountTheMaterialsOfEachColourInOneDigit) {
    EXPECT_EQ(requestKey({1, 1, 1, 1}), 4);
    EXPECT_EQ(requestKey({1, 2, 3, 4}), 1111);
    EXPECT_EQ(requestKey({2, 2, 3, 3}), 220);
    EXPECT_EQ(requestKey({1, 1, 5}), 10002);
    EXPECT_EQ(requestKey({5, 5, 5, 5}), 40000);
    // A colour below 1 adds a fraction: the request rounds it up, and no odds row can have it.
    EXPECT_EQ(requestKey({0, 1}), 2);
    EXPECT_EQ(requestKey({0, 0, 0}), 1);
    EXPECT_EQ(oddsKey({0, 1}), std::nullopt);
    EXPECT_EQ(oddsKey({3, 3}), 200);
}

TEST(Forge, TheBonusShortensTheTimeAndTheFractionIsCut) {
    EXPECT_EQ(forgingTime(3600, 100), 3272);  // 00:54:32
    EXPECT_EQ(forgingTime(3600, 0), 3600);
    EXPECT_EQ(forgingTime(300, 190), 252);
}

TEST(Forge, AnEffectWithoutADivisorShowsItsAmount) {
    EXPECT_EQ(effectShown(25, 10), 2.5);
    EXPECT_EQ(effectShown(25, 0), 25);
    EXPECT_EQ(effectShown(25, -4), 25);
}

TEST(Forge, TheCatalogueCountsTheSlotsOfEachKind) {
    const ForgeRecipe recipe{.material = {101, 102, 101, 0}};
    std::vector<std::pair<int, Count>> asked;
    const auto holds = [&](int kind, Count count) {
        asked.emplace_back(kind, count);
        return kind != 102 || count <= 0;
    };
    EXPECT_FALSE(hasMaterials(recipe, holds));
    EXPECT_THAT(asked, ElementsAre(std::pair{101, 2}, std::pair{102, 1}));
    EXPECT_TRUE(hasMaterials({.material = {101, 101, 0, 0}}, [](int, Count count) { return count == 2; }));
    EXPECT_FALSE(hasMaterials({}, [](int, Count) { return true; }));  // a recipe of no materials
}

struct Fill {
    std::array<int, kForgeSlots> kinds;
    std::vector<ForgeStock> stock;
    std::array<Id, kForgeSlots> items;
    std::array<bool, kForgeSlots> have;
    std::vector<Count> used;
};

TEST(Forge, EachSlotTakesTheBestFreeMaterialOfItsKind) {
    const std::vector<Fill> cases{
        // One unit of the only material of a kind that two slots take.
        {{101, 101, 0, 0}, {{11, 1, 2, 101}}, {11, 0, 0, 0}, {true, false, true, true}, {1}},
        // Two units of it fill both.
        {{101, 101, 0, 0}, {{11, 2, 2, 101}}, {11, 11, 0, 0}, {true, true, true, true}, {2}},
        // A green listed before a blue: slot 1 trades up, and the second pass gives slot 2 the green.
        {{101, 101, 0, 0}, {{11, 1, 2, 101}, {12, 1, 3, 101}}, {12, 11, 0, 0}, {true, true, true, true}, {1, 1}},
        // Of two of one colour, the first listed.
        {{101, 0, 0, 0}, {{11, 1, 2, 101}, {13, 5, 2, 101}}, {11, 0, 0, 0}, {true, true, true, true}, {1, 0}},
        // Kinds apart, and a kind that nobody holds.
        {{101, 102, 103, 0}, {{11, 1, 4, 101}, {21, 3, 1, 102}}, {11, 21, 0, 0}, {true, true, false, true}, {1, 1}},
    };
    for (Fill c : cases) {
        const ForgeFill fill = autoPutItems(c.kinds, c.stock);
        EXPECT_EQ(fill.item, c.items);
        EXPECT_EQ(fill.have, c.have);
        std::vector<Count> used;
        for (const ForgeStock& row : c.stock) used.push_back(row.useCount);
        EXPECT_EQ(used, c.used);
    }
}

TEST(Forge, TheBestLowerPieceOfTheSamePlaceCapsTheColour) {
    const ForgeRecipe recipe{.place = 1, .level = 25, .lowlevel = 10};
    EXPECT_EQ(qualityCap(recipe, {}).colour, 1);
    EXPECT_EQ(qualityCap(recipe, {}).shown, std::nullopt);
    const std::vector<HeldPiece> held{{1022, 1, 10, 2}, {2024, 2, 10, 4}, {1014, 1, 10, 4}, {1035, 1, 25, 5}};
    const QualityCap cap = qualityCap(recipe, held);
    EXPECT_EQ(cap.colour, 4);
    EXPECT_EQ(cap.shown, 1022);  // the higher id of those shown on the way
}

TEST(Forge, SilverOutranksMaterialsWhichOutrankThePrerequisite) {
    EXPECT_EQ(forgeRefusal(true, true, true), ForgeRefusal::Silver);
    EXPECT_EQ(forgeRefusal(true, true, false), ForgeRefusal::Materials);
    EXPECT_EQ(forgeRefusal(false, true, false), ForgeRefusal::Prerequisite);
    EXPECT_EQ(forgeRefusal(false, false, false), ForgeRefusal::None);
}

TEST(Forge, ARollFallsIntoTheOddsOfOneColour) {
    const ForgeOdds odds{1500, 2500, 5000, 1000, 0};
    EXPECT_EQ(drawColour(odds, 0), 1);
    EXPECT_EQ(drawColour(odds, 1499), 1);
    EXPECT_EQ(drawColour(odds, 1500), 2);
    EXPECT_EQ(drawColour(odds, 9999), 4);
    EXPECT_EQ(drawColour(odds, 20000), 4);
    EXPECT_EQ(drawColour({}, 5), 1);
}

}  // namespace
}  // namespace qelt
