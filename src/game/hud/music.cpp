/*
 * Decides on each check whether the next track is due and starts it. `_lastMusic` holds the due
 * time and `_lastMusicID` the track that the rotation started last, from which the next city track
 * follows.
 */
#include "game/hud/music.h"

#include "framework/sounds.h"
#include "framework/upward/scene_layer.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Seconds kSilence = 5;

struct Track {
    music::Id id;
    Seconds untilNext;
};

constexpr Track kCityTrack{music::City, 52};
constexpr Track kSecondCityTrack{music::City2, 152};
constexpr Track kWorldTrack{music::World, 85};

}  // namespace

// Counting City as already played makes City2 the first track in the city.
MusicRotation::MusicRotation() : _lastMusicID(music::City) {}

void MusicRotation::pause() {
    playBackMusic(music::Off, false);
    _lastMusic = getServerTime() + kSilence;
}

void MusicRotation::checkMusic() {
    const Seconds now = getServerTime();
    if (!qz.set_music || now < _lastMusic) return;
    const bool inCity = isCurrentScene(SceneKind::City);
    if (!inCity && !isCurrentScene(SceneKind::World)) return;

    // The two city tracks alternate; after the world track the city starts with City. Started at
    // second 1000, City makes the next track due at 1052.
    const Track& cityTrack = _lastMusicID == music::City ? kSecondCityTrack : kCityTrack;
    const Track& next = inCity ? cityTrack : kWorldTrack;
    _lastMusic = now + next.untilNext;
    _lastMusicID = next.id;
    playBackMusic(next.id, false);
}

void MusicRotation::resumeCity() {
    const Track& last = _lastMusicID == music::City2 ? kSecondCityTrack : kCityTrack;
    _lastMusic = getServerTime() + last.untilNext;
    playBackMusic(last.id, false);
}

}  // namespace qelt
