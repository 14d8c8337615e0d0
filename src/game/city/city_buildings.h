// The layer of the city's plots, and the dust and fireworks of construction.
#pragma once

#include <map>

#include "engine/scene/node.h"
#include "state/enums.h"

namespace qelt {

class BuildingSprite;
struct SkeletonData;

class CityBuildings : public Node {
public:
    // One plot for each row of the config.
    void onInitBuilds();
    std::vector<BuildingSprite*> plots() const;

    // Redraws every plot from `mybuilds`.
    void updateBuilding(bool first = false);
    void updateRemove(int pos);
    // Every second: the plots' markers, and the dust of each construction queue.
    void refresh();
    void showBuildingUpLevel(int pos);
    // When the player leaves the city.
    void buildEvent_clear();

    // The finger is on one plot at a time; false when another has it.
    bool press(BuildingSprite& plot);
    void release() { _pressed = nullptr; }

private:
    struct Dust {
        int pos = 0;
        Handle<Node> node;
    };

    void updateDust(QueueType type);
    Node& addDust(int pos);

    std::map<QueueType, Dust> _dust;
    BuildingSprite* _pressed = nullptr;
    // Kept from the first level-up on: read anew each time, it would cost the frame that also opens the
    // headquarters' celebration more than the celebration itself.
    Ref<const SkeletonData> _levelUpBurst;
};

}  // namespace qelt
