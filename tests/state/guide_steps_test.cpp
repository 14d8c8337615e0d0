#include "state/rules/guide_steps.h"

#include <gtest/gtest.h>

#include "state/rules/timed_task.h"

namespace qelt {
namespace {

using namespace guide_steps;

TEST(GuideSteps, PlacesCountFromTheTopOnlyForDatumZero) {
    const Placement top = place("300|100|1", "10|200|100|50", "20|300|0|0", 0, 1280);
    EXPECT_EQ(top.arrow, (Vec2{300, 1180}));
    EXPECT_EQ(top.arrowDir, 1);
    EXPECT_EQ(top.hole, (Rect{10, 1080, 100, 50}));
    EXPECT_EQ(top.info.origin(), (Vec2{20, 980}));
    const Placement bottom = place("300|100|2", "10|200|100|50", "", 1, 1600);
    EXPECT_EQ(bottom.arrow, (Vec2{300, 100}));
    EXPECT_EQ(bottom.hole, (Rect{10, 200, 100, 50}));
    EXPECT_EQ(bottom.info, kNoRect);
    // The text box may count from the top while the hole and arrow count from the bottom, at any height.
    for (const float height : {1280.0F, 1600.0F}) {
        const Placement split = place("300|100|1", "10|200|100|50", "20|262|0|0", kBoxFromTop, height);
        EXPECT_EQ(split.arrow, (Vec2{300, 100}));
        EXPECT_EQ(split.hole, (Rect{10, 200, 100, 50}));
        EXPECT_EQ(split.info.origin(), (Vec2{20, height - 262}));
        // And the other way round: the hole and arrow from the top, the box from the bottom.
        const Placement under = place("300|100|1", "10|200|100|50", "20|10|0|0", kBoxFromBottom, height);
        EXPECT_EQ(under.arrow, (Vec2{300, height - 100}));
        EXPECT_EQ(under.hole, (Rect{10, height - 200, 100, 50}));
        EXPECT_EQ(under.info.origin(), (Vec2{20, 10}));
    }
    // Two items give no arrow and keep the direction of the step before; three short ones give a direction only.
    const Placement twoItems = place("300|100", "1|2|3", "", 1, 1280);
    EXPECT_EQ(twoItems.arrow, kNoPoint);
    EXPECT_FALSE(twoItems.arrowDir);
    EXPECT_EQ(twoItems.hole, kNoRect);
    const Placement anchored = place("||3", "0|0|250|160", "", 1, 1280);
    EXPECT_EQ(anchored.arrow, kNoPoint);
    EXPECT_EQ(anchored.arrowDir, 3);
}

TEST(GuideSteps, ReadsTheMapPointOnlyWhenBothNumbersAreThere) {
    EXPECT_EQ(pointOf("2200|1008"), (Vec2{2200, 1008}));
    EXPECT_EQ(pointOf("0|0"), (Vec2{0, 0}));
    EXPECT_EQ(pointOf("1.5|2|9"), (Vec2{1.5F, 2}));
    for (const char* text : {"", "0", "2200", "|1008", "2200|", "x|1", "a|b"}) EXPECT_FALSE(pointOf(text)) << text;
}

TEST(GuideSteps, AnchorsTheHoleOnAPlotAndTheArrowAboveIt) {
    EXPECT_EQ(plotPoint(301, 0, 0, 2, true), (Vec2{2000, 900}));
    EXPECT_EQ(plotPoint(7, 100, 208, 2, false), (Vec2{227, 2063.5F}));
    EXPECT_EQ(plotPoint(7, 100, 208, 2, true), (Vec2{227, 2083.5F}));
    EXPECT_EQ(plotPoint(7, 100, 208, 1, true), (Vec2{424, 2162}));
    EXPECT_EQ(plotPoint(7, 100, 208, 3, true), (Vec2{325, 2112.5F}));
    const Rect hole = holeAt({400, 600}, {200, 100}, 1, 0.8F, false);
    EXPECT_EQ(hole, (Rect{275, 537.5F, 250, 125}));
    EXPECT_EQ(holeAt({400, 600}, {200, 100}, 1, 1, true).y, 640);
    // A step's own x and y move an anchored hole as far as its size counts: a field's comes back under the raise.
    EXPECT_EQ(holeAt({400, 600}, {200, 100}, 1, 0.8F, true, {8, -90}), (Rect{285, 537.5F, 250, 125}));
    EXPECT_EQ(place("||0", "8|-90|200|100", "", 0, 1280).shift, (Vec2{8, -90}));
    EXPECT_EQ(place("||0", "8|-90|200", "", 0, 1280).shift, (Vec2{0, 0}));
    EXPECT_EQ(arrowOver(hole), (Vec2{380, 712.5F}));
    // The camera stops at the map's edges.
    EXPECT_EQ(centredOffset({2048, 1104}, 1, 720, 954), (Vec2{-1688, -627}));
    EXPECT_EQ(centredOffset({10, 10}, 1, 720, 954), (Vec2{0, 0}));
    EXPECT_EQ(centredOffset({4090, 2200}, 1, 720, 954), (Vec2{720 - 4096, 954 - 2208}));
}

TEST(GuideSteps, FramesTheHoleWithWholeAndCutPieces) {
    const auto countOf = [](const std::vector<BoxPiece>& pieces, const std::string& family) {
        return std::ranges::count_if(pieces, [&](const BoxPiece& piece) { return piece.family == family; });
    };
    const auto wide = boxPieces({0, 0, 150, 150});
    EXPECT_EQ(countOf(wide, "zs_"), 2);
    EXPECT_EQ(countOf(wide, "y_"), 2);
    const auto wider = boxPieces({0, 0, 160, 150});
    ASSERT_EQ(countOf(wider, "zs_"), 3);
    const auto last = std::find_if(wider.rbegin(), wider.rend(), [](auto& p) { return p.family == "zs_"; });
    EXPECT_EQ(last->shown, (Rect{0, 0, 10, 70}));
    EXPECT_EQ(last->centre.x, 35 + 2 * 40 + 20);
    // A low hole cuts its corners where they meet, and has no side pieces.
    const auto low = boxPieces({0, 0, 100, 50});
    EXPECT_EQ(countOf(low, "z_"), 0);
    EXPECT_EQ(low[0].family, "zuoshang_");
    EXPECT_EQ(low[0].shown, (Rect{0, 10, 70, 60}));
    EXPECT_EQ(low[1].shown, (Rect{0, 0, 70, 60}));
    // A narrow hole cuts only its right-hand corners, from their right end.
    const auto narrow = boxPieces({0, 0, 30, 100});
    EXPECT_EQ(narrow[0].shown.width, 70);
    EXPECT_EQ(narrow[2].shown, (Rect{40, 0, 30, 70}));
    EXPECT_TRUE(boxPieces({0, 0, 0, 50}).empty());
}

TEST(TimedTask, OnlyAResourceTaskHasADeadlineAndOnlyOnceItHasPassed) {
    using namespace timed_task;
    EXPECT_EQ(isReached(2, 20000, 0, 20000), true);
    EXPECT_EQ(isReached(4, 19999, 99, 20000), false);
    EXPECT_EQ(isReached(3, 99999, 99, 1), std::nullopt);
    EXPECT_EQ(isReached(7, 0, 8, 8), true);
    EXPECT_EQ(isReached(15, 99999, 0, 1), false);
    struct Case {
        int kind;
        std::optional<bool> reached;
        Seconds deadline;
        Claim claim;
    };
    for (const auto [kind, reached, deadline, claim] :
         {Case{2, true, 1000, Claim::Send}, Case{2, true, 999, Claim::TimedOut}, Case{5, false, 2000, Claim::Close},
          Case{3, std::nullopt, 2000, Claim::Nothing}, Case{3, std::nullopt, 10, Claim::TimedOut},
          Case{7, true, 10, Claim::Send}, Case{15, false, 2000, Claim::Close}}) {
        EXPECT_EQ(claimOf(kind, reached, deadline, 1000), claim) << kind << " " << deadline;
    }
}

}  // namespace
}  // namespace qelt
