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
// A lord's card: who they are, their alliance, their power by its parts, and their record of war. What the lord's
// screens read keeps the names that they give it (`_pic` the avatar, `_level` the city's, `_uionoff` the rank in the
// alliance, `_relicpower` the alliance's place in the ranking).
struct LordCard {
    Id _uid = 0;
    Name _name;
    Id _pic = 0;
    Name cityName;
    Long _level = 0;
    Id _unionid = 0;
    Long _uionoff = 0;
    Text<3> _unionflag;
    Name _unionname;
    Count _totalpower = 0;
    Count kills = 0;
    Long vip = 0;
    Count contribution = 0;
    Count _heropower = 0, _soldierpower = 0, _citypower = 0, _buildpower = 0, _tecpower = 0;
    // attacks won and lost, defences won and lost, players scouted
    Count _atkwon = 0, _atklost = 0, _defwon = 0, _deflost = 0, scouted = 0;
    // soldiers killed, defences destroyed, soldiers and defences lost
    Count _soldierkill = 0, _citykill = 0, _soldierlost = 0, _citylost = 0;
    // wounded, prisoners taken, heroes caught and rescued, helps given
    Count wounded = 0, prisoners = 0, herocaught = 0, herorescued = 0, helps = 0;
    Long _relicpower = 0;  // the alliance's place in the ranking
    Id _totem = 0;
    static auto fields(auto& m) {
        return std::tie(m._uid, m._name, m._pic, m.cityName, m._level, m._unionid, m._uionoff, m._unionflag,
                        m._unionname, m._totalpower, m.kills, m.vip, m.contribution, m._heropower, m._soldierpower,
                        m._citypower, m._buildpower, m._tecpower, m._atkwon, m._atklost, m._defwon, m._deflost,
                        m.scouted, m._soldierkill, m._citykill, m._soldierlost, m._citylost, m.wounded, m.prisoners,
                        m.herocaught, m.herorescued, m.helps, m._relicpower, m._totem);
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
