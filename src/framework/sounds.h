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

// The sound effects that the game plays by number, by what they tell the player. Buttons get theirs from
// `clickSoundOf`, and a few go by name ("b002", "p004").
namespace sound {
enum Id : int {
    Click = 101,
    Preview = 103,
    Open = 105,  // a plot, or the gathering spot
    Gift = 106,
    Pick = 109,  // a row, a badge or a detail is chosen
    GoTo = 110,
    GoodNews = 111,
    LotteryStart = 200,
    LotteryStop = 201,
    BuildingUp = 203,
    WorkStarts = 204,
    HeadquartersUp = 205,
    ResearchUp = 206,
    Troops = 207,  // arrive, march out or are dismissed
    Wear = 208,
    TakeOff = 209,
    HeroUp = 210,
    Warning = 211,
    Spend = 212,  // gold or an item is spent
    Coin = 213,
    Battle = 214,
    Unlock = 221,
    Enlist = 230,
    Muster = 231,  // a batch is ready, or comes out
    Blade = 301,
    Shot = 302,
    Critical = 303,
    Flame = 304,
    Win = 305,
    Lose = 306,
    BattleLoop = 401,
    Missile = 402,
    Rocket = 403,
    Heavy = 404,
    Departure = 411,
    Recall = 412,
    Flight = 501,
    Forge = 601,
    Fusion = 602,
    Inlay = 603,
    CrystalDone = 604,
    LotteryTicks = 914,  // plus the turn, from 1 to 4
    Award = 919,
    CandyOpened = 920,
    CandyCame = 921,
    Alarm = 922,
};
}  // namespace sound

// Silent until the city has come up, and while the player has sound effects off.
SoundId playSound(const SoundKey& sound, bool loop = false);
// `music::Off` stops it. Any other does nothing while the player has music off.
void playBackMusic(int piece, bool loop);

int clickSoundOf(std::string_view button);
// The listener of the event "sound".
void dealBtnSounds(const std::string& button);

}  // namespace qelt
