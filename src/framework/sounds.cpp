/*
 * Turns sound ids and button names into playback, under the player's switches in `qz`. A button's
 * name reaches `dealBtnSounds`, which gets an id from `clickSoundOf` and hands it to `playSound`.
 * Effects and music both find their file through `fileOf`. The switches are read on each call, so
 * a change takes effect with the next sound or piece.
 */
#include "framework/sounds.h"

#include <algorithm>
#include <vector>

#include "framework/upward/tutorial.h"
#include "state/log.h"
#include "state/qz.h"

namespace qelt {
namespace {
// The guide's voice must be heard over the music.
constexpr float kVolumeUnderVoice = 0.4F;

struct Click {
    int sound;
    std::vector<std::string_view> buttons;
};

// An entry in `qz.sounds` wins; `getSounds` is asked only for a key that has none.
std::string fileOf(const SoundKey& sound) {
    const auto registered = qz.sounds.find(sound);
    return registered != qz.sounds.end() ? registered->second : getSounds(sound);
}

}  // namespace

SoundId playSound(const SoundKey& sound, bool loop) {
    if (!qz.sounds_open || qz.set_sound != 1) return SoundId::None;
    return audio().playEffect(fileOf(sound), loop);
}

void playBackMusic(int piece, bool loop) {
    // Tested before the switch, so that music can be stopped even while the player has it off.
    if (piece == music::Off) return audio().stopMusic();
    if (!qz.set_music || piece < 0) return;
    audio().playMusic(fileOf(piece), loop);
    audio().setMusicVolume(tutorial().speaksOverMusic() ? kVolumeUnderVoice : 1);
}

int clickSoundOf(std::string_view button) {
    static const Click kClicks[] = {
        {103, {"option", "upgrade", "queue1",   "queue2",   "queue3",   "queue4", "show",   "navi1",   "navi2",
               "navi3",  "navi4",   "join_btn", "rank_btn", "info_btn", "fight",  "kill",   "manager", "shop",
               "rank",   "bag",     "receive",  "btreport", "send",     "report", "navi01", "navi02 "}},
        {107,
         {"group1", "group2", "group3", "btn_navi1", "btn_navi2", "btn_navi3", "btn_navi4", "btn_navi5", "type1",
          "type2", "type3"}},
        {102, {"task", "help_btn", "rand", "card", "login", "boosts", "heals", "warnning"}},
        {104, {"close", "return", "back", "b_back", "backbtn"}},
        {109, {"back_btn"}},
        {806, {"getBtn"}},
        {805, {"getBtn23"}},
        {802, {"getBtn24"}},
        {804, {"getBtn25"}},
        {803, {"getBtn26"}},
        {108, {"speedup"}},
    };
    // Names must match whole: "back" gives 104 but "back_btn" 109. A name in no list gets 101.
    for (const auto& [sound, buttons] : kClicks) {
        if (std::find(buttons.begin(), buttons.end(), button) != buttons.end()) return sound;
    }
    return sound::Click;
}

void dealBtnSounds(const std::string& button) {
    cclog("sound {}", button);
    playSound(clickSoundOf(button));
}

}  // namespace qelt
