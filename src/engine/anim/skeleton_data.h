// A skeleton as its files hold it: bones with pictures, and the animations that move them (docs/art.md).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/texture.h"

namespace qelt {

// How far a bone is from its place at rest.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotate = 0;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;
};

using Pose = std::vector<BonePose>;

struct SkeletonData {
    struct Bone {
        int parent = -1;  // always an earlier bone
        Vec2 at;          // the joint, from the parent's
        Frame frame;
        Vec2 corner;  // the picture's bottom left, from the joint
    };

    struct Key {
        float time = 0;  // 0 to 1
        float value = 0;
    };

    struct Track {
        std::size_t bone = 0;
        float BonePose::*channel = nullptr;
        float repeat = 1;
        float phase = 0;
        std::vector<Key> keys;

        float valueAt(float progress) const;
    };

    struct Animation {
        float seconds = 0;
        std::vector<Track> tracks;
    };

    // Reads `base` + ".json" and ".atlas". A missing file gives a diagnostic and no bones; a malformed one throws.
    static Ref<const SkeletonData> load(std::string_view base);

    std::string name;
    Size size;
    std::vector<Bone> bones;  // back to front
    std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace qelt
