/*
 * Checks the rules for gems, fusion, selling and crystals without any screen or server. The gem
 * and selling tests pass in plain rows and tables, while the crystal tests share a fixture that
 * holds a small config and a crystal table. Holes and slots are numbered from 1 in the calls but
 * stored in arrays from 0, and an id of 0 marks an empty place in both.
 */
#include "state/rules/equipment_care.h"

#include <gmock/gmock.h>

#include "state/config/army_rows.h"
#include "state/config/config.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

using testing::ElementsAre;

// Class n reads bit n - 1 of the piece's gemtype: 5 is binary 101, so classes 1 and 3 fit and
// class 2 does not. Class 0 has no bit and must be refused too.
TEST(EquipmentCare, AGemFitsByTheBitOfItsClass) {
    const auto fits = [](int gemtype, int equipshow) {
        return gemFits(ArmRow{.gemtype = gemtype}, GemRow{.equipshow = equipshow});
    };
    EXPECT_TRUE(fits(5, 1));
    EXPECT_FALSE(fits(5, 2));
    EXPECT_TRUE(fits(5, 3));
    EXPECT_FALSE(fits(5, 4));  // beyond the mask's highest bit
    EXPECT_FALSE(fits(5, 0));
    EXPECT_FALSE(fits(0, 1));
}

TEST(EquipmentCare, HolesAreFilledOpenOrLockedAndTheInlayRefusesASecondOfAKind) {
    Config config;
    config.cfgGems.edit(11) = {.id = 11, .type = 1};
    config.cfgGems.edit(12) = {.id = 12, .type = 2};
    // These two are handed over as rows, but the gems already in the holes are known only by id,
    // so their types have to come from cfgGems.
    const GemRow same{.id = 13, .type = 2}, other{.id = 14, .type = 3};

    // Hole 2 holds a gem of type 2. The second argument of holeState is the number of unlocked
    // holes, so with 2 of them hole 3 is Locked although it is empty as well.
    const std::array<Id, kArmHoles> gems{0, 12, 0, 0};
    EXPECT_EQ(holeState(gems, 2, 1), HoleState::Open);
    EXPECT_EQ(holeState(gems, 2, 2), HoleState::Filled);
    EXPECT_EQ(holeState(gems, 2, 3), HoleState::Locked);

    // The same kind stands after an open hole, and still refuses.
    EXPECT_EQ(checkInlay(config, gems, 2, same).refusal, InlayRefusal::SameKind);
    // The gem goes into the first empty hole, here 1, even though a later hole is taken.
    const Inlay fits = checkInlay(config, gems, 2, other);
    EXPECT_FALSE(fits.refusal);
    EXPECT_EQ(fits.hole, 1);
    EXPECT_EQ(checkInlay(config, {11, 12, 0, 0}, 2, other).refusal, InlayRefusal::NoHole);
    // All four holes are empty, but none is unlocked, so there is no place for the gem.
    EXPECT_EQ(checkInlay(config, {0, 0, 0, 0}, 0, other).refusal, InlayRefusal::NoHole);

    EXPECT_EQ(removalHole({11, 12, 13, 0}, 12), 2);
    // When two holes hold the same gem, the lower one is emptied.
    EXPECT_EQ(removalHole({11, 11, 13, 0}, 11), 1);
    EXPECT_EQ(removalHole({11, 12, 13, 0}, 13), 3);
}

TEST(EquipmentCare, FusionRefusesInOrderAndShowsItsFramesAndCount) {
    struct Case {
        Id made;
        Count held, fee, silver;
        std::optional<FusionRefusal> refusal;
    };
    // The second row lacks both pieces and silver and must report TooFew, so the count is checked
    // before the fee. Silver equal to the fee is enough.
    const Case cases[]{
        {0, 9, 0, 0, FusionRefusal::CannotFuse},
        {7, 4, 100, 0, FusionRefusal::TooFew},
        {7, 5, 100, 99, FusionRefusal::NoSilver},
        {7, 5, 100, 100, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(checkFusion(c.made, c.held, c.fee, c.silver), c.refusal) << c.held;

    EXPECT_EQ(fusionCountDigit(4), 4);
    // The digit stops at 5, the number of pieces a fusion needs.
    EXPECT_EQ(fusionCountDigit(7), 5);
    EXPECT_EQ(fusionFrames(1), (std::pair{1, 1}));
    EXPECT_EQ(fusionFrames(4), (std::pair{3, 4}));
    EXPECT_EQ(fusionFrames(6), std::nullopt);
}

TEST(EquipmentCare, APieceIsSoldOnlyUnwornAndWithEveryHoleEmpty) {
    NetTable heros = tables::heros();
    heros.upsert("hid", 5);
    NetTable arms = tables::myArms();
    arms.upsert("tid", 1);
    arms.upsert("tid", 2).set("heroid", 5);
    arms.upsert("tid", 3).set("heroid", 9);  // a hero who is no longer there
    // The fourth hole is checked on its own, so a search that stops short of the last hole would
    // fail here.
    arms.upsert("tid", 4).set("gem4", 8011);
    arms.upsert("tid", 5).set("gem2", 8011);
    EXPECT_TRUE(canSell(arms.row(1), heros));
    EXPECT_FALSE(canSell(arms.row(2), heros));
    EXPECT_TRUE(canSell(arms.row(3), heros));
    EXPECT_FALSE(canSell(arms.row(4), heros));
    EXPECT_FALSE(canSell(arms.row(5), heros));
}

TEST(EquipmentCare, AnAmountIsDividedOnlyByADivisorAboveZero) {
    EXPECT_EQ(shownAmount(55, 10), 5.5);
    EXPECT_EQ(shownAmount(55, 0), 55);
    EXPECT_EQ(shownAmount(55, -2), 55);
    EXPECT_EQ(crystalEffect(6, 18, 1), 6);
    EXPECT_EQ(crystalEffect(6, 18, 2), 7);    // 6 + 1.8
    // The growth of 18 counts in tenths for each level above the first: 1.8 × 9 = 16.2. The
    // fraction is dropped only after adding, so level 10 gives 22.
    EXPECT_EQ(crystalEffect(6, 18, 10), 22);  // 6 + 16.2
}

// The first digit of these crystal ids matches their colour, and 109 is the only experience
// crystal. Level rows exist for colour 2 alone, at levels 2 and 3, which makes 3 its highest
// level.
class CrystalRules : public testing::Test {
protected:
    CrystalRules() {
        config.cfgCrystal.edit(101) = {.id = 101, .color = 1, .exp = 30};
        config.cfgCrystal.edit(201) = {.id = 201, .color = 2, .exp = 60};
        config.cfgCrystal.edit(301) = {.id = 301, .color = 3, .exp = 120};
        config.cfgCrystal.edit(109) = {.id = 109, .color = 1, .expcrystal = 1, .exp = 150};
        config.cfgCrystalLevelUp.edit(2, 2) = {.color = 2, .level = 2, .exp = 120, .getexp = 20};
        config.cfgCrystalLevelUp.edit(2, 3) = {.color = 2, .level = 3, .exp = 480, .getexp = 90};
    }

    Id add(Id kind, Long level = 1, Count exp = 0, Id hero = 0) {
        // Counting starts at 1, because a cid of 0 would look like an empty slot.
        const Id cid = ++_next;
        crystals.upsert("cid", cid).set("id", kind).set("level", level).set("curexp", exp).set("heroid", hero);
        return cid;
    }
    ConstTableRow row(Id cid) const { return crystals.findRow("cid", cid); }

    Config config;
    NetTable crystals = tables::myCrystals();

private:
    Id _next = 0;
};

TEST_F(CrystalRules, ThresholdsAndFodderExperienceFollowTheLevelTable) {
    // The threshold to leave level 1 stands in the row of level 2; level 3 has no row after it and
    // so no threshold.
    EXPECT_EQ(nextThreshold(config, 2, 1), 120);
    EXPECT_EQ(nextThreshold(config, 2, 3), std::nullopt);
    const Id fed = add(201, 3, 7);
    // The crystal's own 60, its current 7 and the 90 that its level 3 is worth.
    EXPECT_EQ(fodderExperience(config, row(fed)), 60 + 7 + 90);
}

TEST_F(CrystalRules, FodderMayNotOutrankTheTargetNorBeWornUnlessItIsExperience) {
    const Id target = add(201, 2);
    const Id lower = add(101, 5), sameHigher = add(201, 3), sameLevel = add(201, 2), higher = add(301);
    const Id worn = add(101, 1, 0, 8), wornExperience = add(109, 1, 0, 8);
    CrystalSlots slots{};
    slots[kTargetSlot - 1] = target;

    // Colour outranks level: a level 5 crystal of colour 1 may feed a level 2 target of colour 2,
    // while a level 1 crystal of colour 3 may not. Levels only decide between equal colours, and
    // an equal level is accepted.
    EXPECT_TRUE(crystalEligible(config, crystals, slots, 1, row(lower)));
    EXPECT_FALSE(crystalEligible(config, crystals, slots, 1, row(sameHigher)));
    EXPECT_TRUE(crystalEligible(config, crystals, slots, 1, row(sameLevel)));
    EXPECT_FALSE(crystalEligible(config, crystals, slots, 1, row(higher)));
    EXPECT_FALSE(crystalEligible(config, crystals, slots, 1, row(worn)));
    EXPECT_TRUE(crystalEligible(config, crystals, slots, 1, row(wornExperience)));
    EXPECT_FALSE(crystalEligible(config, crystals, slots, 1, row(target)));  // it stands in a slot already
    // The target slot takes any crystal but an experience one, worn or not.
    EXPECT_TRUE(crystalEligible(config, crystals, slots, kTargetSlot, row(worn)));
    EXPECT_FALSE(crystalEligible(config, crystals, slots, kTargetSlot, row(wornExperience)));
}

TEST_F(CrystalRules, AutoSelectTakesExperienceFirstThenFreshOnesByColour) {
    const Id target = add(201, 2);
    const Id green = add(201), used = add(101, 1, 5), white = add(101), experience = add(109, 3, 40);
    const Id worn = add(101, 1, 0, 4);
    // White comes before green although it was added later, since the order goes by colour. The
    // crystal with 5 experience is not fresh and is left out, as is the worn one; the experience
    // crystal is taken despite its level and experience. The last argument is the highest colour
    // allowed.
    EXPECT_THAT(autoSelect(config, crystals, target, 2), ElementsAre(experience, white, green, 0, 0, 0));
    EXPECT_THAT(autoSelect(config, crystals, target, 1), ElementsAre(experience, white, 0, 0, 0, 0));
    (void)used;
    (void)worn;

    for (int i = 0; i < 7; ++i) add(109);
    const auto full = autoSelect(config, crystals, target, 2);
    EXPECT_EQ(full[0], experience);
    EXPECT_EQ(std::count(full.begin(), full.end(), white), 0);  // six experience crystals leave no room
}

}  // namespace
}  // namespace qelt
