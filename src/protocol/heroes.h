// The requests about heroes and the lord: skills, equipment, offices, the zombie field's points and health.
#pragma once

#include "protocol/city.h"
#include "protocol/declared.h"
#include "protocol/items.h"

namespace qelt {

enum class SkillAction { Raise = 1, Reset = 9 };
enum class PveAttribute { Reset = 0, Attack = 1, Defence = 2, Health = 3 };
enum class HeroOffice { None = 0, Defence = 2, Interior = 4 };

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
inline constexpr RequestId<CityZombieFight> kCityZombieFight{0x163};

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
