// The keys of the task and event screens.
#pragma once

#include <optional>

#include "framework/screens/key.h"

namespace qelt {

// An activity by its id; `crossServer` for the battlefield's.
struct ActivityArgs {
    int id = 0;
    bool crossServer = false;
};

// With neither id the task panel opens; with one, the player is led to where the task is done.
struct TaskArgs {
    std::optional<int> tid = std::nullopt;
    std::optional<int> linkid = std::nullopt;
};

namespace screen {
inline constexpr ScreenKey<> TaskNewbie{"TaskNewbie"};
inline constexpr ScreenKey<> goldActivity{"goldActivity"};
inline constexpr ScreenKey<> onlineReward{"onlineReward"};
inline constexpr ScreenKey<TaskArgs> task{"task"};
inline constexpr ScreenKey<> taskInfo{"taskInfo"};
inline constexpr ScreenKey<std::int64_t> ActiveInfo{"ActiveInfo"};  // by end time
inline constexpr ScreenKey<ActivityArgs> ActiveUse{"ActiveUse"};
inline constexpr ScreenKey<ActivityArgs> Activitynei{"Activitynei"};
inline constexpr ScreenKey<ActivityArgs> ActivityneiEx{"ActivityneiEx"};
inline constexpr ScreenKey<> ActivityneiExx{"ActivityneiExx"};
inline constexpr ScreenKey<> Activityshou{"Activityshou"};  // the activity hub
inline constexpr ScreenKey<> hechengex{"hechengex"};
inline constexpr ScreenKey<int> hechengJump{"hechengJump"};  // by item id
inline constexpr ScreenKey<> towerfight{"towerfight"};
inline constexpr ScreenKey<> TowerXmas{"TowerXmas"};
}  // namespace screen

}  // namespace qelt
