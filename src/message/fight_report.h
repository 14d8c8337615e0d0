// The record of one battle on the world map, between the attacking side A and the defending side B.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "native/numbers.h"
#include "state/gift_list.h"

namespace qelt {

class Message;

enum class FightType { SentryTower = 5, Stronghold = 14, TowerGuardian = 15 };  // all others are ordinary fights
enum class FightSideId { None = 0, A = 1, B = 2 };

struct FightParticipant {
    enum class Type { Player = 1, TowerGuardian = 3 };

    Type type{};
    Id id = 0;
    Long office = 0;
    std::string name;
    Long level = 0;
    Id ico = 0;
    Id pos = 0;  // of their city
    Count powerUp = 0;
    Count powerLose = 0;
};

struct FightSide {
    Id union_ID = 0;
    std::string union_Name;
    std::string union_Name2;  // the tag
    Id hero_Master_ID = 0;    // the leading player; 0: the first of `info`
    std::string hero_Name;
    Long hero_office = 0;
    Id hero_ID = 0;  // 0 without a hero
    Long hero_level = 0;
    Count hero_power = 0;
    Count hero_exp = 0;  // gained
    std::vector<FightParticipant> info;
};

struct FightLoot {
    Id playerid = 0;
    GiftKind itemType{};
    Id itemId = 0;
    Count itemCnt = 0;
};

// One kind of soldier of one participant.
struct FightTroops {
    Id playerid = 0;
    Id id = 0;
    Count power = 0;      // deployed
    Count powerlose = 0;  // killed
    Count medcnt = 0;     // wounded
};

struct FightNpc {
    Id id = 0;
    Count power = 0, powerUp = 0, powerStill = 0;
};

struct FightComparison {
    struct Side {
        Long hero_level = 0;
        Count ALLPower = 0;
        Count AmyCnt = 0;
        Long isHao = 0, isShen = 0, liao = 0, cheng = 0, dashi = 0, zhan = 0;  // above 0 is yes
        std::array<Long, 4> yu{};  // proficiency: field troops, gunners, armoured and siege vehicles
    };
    static constexpr std::array kTechnologies{1701, 1702, 1703, 1901, 1902, 1903, 2101, 2103};

    Side A, B;
    // By how many steps, -3 to 3, side A is ahead.
    Long addBu = 0, addQi = 0, addGong = 0, addHPBu = 0, addHPQi = 0, addHPGong = 0;
    Long equipPower = 0, gemLevel = 0;
    std::array<Long, kTechnologies.size()> tec{};
    std::array<Long, 4> unions{};
    FightSideId result{};

    // Not on the wire: what the report screen shows of each side's headline, for the comparison.
    std::string A_name, B_name;
    Id A_pos = 0, B_pos = 0, AIco = 0, BIco = 0;
    bool ALeft = true;
    Count Achuzhan = 0, Bchuzhan = 0;        // deployed
    std::string A_union_Name, B_union_Name;  // tags, when there are any
    std::optional<FightType> type;           // only with side A on the left
};

// The defender's city defence before the fight, what it lost, and what is left.
struct DefenceLoss {
    Count startcf = 0, losecf = 0, nowcf = 0;
};

struct FightReport {
    Id id = 0;
    Seconds time = 0;
    Id pos = 0;
    FightType type{};
    FightSideId result{};  // the winner
    FightSide A, B;
    std::vector<FightLoot> resInfo;
    std::vector<FightTroops> amyInfo;
    std::vector<FightNpc> NPCInfo;
    std::optional<FightComparison> compare;
    std::optional<DefenceLoss> defenceLoss;
    FightSideId zhuajiang{};  // whose leading hero was captured
};

// Reads the record's body. A report without an id (0) takes the server time for one.
FightReport getFightReport(Id id, Message& m);

}  // namespace qelt
