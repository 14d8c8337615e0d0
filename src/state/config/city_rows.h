// The config rows of the city: buildings, plots, research and the alchemist.
#pragma once

#include "state/config/fields.h"

namespace qelt {

struct BuildingRow {
    int bid = 0;
    TextId name = 0;
    TextId tips = 0;
    TextId tips2 = 0;
    int image = 0;  // the folder of its pictures
    int maxlevel = 0;
    int mod = 0, type = 0;  // size class and kind of the plots that take it
    int maxcount = 0;       // how many one city may have
    int removeable = 0;     // 0: it cannot be demolished
};

// What it takes to reach a level, and what the building gives there.
struct BuildingLevelRow {
    int bid = 0, level = 0;
    TextId name = 0;
    int image = 0;                                   // above 10: a skeleton, whose still picture is 10 less
    int bid1 = 0, level1 = 0, bid2 = 0, level2 = 0;  // required buildings
    std::int64_t stone = 0, wood = 0, iron = 0, food = 0, silver = 0;
    int tid = 0, tcount = 0;    // required item
    int tec = 0, teclevel = 0;  // required research
    std::int64_t time = 0, exp = 0, power = 0;
    int param1 = 0, param2 = 0, param3 = 0;
    std::int64_t value1 = 0, value2 = 0, value3 = 0;
    std::string rews;  // a gift list

    bool isSkeletal() const { return image > 10; }
    int picture() const { return isSkeletal() ? image - 10 : image; }  // the number of its skeleton and its still
    std::array<Bonus, 3> bonuses() const { return {{{param1, value1}, {param2, value2}, {param3, value3}}}; }
};

struct PlotRow {
    int pos = 0;
    int x = 0, y = 0;  // lower-left corner on the city map, y counted from the top
    int type = 0, mod = 0;
    int bid = 0;  // the only building it takes, or 0
    int image = 0;
    int lv = 0;     // the player level that opens it: 0 open from the start, 99 never
    int order = 0;  // draw order
};

struct TecRow {
    int tec_id = 0;
    TextId tec_name = 0;
    TextId tec_tip = 0;
    int icon = 0, tec_type = 0;
    int lv_limit = 0;  // highest level
    int tec_index = 0, tec_open = 0;
};

// A topic's place in its research tree.
struct TecShowRow {
    int id = 0, type = 0;
    int index = 0, pos = 0;  // row and column
    int preid1 = 0, preid2 = 0, preid3 = 0;
    int line = 0;
};

struct TecLevelRow {
    int id = 0, tec_id = 0, lv = 0;
    int pre_build_id = 0, pre_build_lv = 0;
    int pre_tec_1 = 0, pre_tec_2 = 0, pre_tec_3 = 0;  // ids of required research levels
    std::int64_t stone = 0, wood = 0, iron = 0, food = 0, silver = 0;
    std::int64_t time_cost = 0, exp = 0, fight = 0;
    int eff_1 = 0, eff_2 = 0, eff_3 = 0;
    std::int64_t value_1 = 0, value_2 = 0, value_3 = 0;

    std::array<Bonus, 3> bonuses() const { return {{{eff_1, value_1}, {eff_2, value_2}, {eff_3, value_3}}}; }
};

// In 64 bits, so that no pair of ints overflows it.
constexpr std::int64_t tecLevelId(int tec, int level) {
    return 100 * std::int64_t(tec) + level;
}

struct AlchemistSkillRow {
    int id = 0;
    TextId name = 0;
    TextId tips = 0;
    int kaifanglv = 0;  // the level that opens it
    int pic = 0;
    double xisu = 0;  // its strength per ten levels
};

struct AlchemistLevelRow {
    int lv = 0;
    std::int64_t jifen = 0;       // the points that fill the level
    int propid = 0, propnum = 0;  // what the break-through costs
    int buff1id = 0, buff2id = 0, buff3id = 0, buff4id = 0;
    std::int64_t buff1num = 0, buff2num = 0, buff3num = 0, buff4num = 0;

    std::array<Bonus, 4> bonuses() const {
        return {{{buff1id, buff1num}, {buff2id, buff2num}, {buff3id, buff3num}, {buff4id, buff4num}}};
    }
};

}  // namespace qelt
