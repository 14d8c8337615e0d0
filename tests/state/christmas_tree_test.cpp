/*
 * Checks which stage and goal a tree's level gives, and how full its progress bar is.
 */
#include "state/rules/christmas_tree.h"

#include <gtest/gtest.h>

namespace qelt {
namespace {

TEST(ChristmasTree, TheStageAndTheGoalFollowTheLevel) {
    const struct {
        Long level;
        int stage;
        Long goal;
    } cases[]{{0, 1, 1}, {3, 1, 4}, {4, 2, 5}, {6, 2, 7}, {7, 3, 8}, {15, 3, 16}, {16, 3, 16}, {20, 3, 16}};
    // Stages begin at levels 0, 4 and 7. The goal is the next level, but stays at 16 from there
    // on, even for level 20.
    for (const auto& [level, stage, goal] : cases) {
        EXPECT_EQ(treeStage(level), stage) << level;
        EXPECT_EQ(treeGoalLevel(level), goal) << level;
    }
}

TEST(ChristmasTree, ALevelThatNeedsNothingIsReached) {
    EXPECT_DOUBLE_EQ(treeProgress(280, 310), 280.0 * 100 / 310);
    EXPECT_DOUBLE_EQ(treeProgress(0, 0), 100);
    EXPECT_DOUBLE_EQ(treeProgress(50, 0), 100);
    EXPECT_DOUBLE_EQ(treeProgress(9000, 3800), 100);
    EXPECT_DOUBLE_EQ(treeProgress(0, 480), 0);
}

}  // namespace
}  // namespace qelt
