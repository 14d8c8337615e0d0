// Sounds and music by id, under the player's switches, and the click that a button gets from its name.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "state/sound_key.h"

namespace qelt {

namespace music {
enum Id : int { Off = 0, World = 911, City = 912, City2 = 913, Battle = 914 };
}

inline constexpr int kSpendSound = 212;  // gold or an item is spent

// Silent until the city has come up, and while the player has sound effects off.
SoundId playSound(const SoundKey& sound, bool loop = false);
// `music::Off` stops it. Any other does nothing while the player has music off.
void playBackMusic(int piece, bool loop);

int clickSoundOf(std::string_view button);
// The listener of the event "sound".
void dealBtnSounds(const std::string& button);

}  // namespace qelt
