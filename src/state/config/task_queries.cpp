/*
 * Fills row structs from the task config tables. Each columnsOf overload pairs a table's column
 * names with the addresses of one struct's fields, and each query hands its SQL and that struct's
 * type to the templates of query.h. A column name in a list must therefore match the table, or the
 * select where that one names its columns. taskText stands apart: it turns a row already read into
 * the text a player sees.
 */
#include "state/config/task_queries.h"

#include "state/config/query.h"
#include "state/formats.h"
#include "state/lang.h"

namespace qelt {

// The keys are the table's spellings, not the fields': "disc_lan" fills `disc` and "Link" fills
// `link`. The list holds pointers into `row`, so it is of use only while that row stays alive and
// in place.
RowColumns columnsOf(BaseTaskRow& row) {
    return {{"taskid", &row.taskid},   {"type", &row.type},     {"order", &row.order},   {"value1", &row.value1},
            {"value2", &row.value2},   {"value3", &row.value3}, {"disc_lan", &row.disc}, {"Link", &row.link},
            {"rewshow", &row.rewshow}, {"rew", &row.rew}};
}

// Just the two columns that firstTaskOf selects; a new field needs a change in both.
RowColumns columnsOf(TaskChoice& row) {
    return {{"taskid", &row.taskid}, {"type", &row.type}};
}

RowColumns columnsOf(TaskLinkRow& row) {
    return {{"linkid", &row.linkid},
            {"type", &row.type},
            {"id", &row.id},
            {"param1", &row.param1},
            {"param2", &row.param2}};
}

RowColumns columnsOf(RuinsTaskRow& row) {
    return {{"id", &row.id},
            {"target", &row.target},
            {"reward", &row.reward},
            {"triggertype", &row.triggertype},
            {"parameter", &row.parameter},
            {"name_lan", &row.name},
            {"disc_lan", &row.disc},
            {"targetdisc_lan", &row.targetdisc}};
}

// Texts and their ids share an index: "disc3" and "disc3_lan" both go to place 2. In the target
// columns the first digit is the number of the goal and the 2 stays fixed, so "value32" fills
// target[2].
RowColumns columnsOf(GoldTaskRow& row) {
    return {{"taskid", &row.taskid},
            {"time1", &row.time1},
            {"gold1", &row.gold1},
            {"gold2", &row.gold2},
            {"link", &row.link},
            {"type", &row.type},
            {"pic", &row.pic},
            {"name", &row.nameSource},
            {"name_lan", &row.name},
            {"disc1", &row.discSource[0]},
            {"disc2", &row.discSource[1]},
            {"disc3", &row.discSource[2]},
            {"disc4", &row.discSource[3]},
            {"disc5", &row.discSource[4]},
            {"disc1_lan", &row.disc[0]},
            {"disc2_lan", &row.disc[1]},
            {"disc3_lan", &row.disc[2]},
            {"disc4_lan", &row.disc[3]},
            {"disc5_lan", &row.disc[4]},
            {"value12", &row.target[0]},
            {"value22", &row.target[1]},
            {"value32", &row.target[2]},
            {"value42", &row.target[3]},
            {"value52", &row.target[4]},
            {"help1", &row.helpSource[0]},
            {"help2", &row.helpSource[1]},
            {"help3", &row.helpSource[2]},
            {"help1_lan", &row.help[0]},
            {"help2_lan", &row.help[1]},
            {"help3_lan", &row.help[2]}};
}

// The same select as in baseTask, but the optional leaves a missing task to the caller.
std::optional<BaseTaskRow> findBaseTask(const Database& database, Long taskid) {
    return queryRow<BaseTaskRow>(database, "select * from cfg_basetask where taskid = ?", {taskid});
}

BaseTaskRow baseTask(const Database& database, Long taskid) {
    return queryRowOrEmpty<BaseTaskRow>(database, "cfg_basetask", taskid, "select * from cfg_basetask where taskid = ?",
                                        {taskid});
}

// The quotes around "order" are needed because the bare word is an SQL keyword. The four
// placeholders match the array's fixed size. An id without a row only drops out of the choice:
// with {101, 0, 0, 305} the lower `order` of the rows found for 101 and 305 wins.
std::optional<TaskChoice> firstTaskOf(const Database& database, const std::array<Long, 4>& taskids) {
    return queryRow<TaskChoice>(
        database, R"(select taskid, type from cfg_basetask where taskid in (?, ?, ?, ?) order by "order" limit 1)",
        {taskids[0], taskids[1], taskids[2], taskids[3]});
}

std::optional<TaskLinkRow> findTaskLink(const Database& database, Long linkid) {
    return queryRow<TaskLinkRow>(
        database, "select linkid, type, id, param1, param2 from cfg_task_link where linkid = ?", {linkid});
}

// Without an "order by", the sequence of the rows is up to the database; the same holds for
// goldTasks.
std::vector<RuinsTaskRow> ruinsTasks(const Database& database) {
    return queryRows<RuinsTaskRow>(database, "select * from cfg_ruins");
}

std::vector<GoldTaskRow> goldTasks(const Database& database) {
    return queryRows<GoldTaskRow>(database, "select * from cfg_goldachievement");
}

// value2 goes in for {0} with its thousands grouped, and value3 for {1} as a plain number: 22000
// and 5 become "22,000" and "5". value1 takes no part.
std::string taskText(const BaseTaskRow& row) {
    return langString(row.disc, getFormatMoney(row.value2), row.value3);
}

}  // namespace qelt
