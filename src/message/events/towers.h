// The two towers of the events: the Christmas tower's stages in three difficulties, and the tower climb's steps.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "native/message.h"
#include "native/reply.h"
#include "protocol/towers.h"
#include "state/gift_list.h"
#include "state/rules/march.h"

namespace qelt {

// A difficulty's progress: the last stage cleared (0 for none), the stars won, and up to how many are claimed.
struct XmasRecord {
    int Diff = 0;  // 1 to 3
    Long pass = 0;
    Count havestar = 0;
    Count awardstar = 0;
};

struct XmasOutcome {
    Long type = 0;  // the action answered
    Long Difficulty = 0;
    Long Towerid = 0;  // the stage fought
    Long result = 0;   // 1 won, 2 lost
    Count hurtAll = 0, deadAll = 0;
    Count starthp = 0, endhp = 0;
};

struct XmasTowerResult {
    Code code;
    XmasOutcome info;
    std::map<int, XmasRecord> records;  // by difficulty
    std::vector<Gift> awards;
};

struct ClimbOutcome {
    Long type = 0;  // the action answered
    Long actresult = 0;
    Long fightresult = 0;
    Count chuall = 0, shangall = 0, siall = 0;  // soldiers sent, wounded, dead
    Count startHp = 0, endHp = 0;
    std::vector<Gift> list;
};

struct ClimbResult {
    Code code;
    ClimbOutcome info;
};

inline constexpr Reply<XmasTowerResult> Qmb_TowerXmasAction{kXmasTower.reply()};
inline constexpr Reply<ClimbResult> Qmb_towerfightAction{kClimbAction.reply()};

// Difficulties run from 1; the wire counts them from 0.
Message xmasTowerRequest(XmasAction action, int difficulty);
// None when the config has no soldiers to count.
std::optional<Message> xmasFightRequest(int difficulty, Long stage, const MarchChoice& troops);
Message climbRequest(ClimbAction action);
std::optional<Message> climbFightRequest(ClimbAttack attack, const MarchChoice& troops);

void addTowerListeners();

}  // namespace qelt
