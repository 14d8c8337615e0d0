// The background music of the city and the world map: one track after another.
#pragma once

#include "engine/base/clock.h"

namespace qelt {

class MusicRotation {
public:
    MusicRotation();

    // For a scene's entry: stops the music, and starts the next track after a short silence.
    void pause();
    // Every second.
    void checkMusic();
    // Music has been turned on again: the last city track plays once, and the rotation goes on from there.
    void resumeCity();

private:
    Seconds _lastMusic = 0;  // when the next track is due
    int _lastMusicID;
};

}  // namespace qelt
