// The live state of the world map's strongholds and sentry towers. It outlasts a visit to the map.
#pragma once

#include <map>
#include <string>

#include "engine/base/clock.h"
#include "native/numbers.h"

namespace qelt {

enum class SiteState : int { NotOpen = 0, SignUp = 1, Contest = 2, Protected = 3 };
enum class TowerState : int { Standing = 0, UnderRepair = 8, Fallen = 9 };

// Of a stronghold or a district core.
struct StrongholdRecord {
    int id = 0;
    SiteState state = SiteState::NotOpen;
    Seconds endTime = 0;  // of the state
    Id unionId = 0;
    std::string unionname = {};
    Seconds haveTime = 0;
    int defState = 0;
};

struct TowerRecord {
    TowerState state = TowerState::Standing;
    Seconds time = 0;  // when the state ends
    int level = 0;
    Count point = 0;
    Id unionid = 0;
    Id npc = 0;
    Count nowbing = 0, maxbing = 0;  // its guards
};

// A stronghold as the server lists it.
struct StrongholdEntry {
    int id = 0;
    SiteState state = SiteState::NotOpen;
    Seconds endTime = 0;
    Id unionid = 0;
    std::string tag = {};
    std::string name = {};
    Id ico = 0;
};

struct SiteRecords {
    std::map<int, StrongholdRecord> _Stronghold;  // by anchor cell
    std::map<int, TowerRecord> _Tower;            // by cell
};

}  // namespace qelt
