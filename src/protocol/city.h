// The requests of the city itself: its name, protection, attendance, plots around it and the tutorial's step.
#pragma once

#include "protocol/declared.h"
#include "protocol/items.h"
#include "state/action_codes.h"

namespace qelt {

// The rename leaves the avatar as it is.
struct CityName {
    Name name;
    Id avatar = 0;
    static auto fields(auto& m) { return std::tie(m.name, m.avatar); }
};
// The answer to a rename of the city or the lord: the name and picture now, the nameplate, and the gold.
struct Renamed {
    Name name;
    Id face = 0;
    HeldItem item;
    Count gold = 0;
    static auto fields(auto& m) { return std::tie(m.name, m.face, m.item, m.gold); }
};
inline constexpr RequestId<CityName, Renamed> kCityName{0x10c};

// A player by uid, or by name where the uid is 0.
struct UserInfo {
    Id player = 0;
    Name name;
    static auto fields(auto& m) { return std::tie(m.player, m.name); }
};
// A lord's card: who they are, their alliance, their power by its parts, and their record of war.
struct LordCard {
    Id uid = 0;
    Name name;
    Id face = 0;
    Name cityName;
    Long level = 0;
    Id unionid = 0;
    Long unionofficial = 0;
    Text<3> unionflag;
    Name unionname;
    Count power = 0;
    Count kills = 0;
    Long vip = 0;
    Count contribution = 0;
    Count heroes = 0, soldiers = 0, defences = 0, buildings = 0, research = 0;
    // attacks won and lost, defences won and lost, players scouted
    Count atkwon = 0, atklost = 0, defwon = 0, deflost = 0, scouted = 0;
    // soldiers killed, defences destroyed, soldiers and defences lost
    Count soldierkill = 0, citykill = 0, soldierlost = 0, citylost = 0;
    // wounded, prisoners taken, heroes caught and rescued, helps given
    Count wounded = 0, prisoners = 0, herocaught = 0, herorescued = 0, helps = 0;
    Long rank = 0;  // the alliance's place in the ranking
    Id totem = 0;
    static auto fields(auto& m) {
        return std::tie(m.uid, m.name, m.face, m.cityName, m.level, m.unionid, m.unionofficial, m.unionflag,
                        m.unionname, m.power, m.kills, m.vip, m.contribution, m.heroes, m.soldiers, m.defences,
                        m.buildings, m.research, m.atkwon, m.atklost, m.defwon, m.deflost, m.scouted, m.soldierkill,
                        m.citykill, m.soldierlost, m.citylost, m.wounded, m.prisoners, m.herocaught, m.herorescued,
                        m.helps, m.rank, m.totem);
    }
};
inline constexpr RequestId<UserInfo, LordCard> kUserInfo{0x00f};

struct RemoveProtection {
    Protection protection{};
    static auto fields(auto& m) { return std::tie(m.protection); }
};
inline constexpr RequestId<RemoveProtection, CodeOnly> kRemoveProtection{0x126};

// The day signed for, and the days signed this month, one bit each.
struct SignedIn {
    Long day = 0;
    Long signedDays = 0;
    static auto fields(auto& m) { return std::tie(m.day, m.signedDays); }
};
inline constexpr RequestId<NoFields, SignedIn> kAttendance{0x172};

// Takes in what a plot outside the wall has produced.
struct Collect {
    Long pos = 0;
    static auto fields(auto& m) { return std::tie(m.pos); }
};
// A refusal carries the plot too.
struct Collected {
    Long pos = 0;
    Id bid = 0;
    Count amount = 0;
    Id item = 0;  // found besides; 0 or less for none
    Count found = 0;
    Count held = 0;  // of that item
    static auto fields(auto& m) { return std::tie(m.pos, m.bid, m.amount, m.item, m.found, m.held); }
};
inline constexpr RequestId<Collect, Collected> kCollect{0x16a};

// Calls a march home.
struct Recall {
    Id troop = 0;
    static auto fields(auto& m) { return std::tie(m.troop); }
};
inline constexpr RequestId<Recall> kRecallMarch{0x110};

// The end of the cool-down; the rows of `myZombie` follow.
struct ZombiesListed {
    Seconds coolDownEnd = 0;
    static auto fields(auto& m) { return std::tie(m.coolDownEnd); }
};
inline constexpr RequestId<NoFields, ZombiesListed> kCityZombies{0x046};

struct ReplaceZombie {
    Id zombie = 0;
    static auto fields(auto& m) { return std::tie(m.zombie); }
};
inline constexpr RequestId<ReplaceZombie, CodeOnly> kReplaceZombie{0x162};

// The free field nearest the city, for the tutorial's gathering.
struct NearestField {
    int cid = 0;
    static auto fields(auto& m) { return std::tie(m.cid); }
};
inline constexpr RequestId<NoFields, NearestField> kGuidePosition{0x04b};

struct GuideStepDone {
    Long step = 0;
    static auto fields(auto& m) { return std::tie(m.step); }
};
inline constexpr RequestId<GuideStepDone, NoReply> kSaveGuideStep{0x149};

}  // namespace qelt
