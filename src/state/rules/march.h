// The size, load and pace of a march, and how its soldiers travel in messages.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

struct Config;
class NetTable;

using Army = std::map<Id, Count>;             // by soldier id
using EffectTotal = std::function<Long(Id)>;  // the player's, with the shares of hero and alchemist

// Who goes on a march.
struct MarchChoice {
    Id hid = 0;
    Army soliders = {};
    bool lianjin = false;  // the alchemist
};

// All but the first are per mille.
namespace march_effect {
enum Id : int {
    Size = 1,
    SizeBonus = 551,
    Speed = 401,
    SpeedToo = 392,
    VehicleSpeed = 402,
    ReinforceSpeed = 412,
    NpcSpeed = 413,
    Load = 406,
    LoadToo = 393,
};
}  // namespace march_effect

// Some bonuses hold only for these.
enum class Errand { Other, Reinforce, Npc };

// The count columns of `myTroops`, in wire order.
inline constexpr std::array<std::string_view, 24> kSoldierSlots{"b1", "b2", "b3", "b4", "b5", "b6", "q1", "q2",
                                                                "q3", "q4", "q5", "q6", "g1", "g2", "g3", "g4",
                                                                "g5", "g6", "w1", "w2", "w3", "w4", "w5", "w6"};
inline constexpr int kTroopBlockLength = 40;
inline constexpr int kTroopCapItems = 8;  // their `showtype`

Count armySize(const Army& army);
Count troopCap(const EffectTotal& effect);
Count armyLoad(const Config& config, const Army& army, const EffectTotal& effect);
// The load in units of a field's resource. Any other target, and a field that weighs nothing, leave it as it is.
Count loadInResource(const Config& config, Count load, int res, int level);

// The load that it takes to carry off `amount` of a field.
Count loadOfField(const Config& config, Count amount, int res, int level);

// Fills `room` from the soldiers at hand, the strongest first; or, with a load to carry, just enough of the best
// bearers.
Army autoSoliders(const Config& config, const Army& own, Count room, std::optional<Count> need);

// The pace of the slowest kind, in thousandths of the config's `speed`. 0 without soldiers.
Long marchSpeed(const Config& config, const Army& army, const EffectTotal& effect, Errand errand);
// A cell takes 1000 / `speed` seconds. 0 at a speed of 0.
Seconds marchSeconds(int from, int to, int worldWidth, Long speed);

// The soldier ids in the order of their counts in a `troopBlock`.
std::vector<Id> troopBlockOrder(const Config& config);
// The end of every march request. Empty when the config has no soldiers.
std::vector<Long> troopBlock(const Config& config, const Army& army, bool withAlchemist);

// The soldiers in one column of `myTroops`, out on marches. A transport holds goods in those columns, not soldiers.
Count marchingSoldiers(const NetTable& marches, std::string_view column);

}  // namespace qelt
