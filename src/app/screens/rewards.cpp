/*
 * Registers the reward and attendance screens with the popup registry, both with the Fade effect
 * and otherwise default options.
 */
#include "app/screens/screens.h"
#include "framework/popups.h"
#include "game/view/reward/attendance_layer.h"
#include "game/view/reward/reward_layer.h"

namespace qelt {

void addRewardScreens() {
    pop.add(screen::reward, &rewardLayer::onShowReward, {.effect = Effect::Fade});
    pop.add(screen::Attendance, &AttendanceLayer::onShowAttendance, {.effect = Effect::Fade});
}

}  // namespace qelt
