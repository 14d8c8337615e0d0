// The part of `dd` that says what is on screen: the scene's layers, the HUD, and what waits for them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/base/subscription.h"

namespace qelt {

class BuildingMenu;  // framework/upward/building_menu.h
class CityScene;     // framework/upward/scene_layer.h
class Hud;           // framework/upward/hud.h
class LoadingLayer;  // framework/upward/loading_layer.h
class EditBox;
class GridNode;
class Node;
class SceneLayer;   // framework/upward/scene_layer.h
class SceneSwitch;  // framework/upward/scene_switch.h
class Tutorial;     // framework/upward/tutorial.h
class WorldScene;   // framework/upward/scene_layer.h

enum class SceneKind { Loading = 0, City = 1, World = 2, Pve = 3, Battle = 4 };

enum class StripChannel { World = 1, Alliance = 2 };

// What the HUD remembers beyond the life of its widget.
struct HudState {
    std::optional<SceneKind> gobattle;  // the scene that a battle replay returns to
    StripChannel chattype = StripChannel::World;
    std::int64_t worldid = 0;  // the newest world line in the chat strip
    std::int64_t unionid = 0;  // the newest alliance line
    bool queshow = false;      // the queue panel is open
};

struct SceneSlots {
    Handle<Node> currentScene;
    Handle<SceneLayer> currentLayer;
    // At most one of these four is set: the layer of the scene on show.
    Handle<CityScene> cityLayer;
    Handle<WorldScene> worldLayer;
    Handle<SceneLayer> pveLayer;
    Handle<SceneLayer> battleLayer;
    Ref<Node> _cityLayer;  // kept across scene changes at the higher memory setting
    Handle<LoadingLayer> loadingLayer;
    Handle<Hud> mainUI;
    HudState hudState;
    Handle<BuildingMenu> buildingListWidget;

    bool _canMove = false;  // the city has finished entering, so its camera may move
    bool openGrid = false;  // the world map's 3D look is on
    Handle<GridNode> worldGrid3D;
    Handle<Node> childScroll;

    std::vector<std::shared_ptr<std::function<void()>>> onCallBack;           // back handlers, oldest first
    std::map<SceneKind, std::map<int, std::function<void()>>> mCallBackList;  // calls waiting for a scene, by id
    std::map<int, Handle<EditBox>> input;                                     // the input chain's edit boxes, by tag

    Scope nativeEvents;  // the listeners that `initGame` registers once
    std::shared_ptr<SceneSwitch> scenes;
    std::shared_ptr<Tutorial> guide;  // reached through `tutorial()`, and in the game through `guide()`
};

}  // namespace qelt
