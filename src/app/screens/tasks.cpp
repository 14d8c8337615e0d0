/*
 * Registers the task and reward screens with the popup registry. The first two rows share a tag,
 * while the others leave it at its default.
 */
#include "framework/screens/tasks.h"
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "game/view/reward/online_reward_layer.h"
#include "game/view/task/gold_activity_layer.h"
#include "game/view/task/task_info_layer.h"
#include "game/view/task/task_layer.h"
#include "game/view/task/task_newbie_layer.h"

namespace qelt {

void addTaskScreens() {
    // The one row here that sets prebuilt. Its tag equals that of taskInfo below, so a change to
    // either number parts the two.
    pop.add(screen::task, &taskLayer::onShowTask,
            {.level = Level::Top, .effect = Effect::RiseAboveBar, .tag = 10001, .prebuilt = true});
    pop.add(screen::taskInfo, &taskInfoLayer::onShowTaskInfo, {.level = Level::Stacked, .tag = 10001});
    pop.add(screen::goldActivity, &goldActivityLayer::onShowGoldActivity, {.effect = Effect::Fade});
    pop.add(screen::onlineReward, &onlineRewardLayer::onShowOnlineRewardLayer, {.effect = Effect::Fade});
    pop.add(screen::TaskNewbie, &TaskNewbieLayer::onShowTaskNewbie, {.effect = Effect::Zoom});
}

}  // namespace qelt
