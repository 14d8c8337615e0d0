// What lower layers and the building screens may ask of the city's building menu, which hosts the level-1 screens,
// and of the HUD, which keeps the menu among its elements in every scene.
#pragma once

namespace qelt {

class Node;

class BuildingMenu {
public:
    virtual Node& node() = 0;  // the parent of the hosted screens

    virtual bool isSlidingIn() = 0;  // its mask is up
    virtual bool isUpgradeShowing() = 0;
    virtual Node* upgradeView() { return nullptr; }  // the upgrade screen, once made
    virtual Node* hostedView() { return nullptr; }   // the building's own screen while it stands in the menu
    // Runs its `onEnd`: closes the hosted screen and gives up the back key.
    virtual void endHosting() = 0;

protected:
    ~BuildingMenu() = default;
};

// The current scene's, or null.
BuildingMenu* buildingMenu();

// The HUD implements it; a file that only closes the menu includes this and not `hud.h`.
class BuildingMenuHost {
public:
    // Each does nothing while the HUD has no menu.
    virtual void closeBuilds() = 0;     // with the menu's closing effect
    virtual void closeBuildsNow() = 0;  // at once

protected:
    ~BuildingMenuHost() = default;
};

// For scenes and screens, which exist only while the HUD does. Throws when there is none.
BuildingMenuHost& buildingMenuHost();

}  // namespace qelt
