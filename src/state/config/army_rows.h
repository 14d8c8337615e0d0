// The config rows of soldiers, heroes and what heroes wear.
#pragma once

#include "state/config/fields.h"

namespace qelt {

struct SoldierRow {
    int soldierid = 0;
    TextId soldierName = 0;
    TextId memo = 0;
    TextId tips = 0;
    int picId = 0;
    int type = 0;
    int step = 0;  // tier
    int conditions = 0;
    int hp = 0, attack = 0, def = 0, speed = 0;
    int count = 0;     // the load that one carries
    int fighting = 0;  // the power of one
    std::int64_t needStone = 0, needWood = 0, needIron = 0, needFood = 0, needSilver = 0;
    std::int64_t needTime = 0, treatTime = 0;
    int keepFood = 0;  // hundredths of food an hour
    int canBuild = 0, unlockTechId = 0;
    int fightorder = 0;  // rank by power
    int atkstar = 0, hpstar = 0, spdstar = 0;
};

// An attribute at level L is its base plus its growth * (L - 1) / 10.
struct HeroRow {
    int heroid = 0;
    TextId name = 0;
    TextId memo = 0;
    int type = 0, pic = 0, star = 0;
    int atk = 0, def = 0, hp = 0, shoot = 0, miss = 0, double_ = 0, ddouble = 0, fire = 0, dfire = 0, extraatk = 0;
    int atkadd = 0, defadd = 0, hpadd = 0, shootadd = 0, missadd = 0;
    int doubleadd = 0, ddoubleadd = 0, fireadd = 0, dfireadd = 0, extraatkadd = 0;
    int skill = 0;
    int crystal1 = 0, crystal2 = 0, crystal3 = 0, crystal4 = 0;
    int lvlimit = 0;       // the war-college level that unlocks the hero
    std::string heroshow;  // values joined by "|"
};

struct HeroLevelRow {
    int star = 0, level = 0;
    std::int64_t levelupexp = 0;  // the experience needed to reach it
    int skillcount = 0;
    std::int64_t power = 0, soldiercount = 0;
};

struct HeroSkillRow {
    int id = 0;
    std::string pic;
    int param1 = 0, param2 = 0, param3 = 0;  // the attributes that the skill raises
};

// A piece of equipment. Its id is 10 * type + colour.
struct ArmRow {
    int id = 0;
    TextId name = 0;
    TextId tips = 0;
    int image = 0;
    int sell_if = 0;
    std::int64_t sell_silver = 0;
    int color = 0, type = 0, level = 0;
    int place = 0;    // the slot it is worn in
    int hole = 0;     // gem holes
    int gemtype = 0;  // bit n, from 1, admits the gems whose `equipshow` is n
    int param1 = 0, param2 = 0, param3 = 0, param4 = 0;
    std::int64_t value1 = 0, value2 = 0, value3 = 0, value4 = 0;
    std::int64_t power = 0;

    std::array<Bonus, 4> bonuses() const {
        return {{{param1, value1}, {param2, value2}, {param3, value3}, {param4, value4}}};
    }
};

// The same equipment as the forge catalogue sees it.
struct EquipRow {
    int id = 0;
    TextId name = 0;
    int level = 0, type = 0;
    int param1 = 0, param2 = 0, param3 = 0, param4 = 0;
};

struct GemRow {
    int id = 0, level = 0, type = 0, color = 0;
    std::int64_t money = 0, power = 0;
    int point = 0, equipshow = 0;
    int param1 = 0, param2 = 0;
    std::int64_t value1 = 0, value2 = 0;

    std::array<Bonus, 2> bonuses() const { return {{{param1, value1}, {param2, value2}}}; }
};

// A bonus at level L is its value plus its addvalue * (L - 1) / 10.
struct CrystalRow {
    int id = 0;
    TextId name = 0;
    TextId disc = 0;
    int pic = 0, color = 0, type = 0, maxlv = 0, expcrystal = 0;
    int param1 = 0, param2 = 0;
    std::int64_t value1 = 0, value2 = 0, addvalue1 = 0, addvalue2 = 0;
    std::int64_t exp = 0;
};

struct CrystalLevelRow {
    int color = 0, level = 0;
    std::int64_t exp = 0;  // the experience needed to reach it
    std::int64_t power = 0, getexp = 0;
};

struct OfficeRow {
    int type = 0;
    TextId name = 0;
    TextId tips = 0;
};

}  // namespace qelt
