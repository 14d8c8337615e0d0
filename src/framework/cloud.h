// Every change of scene: a cloud closes over the screen, the new scene is built behind it and opens it again.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "state/scene_slots.h"

namespace qelt {

struct FightReport;

inline constexpr int kWorldLevel = 3;  // of the player, below which the world map stays shut

struct SceneChange {
    bool keepScreens = false;                             // and skips the level checks
    std::optional<int> cell = std::nullopt;               // where the world is centred; by default on the player's city
    std::shared_ptr<const FightReport> report = nullptr;  // what a battle replays
};

// A refusal tells the player why, and hides the HUD's mask.
void yunClose(SceneKind target, SceneChange change = {});
// For the new scene, once it has been entered.
void yunOpen();
// Only the cloud, with no change of scene. `covered` runs when it has closed.
void closeCloud(std::function<void()> covered);

// For a scene's builder, before it sets its own pointer in `dd`.
void clearScene();
// For the builders of the scenes that replace the shown one at once (a battle's replay, the zombie field): the back
// handlers go, the shown layer stops and leaves the scene (a kept city layer lives on in `dd`), and `clearScene`.
void leaveShownScene();
// And, once built, the new layer goes on the scene where the next builder will look for it.
void addSceneLayer(Ref<Node> layer);
// For a scene's layer that has been cleaned up: at the memory-saving setting, the pictures that nothing draws go once
// the frame has ended, and the layer's own with it.
void letGoOfUnusedPictures();

// Stores a call for the scene's next entry, in place of any with the same id.
void regCallBack(SceneKind scene, int id, std::function<void()> call);
void dealCallBack(SceneKind scene);

}  // namespace qelt
