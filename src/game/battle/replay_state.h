// What a battle replay keeps of one fight report: a record for each kind of soldier on each side, the blocks' order
// on the field, the totals that the health bars and the result show, and the pace of the step machine. The scene
// builds it once; the troop blocks and the result popup share it.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/handle.h"
#include "native/numbers.h"

namespace qelt {

class armySprite;
struct FightReport;

// The two sides keep the numbers that the troop blocks use.
enum class ReplaySide { Red = 1, Blue = 2 };  // the attacker at the bottom, the defender at the top
inline constexpr int _red_index = 1, _blue_index = 2;

enum class TroopState { Off = 0, Entering = 1, Ready = 2, Attacking = 3, Finished = 4 };

// One kind of soldier on one side, summed over the side's players.
struct troopRecord {
    Long _index_sid = 0;
    int _index_attack = 1;   // attack mode; nothing depends on it
    Count _index_count = 0;  // at the start
    int _index_target = 0;   // its slot, 1 to 9; 0 before placing
    Count _index_hp = 0;     // now
    Count _index_live = 0;   // at the end
    TroopState _index_state = TroopState::Off;
    Handle<armySprite> _index_sprite;
    Millis _index_update = 0;
    int _index_effect = 0;  // 1 while it walks to a slot
};

using TroopRecords = std::map<Long, std::shared_ptr<troopRecord>>;  // by soldier id

struct ReplayBase {
    int result = 0;                // 1 the attacker won, 2 the defender
    int myindex = 0;               // the viewer's side: 1, 2, or 0 on neither
    std::array<Count, 5> res{};    // oil, wood, steel, food, silver carried off; negative for the defender
    std::array<Count, 3> deads{};  // enemy troops and engines lost, enemy defences lost, own troops lost
    Count maxCount = 0;            // the largest start among both sides' blocks
    Millis tick = 0;               // of the game clock, when the last step ran
    Millis keep = 1000;            // before the next step
    int step = 0;                  // 0 placing, 1 starting, 2 fighting, 3 end
    int speed = 1;
    Id uidA = 0, uidB = 0;  // the last participant of each side, whose loot counts
};

struct ReplaySideState {
    std::string name;
    std::string short_;                               // the alliance tag
    Long level = 0;                                   // of the first participant; 0 without one
    Count hp = 0;                                     // the start, every kind counted
    Count cur = 0;                                    // the blocks' counts now
    std::vector<std::shared_ptr<troopRecord>> armys;  // at most nine, in the order of their first slots
    TroopRecords walls;                               // the defender's defences
    TroopRecords qixie;                               // siege engines
    TroopRecords all;                                 // every kind the side has
};

struct ReplayState {
    ReplayBase base;
    ReplaySideState red, blue;
    Count red_hp = 0, blue_hp = 0;  // what the bars show

    ReplaySideState& side(int index) { return index == _red_index ? red : blue; }
    const ReplaySideState& side(int index) const { return index == _red_index ? red : blue; }
};

// Reads the report for a viewer, at a moment of the game clock.
ReplayState initReport(const FightReport& report, Id uid, Millis now);
// The side's blocks, in the order of their slots: wiped-out kinds first, smallest first.
std::vector<std::shared_ptr<troopRecord>> initArmys(const TroopRecords& records);
TroopRecords initWalls(const TroopRecords& records);
TroopRecords initQiXie(const TroopRecords& records);

}  // namespace qelt
