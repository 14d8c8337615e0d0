// What stands on the map besides the plots: birds and fog, the treasure box, the assembly ground and the plane.
#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/node.h"

namespace qelt {

class Skeleton;

// It lasts for one visit, and puts its objects on the map itself, each at its own depth.
class CityObjects : public Node {
public:
    // Every second: makes what is missing and due, and keeps the box's look current.
    void update();
    // With `landing` the plane comes in first.
    void addFj(bool landing = false);

private:
    void addBox();
    void addGatheringSpot();
    // False when the war college is too low to fly from.
    bool onFly();
    void climb(SoundId engine);

    Skeleton* _animation = nullptr;
    Skeleton* _wu = nullptr;
    Skeleton* _box = nullptr;
    Node* _cc = nullptr;
    Skeleton* _fj = nullptr;
    Skeleton* _fjhc = nullptr;
};

}  // namespace qelt
