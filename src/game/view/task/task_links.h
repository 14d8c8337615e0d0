// Where a task's go-to link leads: a building to upgrade or to build, a screen, or another scene first.
#pragma once

#include <optional>

#include "framework/screens/tasks.h"
#include "state/config/task_queries.h"

namespace qelt {

// A row of `cfg_task_link`. Its type is 1 to 13; its id a building kind, a technology or a plot, by the type.
using TaskLink = TaskLinkRow;

std::optional<TaskLink> findTaskLink(int linkid);

// Follows the link of a task, or a link by its id. It closes no screen: its callers close theirs first.
void followTaskLink(const TaskArgs& args);

// In the city, centres and flashes a built plot and leaves the building menu what to open there: its upgrade page for
// a `param1` other than 0 and 1, else its own screen with `param2`.
void showUpdateBuilding(int pos, int param1, int param2);

// The parts that the task detail's go button shares: the alliance screens, and the world map or the zombie field.
void openAllianceLink(const TaskLink& link);
void goToScene(const TaskLink& link);

// The plot of the first building of that kind, in the order of `mybuilds`.
std::optional<int> firstBuildingOf(int bid);

}  // namespace qelt
