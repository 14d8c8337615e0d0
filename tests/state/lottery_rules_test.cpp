/*
 * Covers the lottery wheel from choosing the stop to the lights around it, then the reels, dial
 * and prize list. A spin is planned first: stopSlot picks a slot, spinSteps turns it into a number
 * of steps, and framesPerStep paces them. Slots and lights count from 1, so wrapping goes from the
 * last back to 1, not 0.
 */
#include "state/rules/lottery.h"

#include <gmock/gmock.h>

namespace qelt {
namespace {

using testing::ElementsAre;

TEST(Lottery, TheHolidayWindowIsOpenStrictlyBetweenItsEnds) {
    EXPECT_TRUE(isHolidayWindowOpen(100, 200, 150));
    EXPECT_FALSE(isHolidayWindowOpen(100, 200, 100));
    EXPECT_FALSE(isHolidayWindowOpen(100, 200, 200));
    // A start or end of 0 keeps the window shut, whatever the time.
    EXPECT_FALSE(isHolidayWindowOpen(0, 200, 150));
    EXPECT_FALSE(isHolidayWindowOpen(100, 0, 50));
}

TEST(Lottery, ASpinStopsOnTheFirstSlotOfThePrizeOrOnAQuarter) {
    const std::vector<Id> slots{5, 7, 9, 7, 1, 2, 3, 4, 6, 8, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(stopSlot(slots, 7, 0), 2);
    EXPECT_EQ(stopSlot(slots, 15, 0), 16);
    // A prize that is on no slot stops at 3, 7, 11 or 15, picked by the chance value.
    for (int chance = 0; chance < 4; ++chance) EXPECT_EQ(stopSlot(slots, 99, chance), 3 + 4 * chance);
    EXPECT_EQ(stopSlot({}, 7, 1), 7);
    // The stop comes first, then the slot the pointer leaves: 64 + stop - from. Going from 16 to 1
    // gives 64 + 1 - 16 = 49.
    EXPECT_EQ(spinSteps(5, 0), 69);
    EXPECT_EQ(spinSteps(1, 16), 49);
    EXPECT_EQ(spinSteps(16, 1), 79);
}

// The pointer's run, frame by frame, as the screen drives it.
int framesOfSpin(int total) {
    int frames = 0;
    for (int left = total; left > 0; --left) frames += framesPerStep(left, total);
    return frames + 1;  // the frame that stops it
}

TEST(Lottery, ASpinOfTStepsTakesTPlus77Frames) {
    // The first eight steps take 35 frames, 27 more than one each; the last seven take 56, 49
    // more. With the stopping frame that is 27 + 49 + 1 = 77.
    for (const int total : {49, 64, 80}) EXPECT_EQ(framesOfSpin(total), total + 77) << total;
    std::vector<int> start, end;
    for (int left = 64; left > 56; --left) start.push_back(framesPerStep(left, 64));
    for (int left = 7; left >= 0; --left) end.push_back(framesPerStep(left, 64));
    EXPECT_THAT(start, ElementsAre(7, 7, 6, 5, 4, 3, 2, 1));
    EXPECT_THAT(end, ElementsAre(2, 4, 6, 8, 10, 12, 14, 0));
    EXPECT_EQ(framesPerStep(30, 64), 1);
}

TEST(Lottery, TheTrailOfFourLightsRunsBeforeThePointerAndWraps) {
    std::vector<int> lit;
    for (int light = 1; light <= kWheelLights; ++light) {
        if (isInTrail(light, 30)) lit.push_back(light);  // 30 mod 28 is 2
    }
    EXPECT_THAT(lit, ElementsAre(1, 26, 27, 28));
    lit.clear();
    for (int light = 1; light <= kWheelLights; ++light) {
        if (isInTrail(light, 56)) lit.push_back(light);  // a remainder of 0 counts as 28
    }
    EXPECT_THAT(lit, ElementsAre(24, 25, 26, 27));
    EXPECT_EQ(lightPicture(1), 8);
    EXPECT_EQ(lightPicture(8), 1);
    EXPECT_EQ(lightPicture(28), 7);
    EXPECT_EQ(nextSlot(16), 1);
}

TEST(Lottery, TheReelsTheDialAndThePrizesFollowTheCrystalsWon) {
    const ReelSymbols blue = reelSymbols(304, 2);
    EXPECT_EQ((std::array{blue.colour, blue.kind, blue.count}), (std::array{3, 4, 2}));
    EXPECT_EQ(reelSymbols(500, 1).kind, 9);
    // Two points of luck share a picture: 17 and 18 both give 9. Past 18 the dial returns to the
    // first.
    const std::pair<Long, int> dials[]{{0, 1}, {1, 1}, {2, 1}, {3, 2}, {17, 9}, {18, 9}, {19, 1}, {40, 1}};
    for (const auto& [luck, picture] : dials) EXPECT_EQ(luckDial(luck), picture) << luck;
    EXPECT_THAT(crystalsWon({{101, 2}, {203, 1}}, 30), ElementsAre(101, 101, 203));
    // Nine crystals were won, but the second argument caps the list at 7.
    EXPECT_EQ(crystalsWon({{101, 3}, {203, 3}, {305, 3}}, 7).size(), 7U);
    EXPECT_TRUE(crystalsWon({}, 30).empty());
}

}  // namespace
}  // namespace qelt
