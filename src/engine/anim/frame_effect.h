// Effects drawn frame by frame from a sprite sheet, such as an explosion. An effect file names its sheet and, for
// each animation, the frames' common name and their pace:
//
//     {"sheet": "images/battle/pvpEffect0.plist",
//      "animations": {"baoza": {"frames": "baoza_{}.png", "count": 12, "seconds": 0.05}}}
//
// Its frames are then "baoza_0.png" to "baoza_11.png".
#pragma once

#include <string_view>

#include "engine/gfx/sprite.h"

namespace qelt {

// Reads the effect file and adds its sheet, unless that has been done. A missing file gives a diagnostic.
void addFrameEffect(std::string_view file);
bool hasFrameEffect(std::string_view file);

// A sprite that plays the animations of one registered effect; drawn around its anchor, as any sprite.
class FrameEffect : public Sprite {
public:
    explicit FrameEffect(std::string_view file);

    // Once, leaving the last frame, or over and over. An unknown name gives a diagnostic and shows nothing.
    void play(std::string_view animation, bool loop = false);

private:
    std::string _file;
};

}  // namespace qelt
