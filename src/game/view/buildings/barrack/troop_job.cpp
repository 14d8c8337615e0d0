/*
 * Holds one constant table for each of the four jobs and picks it by building, so that the screens
 * need few branches of their own. Fields that a table leaves out keep the defaults of TroopJob,
 * null or 0, which stand for no sound or no figures. sendOrder turns a table and an action into a
 * request and plays the matching sound.
 */
#include "game/view/buildings/barrack/troop_job.h"

#include "framework/net_layer.h"
#include "framework/sounds.h"
#include "message/build/troops.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr TroopJob kTraining{.type = queue::Training,
                             .start = "训练",
                             .dismiss = "解散",
                             .running = "正在训练{0}名 {1}",
                             .finished = "训练{0}名 {1} 已完成",
                             .justFinished = "训练{0}名 {1} 已完成",
                             .speedUp = "Speed Up",
                             .collect = "入伍",
                             .startSound = "t001",
                             .doneSound = sound::Muster,
                             .collectSound = sound::Enlist,
                             .figures = 3};

// Starts as a copy of kTraining, so a change to the texts, sounds or figures there reaches the
// hospital too, except for the fields set here.
constexpr TroopJob kHealing = [] {
    TroopJob job = kTraining;
    job.type = queue::Heal;
    job.start = "治疗";
    job.startSound = nullptr;
    return job;
}();

constexpr TroopJob kDefences{.type = queue::Wall,
                             .start = "建造",
                             .dismiss = "拆除",
                             .running = "正在建造{0}个 {1}",
                             .finished = "建造{0}个 {1} 已完成",
                             .justFinished = "建造{0}个 {1} 已完成",
                             .speedUp = "Speed Up",
                             .collect = "验收",
                             .startSound = "b001",
                             .nowSound = "b002",
                             .doneSound = sound::Enlist,
                             .collectSound = sound::Muster};

// Alone in having a goldFinishSound, played when gold finishes the running job.
constexpr TroopJob kVehicles{.type = queue::Siege,
                             .start = "建造",
                             .dismiss = "拆除",
                             .running = "正在建造{0}台 {1}",
                             .finished = "建造{0}台 {1} 已完成",
                             .justFinished = "建造{0}个 {1} 已完成",
                             .speedUp = "加速",
                             .collect = "验收",
                             .startSound = "t001",
                             .doneSound = sound::Muster,
                             .collectSound = sound::Muster,
                             .goldFinishSound = sound::Muster,
                             .figures = 1};

}  // namespace

// Any other id, also the 0 of a screen without a building yet, gets training. The tables live as
// long as the program, so dialogs may hold the returned reference after their screen is gone.
const TroopJob& troopJobOf(int bid) {
    switch (bid) {
        case building::Hospital: return kHealing;
        case building::Wall: return kDefences;
        case building::SiegeWorkshop: return kVehicles;
        default: return kTraining;
    }
}

// The sound starts with the request and does not wait for the answer. Only kDefences has a
// nowSound, so for the other jobs an order finished at once is silent here. A dismissal picks
// startSound but the condition below keeps it from playing.
void sendOrder(const TroopJob& job, TroopAction action, Id kind, Count count) {
    qz.net->rpc(orderRequest(job.type, action, kind, count), Mask::Clear);
    const char* sound = action == TroopAction::Now ? job.nowSound : job.startSound;
    if (sound && action != TroopAction::Dismiss) playSound(sound);
}

}  // namespace qelt
