// The requests about heroes and the lord: skills, equipment, offices, the zombie field's points and health.
#pragma once

#include "protocol/city.h"
#include "protocol/declared.h"
#include "protocol/items.h"

namespace qelt {

enum class SkillAction { Raise = 1, Reset = 9 };
enum class PveAttribute { Reset = 0, Attack = 1, Defence = 2, Health = 3 };
enum class HeroOffice { None = 0, Defence = 2, Interior = 4 };
enum class ZombieFightOutcome { Won = 1, Lost = 2 };

// A hero's health at one moment, from which it recovers.
struct PveHealth {
    Count PVEHpMax = 0;
    Count PVEHpNow = 0;
    Seconds PVEHpTime = 0;
    static auto fields(auto& m) { return std::tie(m.PVEHpMax, m.PVEHpNow, m.PVEHpTime); }
};

// A reset names no skill and no levels.
struct HeroSkill {
    SkillAction action{};
    Id hid = 0;
    Id skill = 0;
    Long levels = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.hid, m.skill, m.levels); }
};
// After a reset, no skill and no level.
struct HeroSkillDone {
    SkillAction action{};
    Id hid = 0;
    HeldItem item;  // the reset's
    Id skill = 0;
    Long level = 0;
    Count gold = 0;
    static auto fields(auto& m) { return std::tie(m.action, m.hid, m.item, m.skill, m.level, m.gold); }
};
inline constexpr RequestId<HeroSkill, HeroSkillDone> kHeroSkill{0x109};

// A blank name keeps the name, a face of 0 the face.
struct LordProfile {
    Name name;
    Id face = 0;
    static auto fields(auto& m) { return std::tie(m.name, m.face); }
};
inline constexpr RequestId<LordProfile, Renamed> kLordProfile{0x10b};

// A `tid` of 0 takes off what the slot wears.
struct SetEquip {
    Id hid = 0;
    Long slot = 0;
    Id tid = 0;
    static auto fields(auto& m) { return std::tie(m.hid, m.slot, m.tid); }
};
struct EquipSet {
    Id hid = 0;
    Long slot = 0;
    Id tid = 0;       // now in the slot; 0 when it was emptied
    Id replaced = 0;  // what it wore before, when something took its place
    Count heroPower = 0;
    Count lordPower = 0;
    static auto fields(auto& m) { return std::tie(m.hid, m.slot, m.tid, m.replaced, m.heroPower, m.lordPower); }
};
inline constexpr RequestId<SetEquip, EquipSet> kSetEquip{0x138};

struct HeroRebirth {
    Id hid = 0;
    static auto fields(auto& m) { return std::tie(m.hid); }
};
inline constexpr RequestId<HeroRebirth, HeroRebirth> kHeroRebirth{0x140};  // answered with the hero

struct HeroOfficeOrder {
    Id hid = 0;
    HeroOffice office{};
    static auto fields(auto& m) { return std::tie(m.hid, m.office); }
};
inline constexpr RequestId<HeroOfficeOrder, HeroOfficeOrder> kHeroOffice{0x15d};  // answered as it was asked

struct CityZombieFight {
    Id zombie = 0;
    Id hid = 0;
    Long unused = 0;
    static auto fields(auto& m) { return std::tie(m.zombie, m.hid, m.unused); }
};
// A turn of a zombie fight: the health of the hero (r) and of the zombie (b) before it, each side's blow as its hit,
// attribute, normal damage, attribute damage and power, and the health after it. A closing turn 0 ends the list.
struct ZombieTurn {
    Long turn = 0, r_blood = 0, b_blood = 0;
    Long r_mz = 0, r_sx = 0, r_normal = 0, r_sxnum = 0, r_power = 0;
    Long b_mz = 0, b_sx = 0, b_normal = 0, b_sxnum = 0, b_power = 0;
    Long r_e_blood = 0, b_e_blood = 0;
    static auto fields(auto& m) {
        return std::tie(m.turn, m.r_blood, m.b_blood, m.r_mz, m.r_sx, m.r_normal, m.r_sxnum, m.r_power, m.b_mz, m.b_sx,
                        m.b_normal, m.b_sxnum, m.b_power, m.r_e_blood, m.b_e_blood);
    }
};
// The zombie and the health it has left, how it went, the hero's experience gained, level and experience after it,
// the end of the cool-down, the turns, what it dropped, and the hero's health.
struct ZombieFought {
    Id zombie = 0;
    Count zombieHealth = 0;
    ZombieFightOutcome outcome{};
    Id hid = 0;
    Count expGained = 0;
    Long level = 0;
    Count exp = 0;
    Seconds coolDownEnd = 0;
    std::vector<ZombieTurn> turns;
    std::vector<GiftRecord> drops;
    PveHealth health;
    static auto fields(auto& m) {
        return std::tie(m.zombie, m.zombieHealth, m.outcome, m.hid, m.expGained, m.level, m.exp, m.coolDownEnd, m.turns,
                        m.drops, m.health);
    }
};
inline constexpr RequestId<CityZombieFight, ZombieFought> kCityZombieFight{0x163};

struct PveAttributeOrder {
    Id hid = 0;
    PveAttribute attribute{};
    Long points = 0;
    static auto fields(auto& m) { return std::tie(m.hid, m.attribute, m.points); }
};
struct PveAttributeSet {
    Id hid = 0;
    Long attribute = 0, points = 0;  // as asked
    Count gold = 0;
    HeldItem item;  // the reset's
    Long PVETotle = 0, PVEAct = 0, PVEDfc = 0, PVEHp = 0;
    PveHealth health;
    static auto fields(auto& m) {
        return std::tie(m.hid, m.attribute, m.points, m.gold, m.item, m.PVETotle, m.PVEAct, m.PVEDfc, m.PVEHp,
                        m.health);
    }
};
inline constexpr RequestId<PveAttributeOrder, PveAttributeSet> kPveAttribute{0x170};

struct AddHeroHealth {
    Id hid = 0;
    Id item = 0;
    Count count = 0;
    static auto fields(auto& m) { return std::tie(m.hid, m.item, m.count); }
};
struct HeroHealthAdded {
    Id hid = 0;
    Count gold = 0;
    HeldItem item;
    PveHealth health;
    static auto fields(auto& m) { return std::tie(m.hid, m.gold, m.item, m.health); }
};
inline constexpr RequestId<AddHeroHealth, HeroHealthAdded> kAddHeroHealth{0x171};

}  // namespace qelt
