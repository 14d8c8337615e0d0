// The queries of the item, equipment and hero tables that are not loaded at start: lists of items by kind, the
// forge's recipes, odds and catalogue, the compose recipes of gems, the heroes' skill levels and skill trees, and
// the jail's corpse buffs.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "native/numbers.h"
#include "state/rules/forge.h"

namespace qelt {

class Database;

// An orange piece that the forge can make.
struct ForgeablePieceRow {
    int id = 0, type = 0, level = 0;
    std::array<int, 4> param{};  // the effects it gives
};

// A gem of the next level, made of several of one below.
struct GemRecipeRow {
    Long needtool = 0, tool = 0;
    Count money = 0;
};

// A hero skill's level: what it gives and the skill levels it needs (`skill * 100 + level`, 0 for none).
struct HeroSkillLevelRow {
    int id = 0, skillid = 0, skilllevel = 0;
    std::array<int, 3> params{};
    std::array<Long, 3> values{};
    std::array<int, 3> preids{};
};

// A skill's place in its hero's tree.
struct SkillTreeRow {
    int id = 0, skilltreeid = 0, index = 0, pos = 0;
    std::array<int, 4> preids{};
    int levelup = 0;    // its highest level
    int skillname = 0;  // a text id
    int pic = 0;
};

// A buff that a captive's corpse gives.
struct CorpseBuffRow {
    Long id = 0;
    std::string pic;
    int buffid = 0;
    Long buffnum = 0;
    int name = 0;
};

// By id.
std::vector<int> itemsOfType(const Database& database, int type);
// In the table's order, and by the most shown first.
std::vector<int> itemsShownAs(const Database& database, int showtype);
std::vector<int> itemsShownAsByCount(const Database& database, int showtype);

// By id.
std::map<int, ForgeRecipe> forgeRecipes(const Database& database);
std::map<Long, ForgeOdds> forgeOdds(const Database& database);
// Of one place, between two levels, by level.
std::vector<ForgeablePieceRow> forgeablePieces(const Database& database, int place, int lowest, int highest);
// By the gem they use.
std::vector<GemRecipeRow> gemRecipes(const Database& database);

std::optional<HeroSkillLevelRow> findHeroSkillLevel(const Database& database, int skill, int level);
std::vector<SkillTreeRow> skillTrees(const Database& database);
std::vector<CorpseBuffRow> corpseBuffs(const Database& database);

}  // namespace qelt
