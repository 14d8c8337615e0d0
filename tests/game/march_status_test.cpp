/*
 * Checks the figures a march shows, its clock in the row and in the tab and its picture, on
 * one-row tables from march() and with the present time passed in, so that no test waits or opens
 * a screen.
 */
#include "game/hud/queues/march_status.h"

#include <gtest/gtest.h>

#include "native/map_content.h"
#include "state/rules/progress.h"

namespace qelt::test {
namespace {

// The way takes 100 seconds, from 1000 to 1100, so seconds and percents read alike in the cases
// below.
NetTable march(int type, MarchState state) {
    NetTable table = NetTable::plain({"type", "state", "start", "arrival", "param1"});
    table.append().set("type", type).set("state", state).set("start", 1000).set("arrival", 1100).set("param1", 403);
    return table;
}

TEST(PercentElapsed, StaysWithinItsEndsAndNeverDividesByZero) {
    EXPECT_EQ(percentElapsed(100, 400, 50), 0);
    // 200 of 300 seconds is 66.7 %, cut down to 66.
    EXPECT_EQ(percentElapsed(100, 400, 300), 66);
    EXPECT_EQ(percentElapsed(100, 400, 900), 100);
    // Start and end fall together, so the span is 0 and the answer is 100 without a division.
    EXPECT_EQ(percentElapsed(100, 100, 100), 100);
}

TEST(MarchStatus, ClocksCountDownOnTheWayAndUpDuringAStay) {
    using enum MarchState;
    // At 1030 there are 70 seconds left: going, the row shows the 70 % still ahead, the tab the 30
    // % done. At 1130 a stationed march has stayed 1130 - 1100 = 30 seconds, counted up.
    const struct {
        MarchState state;
        Seconds now;
        MarchClock row, tab;
    } cases[]{{Going, 1030, {70, 70}, {70, 30}},  {Returning, 1100, {{}, 0}, {}},
              {Gathering, 1030, {70}, {70, 30}},  {Stationed, 1130, {30}, {30, 100}},
              {Reinforcing, 1130, {}, {30, 100}}, {Exploring, 1030, {70}, {70, 100}}};
    const auto figures = [](const MarchClock& clock) { return std::pair(clock.time, clock.percent); };
    for (const auto& each : cases) {
        SCOPED_TRACE(int(each.state));
        const NetTable table = march(1, each.state);
        EXPECT_EQ(figures(marchRowClock(table.row(1), each.now)), figures(each.row));
        EXPECT_EQ(figures(marchTabClock(table.row(1), each.now)), figures(each.tab));
    }
}

TEST(MarchStatus, ThePictureFollowsKindAndState) {
    using enum MarchState;
    // Kinds 12 and 13 are both on their way yet differ in picture, so the state alone does not
    // decide it.
    const std::tuple<int, MarchState, std::string> cases[]{
        {1, Gathering, "troop_res_4"}, {4, Reinforcing, "103"}, {3, Returning, "202"},
        {5, Assembling, "241"},        {12, Going, "241"},      {13, Going, "102"}};
    for (const auto& [type, state, name] : cases) {
        EXPECT_EQ(marchPicture(march(type, state).row(1)), "images/icon/que/" + name + ".png");
    }
}

}  // namespace
}  // namespace qelt::test
