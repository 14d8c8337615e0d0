/*
 * Reads the events' tables into typed rows. Each query passes a fixed select to queryRows, and the
 * columnsOf overload of the row type says which column goes into which field. Those lists hold
 * pointers into the row they were given, so a list must not outlive its row or be used after the
 * row has moved. A new column needs a field in the row and an entry in its list, with the name
 * spelled as the table has it.
 */
#include "state/config/event_queries.h"

#include "state/config/query.h"

namespace qelt {

// Columns count from 1 and arrays from 0, so target8 fills target[7], the last slot; a ninth would
// need a larger array first. The place of "_lan" varies: help4_lan, but description_lan1.
RowColumns columnsOf(LevelEventRow& row) {
    return {{"id", &row.id},
            {"name", &row.name},
            {"name_lan", &row.nameId},
            {"help4", &row.help4},
            {"help4_lan", &row.help4Id},
            {"target1", &row.target[0]},
            {"target2", &row.target[1]},
            {"target3", &row.target[2]},
            {"target4", &row.target[3]},
            {"target5", &row.target[4]},
            {"target6", &row.target[5]},
            {"target7", &row.target[6]},
            {"target8", &row.target[7]},
            {"reward1", &row.reward[0]},
            {"reward2", &row.reward[1]},
            {"reward3", &row.reward[2]},
            {"reward4", &row.reward[3]},
            {"reward5", &row.reward[4]},
            {"reward6", &row.reward[5]},
            {"reward7", &row.reward[6]},
            {"reward8", &row.reward[7]},
            {"description1", &row.description1},
            {"description_lan1", &row.description1Id},
            {"description2", &row.description2},
            {"description_lan2", &row.description2Id}};
}

// The pointer type picks how a column is read: targets are numbers, rewards stay text for the
// caller to parse.
RowColumns columnsOf(EventTargetRow& row) {
    return {{"id", &row.id},
            {"type", &row.type},
            {"grade_lower", &row.grade_lower},
            {"grade_up", &row.grade_up},
            {"target1", &row.target[0]},
            {"target2", &row.target[1]},
            {"target3", &row.target[2]},
            {"reward1", &row.reward[0]},
            {"reward2", &row.reward[1]},
            {"reward3", &row.reward[2]}};
}

RowColumns columnsOf(RankingBandRow& row) {
    return {{"id", &row.id},
            {"ranking_lower", &row.ranking_lower},
            {"ranking_up", &row.ranking_up},
            {"reward", &row.reward}};
}

// Needs a row type of its own because its table numbers its rewards from 1 to 4, where the plain
// band has a single "reward" column.
RowColumns columnsOf(ServerRankingBandRow& row) {
    return {{"id", &row.id},
            {"ranking_lower", &row.ranking_lower},
            {"ranking_up", &row.ranking_up},
            {"reward1", &row.reward[0]},
            {"reward2", &row.reward[1]},
            {"reward3", &row.reward[2]},
            {"reward4", &row.reward[3]}};
}

// "tips_lan" gives the text's id and "tips" the source text; swapping the two would not compile
// into the same fields' types but would read the wrong cells.
RowColumns columnsOf(TowerStageRow& row) {
    return {{"id", &row.id},
            {"npcid", &row.npcid},
            {"reward_content", &row.reward_content},
            {"tips_lan", &row.tipsId},
            {"tips", &row.tips}};
}

RowColumns columnsOf(TowerChestRow& row) {
    return {{"id", &row.id},
            {"difficulty", &row.difficulty},
            {"star_num", &row.star_num},
            {"reward_content", &row.reward_content}};
}

RowColumns columnsOf(TreeLevelRow& row) {
    return {{"level", &row.level}, {"needstar", &row.needstar}, {"reward", &row.reward}};
}

RowColumns columnsOf(InvitationRow& row) {
    return {{"id", &row.id}, {"integral", &row.integral}, {"content", &row.content}};
}

// The columns l0_1 to l0_5 are listed twice on purpose: once into ids as numbers and once into
// cells as text, because the number alone cannot show how the cell was written. The l1 columns go
// to optional fields, so a table without them leaves the sources empty.
RowColumns columnsOf(LevelNoticeRow& row) {
    return {{"lv", &row.lv},           {"l0_1", &row.ids[0]},     {"l0_2", &row.ids[1]},     {"l0_3", &row.ids[2]},
            {"l0_4", &row.ids[3]},     {"l0_5", &row.ids[4]},     {"l0_1", &row.cells[0]},   {"l0_2", &row.cells[1]},
            {"l0_3", &row.cells[2]},   {"l0_4", &row.cells[3]},   {"l0_5", &row.cells[4]},   {"l1_1", &row.sources[0]},
            {"l1_2", &row.sources[1]}, {"l1_3", &row.sources[2]}, {"l1_4", &row.sources[3]}, {"l1_5", &row.sources[4]}};
}

namespace {

// The two tables of numbered gifts name their columns differently.
struct SignInDay : NumberedGiftRow {};
// Adds no field; it exists as a type so that overload resolution finds its own column names.
struct OnlineGift : NumberedGiftRow {};

RowColumns columnsOf(SignInDay& row) {
    return {{"day", &row.number}, {"content", &row.gifts}};
}

RowColumns columnsOf(OnlineGift& row) {
    return {{"id", &row.number}, {"jiangli", &row.gifts}};
}

// Row picks the column list, and the result is the shared base type, so callers never see the two
// helper types. The order of the rows is kept.
template <class Row>
std::vector<NumberedGiftRow> numberedGifts(const Database& database, const std::string& statement) {
    std::vector<NumberedGiftRow> gifts;
    // Moving a Row into a vector of its base keeps only the base part. Nothing is lost as long as
    // SignInDay and OnlineGift add no fields.
    for (Row& row : queryRows<Row>(database, statement)) gifts.push_back(std::move(row));
    return gifts;
}

}  // namespace

std::vector<LevelEventRow> levelEvents(const Database& database) {
    // Asked first so that a database without this table gives an empty list and the select is
    // never run; the other queries here make no such check.
    if (!database.hasTable("cfg_level_activity")) return {};
    return queryRows<LevelEventRow>(database, "select * from cfg_level_activity");
}

std::vector<EventTargetRow> eventTargets(const Database& database) {
    return queryRows<EventTargetRow>(database, "select * from cfg_activity_target");
}

// No "order by" here, so SQL promises no order of the bands; a caller that needs them by rank must
// sort them.
std::vector<RankingBandRow> rankingBands(const Database& database) {
    return queryRows<RankingBandRow>(database, "select * from cfg_activity_ranking");
}

std::vector<ServerRankingBandRow> serverRankingBands(const Database& database) {
    return queryRows<ServerRankingBandRow>(database, "select * from cfg_activity_ranking_inter_service");
}

std::vector<TowerStageRow> towerStages(const Database& database) {
    return queryRows<TowerStageRow>(database, "select * from cfg_christmas_copy");
}

std::vector<TowerChestRow> towerChests(const Database& database) {
    return queryRows<TowerChestRow>(database, "select * from cfg_christmas_copy_reward");
}

std::vector<TreeLevelRow> treeLevels(const Database& database) {
    return queryRows<TreeLevelRow>(database, "select * from cfg_christmas_tree");
}

std::vector<NumberedGiftRow> signInDays(const Database& database) {
    return numberedGifts<SignInDay>(database, "SELECT * FROM `cfg_sign`");
}

std::vector<NumberedGiftRow> onlineGifts(const Database& database) {
    return numberedGifts<OnlineGift>(database, "select * from cfg_zaixian");
}

// Names its columns instead of using "*", so a field added to InvitationRow must be added to this
// select as well as to columnsOf.
std::vector<InvitationRow> invitations(const Database& database) {
    return queryRows<InvitationRow>(database, "select id, integral, content from cfg_invitation order by id");
}

// "select *" matters here: the l1 columns may be absent, and naming them would make the statement
// fail on such a table.
std::vector<LevelNoticeRow> levelNotices(const Database& database) {
    return queryRows<LevelNoticeRow>(database, "select * from cfg_hqmail order by lv");
}

}  // namespace qelt
