// The keys of the troop screens that stand outside the building menu.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/screens/key.h"
#include "native/numbers.h"

namespace qelt {

enum class MarchKind : int {
    Gather = 1,  // also to settle on empty land, or to attack the troop that holds a field
    Attack = 2,
    Scout = 3,
    Reinforce = 4,
    Rally = 5,
    Transport = 11,
    AddToRally = 12,
    JoinRally = 15,
    AttackNpc = 21,
    RallyNpc = 22,
    RallyStronghold = 23,
    Garrison = 24,
    EventFight = 88,
};

struct MarchChoice;

struct MarchTarget {
    MarchKind kind = MarchKind::Gather;
    int cid = 0;
    std::int64_t uid = 0;  // the owner; the leader of a rally; a district core's id
    std::int64_t unionid = 0;
    int level = 0;
    std::string name = {};
    std::string tag = {};  // the alliance's `short`
    int res = 0;           // the kind of resource on the cell
    std::int64_t cur = 0;  // and the amount left
    bool protect = false;
    Id npcid = 0;
    int npctype = 0;
    std::optional<std::int64_t> maxarmys = std::nullopt;  // room for troops
    std::function<void(const MarchChoice&)> onChosen = nullptr;
};

namespace screen {
inline constexpr ScreenKey<std::int64_t> armyInfo{"armyInfo"};  // by troop id
inline constexpr ScreenKey<> barrackHelp{"barrackHelp"};
inline constexpr ScreenKey<MarchTarget> chuzhen{"chuzhen"};       // the march dispatch
inline constexpr ScreenKey<> gatherd{"gatherd"};                  // the assembly ground
inline constexpr ScreenKey<std::int64_t> towerinfo{"towerinfo"};  // by the id of the incoming march
}  // namespace screen

}  // namespace qelt
