/*
 * Ties the columns of the config tables to the fields of their row structs, with one `columnsOf`
 * overload for each struct, chosen by the argument's type. The lists hold pointers into the row
 * passed in, so that row must stay alive and in place while its list is in use. Column names are
 * plain strings that the compiler cannot check against the tables, and many differ from the field
 * beside them; renaming a field is harmless, changing a string is not. Values arrive as stored:
 * decoding, such as splitting lists or scaling growth, is left to the structs' methods and their
 * users.
 */
#include "state/config/columns.h"

#include "state/config/army_rows.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/config/world_rows.h"

namespace qelt {

// Columns ending in `_lan` hold text ids rather than words, and the fields drop the suffix.
RowColumns columnsOf(BuildingRow& row) {
    return {
        {"bid", &row.bid},           {"name_lan", &row.name},        {"tips_lan", &row.tips}, {"tips2_lan", &row.tips2},
        {"image", &row.image},       {"maxlevel", &row.maxlevel},    {"mod", &row.mod},       {"type", &row.type},
        {"maxcount", &row.maxcount}, {"removeable", &row.removeable}};
}

// `bonuses()` joins `param1` with `value1` and so on by number, so a crossed pair here would
// compile and yet give a wrong bonus. `image` is kept undecoded: 13 stays 13, and `isSkeletal()`
// and `picture()` turn it into skeleton 3.
RowColumns columnsOf(BuildingLevelRow& row) {
    return {{"bid", &row.bid},           {"level", &row.level},   {"name_lan", &row.name}, {"image", &row.image},
            {"bid1", &row.bid1},         {"level1", &row.level1}, {"bid2", &row.bid2},     {"level2", &row.level2},
            {"stone", &row.stone},       {"wood", &row.wood},     {"iron", &row.iron},     {"food", &row.food},
            {"silver", &row.silver},     {"tid", &row.tid},       {"tcount", &row.tcount}, {"tec", &row.tec},
            {"teclevel", &row.teclevel}, {"time", &row.time},     {"exp", &row.exp},       {"power", &row.power},
            {"param1", &row.param1},     {"param2", &row.param2}, {"param3", &row.param3}, {"value1", &row.value1},
            {"value2", &row.value2},     {"value3", &row.value3}, {"rews", &row.rews}};
}

// `y` stays counted from the top, as the table has it. `order` is an SQL keyword, so a statement
// that names this column has to quote it.
RowColumns columnsOf(PlotRow& row) {
    return {{"pos", &row.pos}, {"x", &row.x},         {"y", &row.y},   {"type", &row.type},  {"mod", &row.mod},
            {"bid", &row.bid}, {"image", &row.image}, {"lv", &row.lv}, {"order", &row.order}};
}

// Here the suffix follows a prefixed name: `tec_name_lan` fills `tec_name`, and the columns
// without a suffix match their fields exactly.
RowColumns columnsOf(TecRow& row) {
    return {{"tec_id", &row.tec_id},       {"tec_name_lan", &row.tec_name}, {"tec_tip_lan", &row.tec_tip},
            {"icon", &row.icon},           {"tec_type", &row.tec_type},     {"lv_limit", &row.lv_limit},
            {"tec_index", &row.tec_index}, {"tec_open", &row.tec_open}};
}

// `index` is the row in the tree and `pos` the column, which is easily swapped. `index` is an SQL
// keyword, too.
RowColumns columnsOf(TecShowRow& row) {
    return {{"id", &row.id},         {"type", &row.type},     {"index", &row.index},   {"pos", &row.pos},
            {"preid1", &row.preid1}, {"preid2", &row.preid2}, {"preid3", &row.preid3}, {"line", &row.line}};
}

// The `pre_tec` columns name research levels, not topics, so they compare with `id` and never with
// `tec_id`. `tecLevelId` makes ids of that kind: topic 12 at level 3 is 100 * 12 + 3 = 1203. Each
// `eff` belongs to the `value` of the same number, as `bonuses()` pairs them.
RowColumns columnsOf(TecLevelRow& row) {
    return {{"id", &row.id},
            {"tec_id", &row.tec_id},
            {"lv", &row.lv},
            {"pre_build_id", &row.pre_build_id},
            {"pre_build_lv", &row.pre_build_lv},
            {"pre_tec_1", &row.pre_tec_1},
            {"pre_tec_2", &row.pre_tec_2},
            {"pre_tec_3", &row.pre_tec_3},
            {"stone", &row.stone},
            {"wood", &row.wood},
            {"iron", &row.iron},
            {"food", &row.food},
            {"silver", &row.silver},
            {"time_cost", &row.time_cost},
            {"exp", &row.exp},
            {"fight", &row.fight},
            {"eff_1", &row.eff_1},
            {"eff_2", &row.eff_2},
            {"eff_3", &row.eff_3},
            {"value_1", &row.value_1},
            {"value_2", &row.value_2},
            {"value_3", &row.value_3}};
}

// The text columns of this table have no underscore before `lan`. `xisu` goes into a double, so
// fractions of the strength survive.
RowColumns columnsOf(AlchemistSkillRow& row) {
    return {{"id", &row.id},   {"namelan", &row.name}, {"explainlan", &row.tips}, {"kaifanglv", &row.kaifanglv},
            {"pic", &row.pic}, {"xisu", &row.xisu}};
}

// Ids and amounts are separate runs of columns; `bonuses()` relies on `buff1id` and `buff1num`
// describing the same buff.
RowColumns columnsOf(AlchemistLevelRow& row) {
    return {{"lv", &row.lv},
            {"jifen", &row.jifen},
            {"propid", &row.propid},
            {"propnum", &row.propnum},
            {"buff1id", &row.buff1id},
            {"buff2id", &row.buff2id},
            {"buff3id", &row.buff3id},
            {"buff4id", &row.buff4id},
            {"buff1num", &row.buff1num},
            {"buff2num", &row.buff2num},
            {"buff3num", &row.buff3num},
            {"buff4num", &row.buff4num}};
}

// The column `value` is listed twice and fills both `value` and `listPrice`, so a reader of this
// list must serve every entry and not stop at the first match for a column. `Vanish` has a capital
// in the table, unlike its field.
RowColumns columnsOf(PropRow& row) {
    return {{"id", &row.id},
            {"name_lan", &row.name},
            {"tips_lan", &row.tips},
            {"tips2_lan", &row.tips2},
            {"image", &row.image},
            {"bag", &row.bag},
            {"type", &row.type},
            {"showtype", &row.showtype},
            {"showcount", &row.showcount},
            {"inbag", &row.inbag},
            {"color", &row.color},
            {"drop", &row.drop},
            {"showorder", &row.showorder},
            {"showlevel", &row.showlevel},
            {"Vanish", &row.vanish},
            {"value", &row.value},
            {"value", &row.listPrice},
            {"seconds", &row.seconds},
            {"amount", &row.amount}};
}

// `Material1_num` is the amount of `Material1`, and so on to 4; the pairs must keep their numbers.
RowColumns columnsOf(SynthesisRow& row) {
    return {{"id", &row.id},
            {"target_id", &row.target_id},
            {"target_num", &row.target_num},
            {"Material1", &row.Material1},
            {"Material2", &row.Material2},
            {"Material3", &row.Material3},
            {"Material4", &row.Material4},
            {"Material1_num", &row.Material1_num},
            {"Material2_num", &row.Material2_num},
            {"Material3_num", &row.Material3_num},
            {"Material4_num", &row.Material4_num}};
}

// Both tips are text ids, like the name; `value`, `icon`, `open` and `showorder` are taken over
// without the suffix.
RowColumns columnsOf(EffectRow& row) {
    return {{"id", &row.id},           {"name_lan", &row.name}, {"tips1_lan", &row.tips1},
            {"tips2_lan", &row.tips2}, {"hero_lan", &row.hero}, {"value", &row.value},
            {"icon", &row.icon},       {"open", &row.open},     {"showorder", &row.showorder}};
}

RowColumns columnsOf(BuffShowRow& row) {
    return {{"id", &row.id},         {"name_lan", &row.name}, {"disc_lan", &row.disc},
            {"effect", &row.effect}, {"pic", &row.pic},       {"showtype", &row.showtype}};
}

// `id` is the appearance's own key and `itemid` a separate one, so a lookup by item must not use
// `id`.
RowColumns columnsOf(AppearanceRow& row) {
    return {{"id", &row.id}, {"itemid", &row.itemid}, {"name_lan", &row.name}, {"tips_lan", &row.tips}};
}

// The column `gold` fills `gold` and, in the last entry, `goldforshow`. Both therefore start from
// the same stored price, and dropping either entry would leave its field at its default.
RowColumns columnsOf(ChargeRow& row) {
    return {{"id", &row.id},
            {"name_lan", &row.name},
            {"type", &row.type},
            {"type2", &row.type2},
            {"day", &row.day},
            {"time", &row.time},
            {"keeptime", &row.keeptime},
            {"gold", &row.gold},
            {"yuanjia", &row.yuanjia},
            {"value", &row.value},
            {"getgold", &row.getgold},
            {"moregold", &row.moregold},
            {"alliancegold", &row.alliancegold},
            {"shopbox", &row.shopbox},
            {"leaguebox", &row.leaguebox},
            {"pic", &row.pic},
            {"product", &row.product},
            {"crossgift", &row.crossgift},
            {"otherthing", &row.otherthing},
            {"gold", &row.goldforshow}};
}

// The cost columns carry bare names, while the fields begin with `need`. Iron is the exception to
// look out for: its column is `lron`, with an L in front, and the string must stay so to match.
// The two durations come from `needtimes` and `treattimes`.
RowColumns columnsOf(SoldierRow& row) {
    return {{"soldierid", &row.soldierid},
            {"soldiername_lan", &row.soldierName},
            {"memo_lan", &row.memo},
            {"tips_lan", &row.tips},
            {"picid", &row.picId},
            {"type", &row.type},
            {"step", &row.step},
            {"conditions", &row.conditions},
            {"hp", &row.hp},
            {"attack", &row.attack},
            {"def", &row.def},
            {"speed", &row.speed},
            {"count", &row.count},
            {"fighting", &row.fighting},
            {"stone", &row.needStone},
            {"wood", &row.needWood},
            {"lron", &row.needIron},
            {"food", &row.needFood},
            {"silver", &row.needSilver},
            {"needtimes", &row.needTime},
            {"treattimes", &row.treatTime},
            {"keepfood", &row.keepFood},
            {"canbuild", &row.canBuild},
            {"unlocktechid", &row.unlockTechId},
            {"fightorder", &row.fightorder},
            {"atkstar", &row.atkstar},
            {"hpstar", &row.hpstar},
            {"spdstar", &row.spdstar}};
}

// `double` is a C++ keyword, hence the field `double_` for that column. Each attribute has its
// growth in the column of the same name with `add`, in tenths per level: an `atk` of 100 with an
// `atkadd` of 25 makes 100 + 25 * 10 / 10 = 125 at level 11. `heroshow` stays one string, still
// joined by "|".
RowColumns columnsOf(HeroRow& row) {
    return {{"heroid", &row.heroid},
            {"heroname_lan", &row.name},
            {"memo_lan", &row.memo},
            {"type", &row.type},
            {"pic", &row.pic},
            {"star", &row.star},
            {"atk", &row.atk},
            {"def", &row.def},
            {"hp", &row.hp},
            {"shoot", &row.shoot},
            {"miss", &row.miss},
            {"double", &row.double_},
            {"ddouble", &row.ddouble},
            {"fire", &row.fire},
            {"dfire", &row.dfire},
            {"extraatk", &row.extraatk},
            {"atkadd", &row.atkadd},
            {"defadd", &row.defadd},
            {"hpadd", &row.hpadd},
            {"shootadd", &row.shootadd},
            {"missadd", &row.missadd},
            {"doubleadd", &row.doubleadd},
            {"ddoubleadd", &row.ddoubleadd},
            {"fireadd", &row.fireadd},
            {"dfireadd", &row.dfireadd},
            {"extraatkadd", &row.extraatkadd},
            {"skill", &row.skill},
            {"crystal1", &row.crystal1},
            {"crystal2", &row.crystal2},
            {"crystal3", &row.crystal3},
            {"crystal4", &row.crystal4},
            {"lvlimit", &row.lvlimit},
            {"heroshow", &row.heroshow}};
}

// A row belongs to a star and a level together. Ints and 64-bit fields stand side by side in the
// list, as the type of each pointer tells how wide its target is.
RowColumns columnsOf(HeroLevelRow& row) {
    return {{"star", &row.star},
            {"level", &row.level},
            {"levelupexp", &row.levelupexp},
            {"skillcount", &row.skillcount},
            {"power", &row.power},
            {"soldiercount", &row.soldiercount}};
}

// `pic` is text here, whereas a hero's own `pic` is a number. The params name attributes only; no
// amounts come with them.
RowColumns columnsOf(HeroSkillRow& row) {
    return {
        {"id", &row.id}, {"pic", &row.pic}, {"param1", &row.param1}, {"param2", &row.param2}, {"param3", &row.param3}};
}

// The picture comes from `pic` but lands in `image`. The id is made of type and colour, so type 12
// in colour 4 is 10 * 12 + 4 = 124. Params and values are paired by number in `bonuses()`.
RowColumns columnsOf(ArmRow& row) {
    return {{"id", &row.id},         {"name_lan", &row.name},   {"tips_lan", &row.tips},
            {"pic", &row.image},     {"sell_if", &row.sell_if}, {"sell_silver", &row.sell_silver},
            {"color", &row.color},   {"type", &row.type},       {"level", &row.level},
            {"place", &row.place},   {"hole", &row.hole},       {"gemtype", &row.gemtype},
            {"param1", &row.param1}, {"param2", &row.param2},   {"param3", &row.param3},
            {"param4", &row.param4}, {"value1", &row.value1},   {"value2", &row.value2},
            {"value3", &row.value3}, {"value4", &row.value4},   {"power", &row.power}};
}

// Takes the bonuses' attributes without their amounts; code that needs the amounts has to read an
// `ArmRow`.
RowColumns columnsOf(EquipRow& row) {
    return {{"id", &row.id},         {"name_lan", &row.name}, {"level", &row.level},   {"type", &row.type},
            {"param1", &row.param1}, {"param2", &row.param2}, {"param3", &row.param3}, {"param4", &row.param4}};
}

// `equipshow` is the number that an `ArmRow`'s `gemtype` is tested against, so it decides which
// equipment takes the gem.
RowColumns columnsOf(GemRow& row) {
    return {{"id", &row.id},         {"level", &row.level},   {"type", &row.type},     {"color", &row.color},
            {"money", &row.money},   {"power", &row.power},   {"point", &row.point},   {"equipshow", &row.equipshow},
            {"param1", &row.param1}, {"param2", &row.param2}, {"value1", &row.value1}, {"value2", &row.value2}};
}

// `addvalue1` is the growth of `value1` in tenths per level: 50 with a growth of 15 makes 50 + 15
// * 4 / 10 = 56 at level 5. The same holds for the second pair.
RowColumns columnsOf(CrystalRow& row) {
    return {{"id", &row.id},
            {"name_lan", &row.name},
            {"disc_lan", &row.disc},
            {"pic", &row.pic},
            {"color", &row.color},
            {"type", &row.type},
            {"maxlv", &row.maxlv},
            {"expcrystal", &row.expcrystal},
            {"param1", &row.param1},
            {"param2", &row.param2},
            {"value1", &row.value1},
            {"value2", &row.value2},
            {"addvalue1", &row.addvalue1},
            {"addvalue2", &row.addvalue2},
            {"exp", &row.exp}};
}

// Levels are told apart by colour as well as number. `exp` is the threshold of the level, and
// `getexp` is a different amount that must not be taken for it.
RowColumns columnsOf(CrystalLevelRow& row) {
    return {{"color", &row.color},
            {"level", &row.level},
            {"exp", &row.exp},
            {"power", &row.power},
            {"getexp", &row.getexp}};
}

// The description column is `disc_lan` here, though the field is called `tips`.
RowColumns columnsOf(OfficeRow& row) {
    return {{"type", &row.type}, {"name_lan", &row.name}, {"disc_lan", &row.tips}};
}

// As with equipment, `pic` fills `image`.
RowColumns columnsOf(WorldResRow& row) {
    return {{"id", &row.id},     {"name_lan", &row.name}, {"level", &row.level}, {"type", &row.type},
            {"pic", &row.image}, {"carry", &row.carry},   {"count", &row.count}};
}

// The level's column is `lv`. `image` and `mapimage` are separate pictures, each with its own
// column.
RowColumns columnsOf(NpcRow& row) {
    return {{"troopsid", &row.troopsid},     {"name_lan", &row.name},
            {"tips_lan", &row.tips},         {"image", &row.image},
            {"mapimage", &row.mapimage},     {"lv", &row.level},
            {"attackmode", &row.attackmode}, {"npcmode", &row.npcmode},
            {"propstype", &row.propstype},   {"propquantity", &row.propquantity}};
}

// The description comes from `describe_lan`, a column name that no other list here uses.
RowColumns columnsOf(StrongholdRow& row) {
    return {{"id", &row.id},
            {"showorder", &row.showorder},
            {"name_lan", &row.name},
            {"describe_lan", &row.disc},
            {"pic", &row.pic}};
}

// Only the name has a `_lan` column; `techmemo` is read without the suffix.
RowColumns columnsOf(UnionTecRow& row) {
    return {{"techid", &row.techid},
            {"techname_lan", &row.techname},
            {"techmemo", &row.techmemo},
            {"picid", &row.picid},
            {"maxlevel", &row.maxlevel}};
}

// `drop` is an SQL keyword and needs quoting wherever a statement names it.
RowColumns columnsOf(UnionGiftRow& row) {
    return {{"id", &row.id},   {"name_lan", &row.name},   {"tips_lan", &row.tips},
            {"pic", &row.pic}, {"giftexp", &row.giftexp}, {"drop", &row.drop}};
}

// Several fields have names of their own: `tips_lan` fills `disc1`, `explain_lan` fills `info` and
// `ranking` fills `rankCount`. Each help text shares its number with a `_num` column, and the two
// must stay matched.
RowColumns columnsOf(ActivityTypeRow& row) {
    return {{"id", &row.id},
            {"name_lan", &row.name},
            {"tips_lan", &row.disc1},
            {"explain_lan", &row.info},
            {"help1_lan", &row.help1},
            {"help2_lan", &row.help2},
            {"help3_lan", &row.help3},
            {"help4_lan", &row.help4},
            {"help5_lan", &row.help5},
            {"help1_num", &row.help1_num},
            {"help2_num", &row.help2_num},
            {"help3_num", &row.help3_num},
            {"help4_num", &row.help4_num},
            {"help5_num", &row.help5_num},
            {"ranking", &row.rankCount},
            {"image", &row.image}};
}

}  // namespace qelt
