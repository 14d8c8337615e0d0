// What the popup manager, a scene or a screen needs of the HUD's full-size containers: the HUD's own node, one for each
// popup level, and one for passing effects above them all. The HUD implements it; a file that asks nothing else of the
// HUD includes this and not `hud.h`.
#pragma once

namespace qelt {

class Node;

class HudLayers {
public:
    enum class Layer { Pop2, Pop3, Pop4, Effect };

    virtual Node& layer(Layer which) = 0;
    // The HUD itself, the parent of the bars and the containers. It lives from the first city entry to a restart, so it
    // also owns a delayed call that must outlive the screen that starts it.
    virtual Node& root() = 0;

protected:
    ~HudLayers() = default;
};

// For scenes and screens, which exist only while the HUD does. Throws when there is none.
HudLayers& hudLayers();
// For the popup manager and readers, which also run under the loading scene: the containers of the current scene
// layer's HUD, or null.
HudLayers* sceneHudLayers();

}  // namespace qelt
