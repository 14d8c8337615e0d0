/*
 * Reads items, forging, gems and hero skills from the config database by three routes. Most
 * queries fill typed rows through queryRows and the columnsOf overload of the row type. Queries
 * that want only item ids go through itemIds, and the forge's recipes and odds are fetched as raw
 * rows for readRecipes and readOdds to parse. Values from callers are bound to the "?" marks in
 * order, never pasted into the statement.
 */
#include "state/config/item_queries.h"

#include "state/config/query.h"

namespace qelt {

RowColumns columnsOf(ForgeablePieceRow& row) {
    return {{"id", &row.id},           {"type", &row.type},       {"level", &row.level},    {"param1", &row.param[0]},
            {"param2", &row.param[1]}, {"param3", &row.param[2]}, {"param4", &row.param[3]}};
}

RowColumns columnsOf(GemRecipeRow& row) {
    return {{"needtool", &row.needtool}, {"tool", &row.tool}, {"money", &row.money}};
}

// The numbered columns share an index: param1, value1 and preid1 all land in slot 0 of their
// arrays.
RowColumns columnsOf(HeroSkillLevelRow& row) {
    return {{"id", &row.id},
            {"skillid", &row.skillid},
            {"skilllevel", &row.skilllevel},
            {"param1", &row.params[0]},
            {"param2", &row.params[1]},
            {"param3", &row.params[2]},
            {"value1", &row.values[0]},
            {"value2", &row.values[1]},
            {"value3", &row.values[2]},
            {"preid1", &row.preids[0]},
            {"preid2", &row.preids[1]},
            {"preid3", &row.preids[2]}};
}

// "index" is an SQL keyword: it works under "select *", but would need quoting if a statement
// named it.
RowColumns columnsOf(SkillTreeRow& row) {
    return {{"id", &row.id},
            {"skilltreeid", &row.skilltreeid},
            {"index", &row.index},
            {"pos", &row.pos},
            {"preid1", &row.preids[0]},
            {"preid2", &row.preids[1]},
            {"preid3", &row.preids[2]},
            {"preid4", &row.preids[3]},
            {"levelup", &row.levelup},
            {"skillname_lan", &row.skillname},
            {"pic", &row.pic}};
}

RowColumns columnsOf(CorpseBuffRow& row) {
    return {{"id", &row.id},
            {"pic", &row.pic},
            {"buffid", &row.buffid},
            {"buffnum", &row.buffnum},
            {"name_lan", &row.name}};
}

namespace {

// A row of one field, so that plain id lists can use queryRows too.
struct ItemId {
    int id = 0;
};

RowColumns columnsOf(ItemId& row) {
    return {{"id", &row.id}};
}

// Keeps the order of the statement, which must select a column called "id"; no match gives an
// empty list.
std::vector<int> itemIds(const Database& database, const std::string& statement, const SqlValues& values) {
    std::vector<int> ids;
    for (const ItemId& row : queryRows<ItemId>(database, statement, values)) ids.push_back(row.id);
    return ids;
}

}  // namespace

std::vector<int> itemsOfType(const Database& database, int type) {
    return itemIds(database, "select id from cfg_props where type = ? order by id", {type});
}

std::vector<int> itemsShownAs(const Database& database, int showtype) {
    return itemIds(database, "select id from cfg_props where showtype = ?", {showtype});
}

// Highest showcount first; items with equal counts come in no set order. The extra columns have no
// entry in columnsOf(ItemId), so only the ids are returned.
std::vector<int> itemsShownAsByCount(const Database& database, int showtype) {
    return itemIds(database, "select id, showtype, showcount from cfg_props where showtype = ? order by showcount desc",
                   {showtype});
}

std::map<int, ForgeRecipe> forgeRecipes(const Database& database) {
    return readRecipes(database.sql_fetch_rows("select * from cfg_equipment_make order by id"));
}

std::map<Long, ForgeOdds> forgeOdds(const Database& database) {
    return readOdds(database.sql_fetch_rows("select * from cfg_equipment_present order by id"));
}

// Both level bounds are included: 10 and 20 take pieces of level 10 and of level 20. If lowest is
// above highest, nothing matches. The values must stay in the order of the "?" marks.
std::vector<ForgeablePieceRow> forgeablePieces(const Database& database, int place, int lowest, int highest) {
    return queryRows<ForgeablePieceRow>(
        database,
        "select * from cfg_equipment where color = 5 and place = ? and level >= ? and level <= ? order by level",
        {place, lowest, highest});
}

std::vector<GemRecipeRow> gemRecipes(const Database& database) {
    return queryRows<GemRecipeRow>(database, "select * from cfg_props_make order by needtool");
}

std::optional<HeroSkillLevelRow> findHeroSkillLevel(const Database& database, int skill, int level) {
    // The id joins skill and level: skill 12 at level 3 is 1203. Levels must stay below 100, as
    // level 100 of skill 12 would give 1300, the range of skill 13. Widening to Long before
    // multiplying keeps a large skill id from overflowing int.
    return queryRow<HeroSkillLevelRow>(database, "select * from cfg_hero_skill_levelup where id = ?",
                                       {Long(skill) * 100 + level});
}

std::vector<SkillTreeRow> skillTrees(const Database& database) {
    return queryRows<SkillTreeRow>(database, "select * from cfg_skill_show");
}

// Reads the table that Config names for cfgHeroSkill, here with a row type of its own.
std::vector<CorpseBuffRow> corpseBuffs(const Database& database) {
    return queryRows<CorpseBuffRow>(database, "select * from cfg_buffcorpse");
}

}  // namespace qelt
